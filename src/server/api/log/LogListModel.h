#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "server/api/crypto/ISecretString.h"
#include "server/api/transport/LogEvent.h"

namespace pav::api {

// The rows of the API log overlay: which events show, in which colour, how many are kept, and
// what the mask of hidden kinds is. Every text is masked before it is kept or echoed to the
// engine log: the values of credential keys, and the registered secrets wherever they appear.
class LogListModel {
 public:
  static constexpr int DefaultMaxLog = 256;
  static constexpr std::int32_t LogBits = static_cast<std::int32_t>(LogEventType::ThisIsLog);
  static constexpr std::int32_t OperatorBits = static_cast<std::int32_t>(LogEventType::ThisIsOperator);

  struct Row {
    LogEventType Type = LogEventType::None;
    // None: the row template keeps its own colour.
    std::optional<engine::Color> Colour;
    std::string Text;
  };

  // A maxLog below 1 keeps one row.
  explicit LogListModel(int maxLog = DefaultMaxLog, LogEventType eventMask = LogEventType::None);

  // One event from the bus: operator bits change the mask (and never show a row); a log event
  // with a kind that is not masked becomes the newest row, pushing out the oldest beyond maxLog,
  // and is echoed. Answers the row added.
  const Row* Receive(const LogEvent& e);

  // Exact kinds only; combined flags and unlisted kinds keep the template's colour.
  static std::optional<engine::Color> RowColor(LogEventType type);
  static bool IsShown(LogEventType type, LogEventType eventMask);

  // A secret whose value is masked wherever it appears (the signing secret, the AES password).
  void AddSecret(std::shared_ptr<const ISecretString> secret);
  std::string Mask(std::string_view text) const;

  const std::deque<Row>& Rows() const { return m_rows; }
  LogEventType EventMask() const { return m_eventMask; }
  int MaxLog() const { return m_maxLog; }

 private:
  void SetMask(std::int32_t mask);
  void Echo(const Row& row, const std::string& error) const;

  int m_maxLog;
  LogEventType m_eventMask;
  std::deque<Row> m_rows;
  std::vector<std::shared_ptr<const ISecretString>> m_secrets;
};

}  // namespace pav::api
