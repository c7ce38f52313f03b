#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/Format.h"
#include "masterdata/messages/cMessageData.h"

// A message row with its formatting arguments, as screens read it. Holding no row reads as the
// empty message.
class MessageData {
 public:
  MessageData(std::shared_ptr<const cMessageData> row, std::vector<engine::text::FormatArg> args);

  // The row's text formatted with the arguments ("{0}", "{1}" ...); the raw text when that fails.
  std::string message() const;
  const std::string& title() const;
  // The raw text.
  const std::string& messageBase() const;

  bool HasRow() const { return m_MessageData != nullptr; }
  // A row whose message text is present.
  bool IsEnable() const { return m_MessageData != nullptr && !m_MessageData->message.empty(); }

 private:
  std::shared_ptr<const cMessageData> m_MessageData;
  std::vector<engine::text::FormatArg> mArgs;
};
