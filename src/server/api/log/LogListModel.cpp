/*
 * Turns API log events into a bounded list of masked, coloured rows and repeats them in the engine
 * log. Receive drives the rest: it applies mask changes, drops hidden events, stores the masked
 * row, trims the oldest rows and then echoes. Secrets have to be registered through AddSecret
 * before an event mentions them, since stored rows are not masked again.
 */
#include "server/api/log/LogListModel.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "server/api/transport/SecretMask.h"

namespace pav::api {

namespace {

std::int32_t Bits(LogEventType type) { return static_cast<std::int32_t>(type); }
bool Has(LogEventType type, LogEventType bit) { return (Bits(type) & Bits(bit)) != 0; }

// Secrets shorter than this are not masked literally: they would hide ordinary words.
constexpr std::size_t kShortestMaskedSecret = 4;

}  // namespace

// At least one row is kept, so the row just added survives the trimming in Receive.
LogListModel::LogListModel(int maxLog, LogEventType eventMask) : m_maxLog(std::max(1, maxLog)), m_eventMask(eventMask) {}

std::optional<engine::Color> LogListModel::RowColor(LogEventType type) {
  switch (type) {
    case LogEventType::None: return engine::Color(0.5f, 0.5f, 0.5f);
    case LogEventType::Info: return engine::Color::white();
    case LogEventType::Verbose: return engine::Color(1.f, 1.f, 0.75f);
    case LogEventType::VVerbose: return engine::Color(1.f, 1.f, 0.5f);
    case LogEventType::VVVerbose: return engine::Color(1.f, 1.f, 0.f);
    case LogEventType::ServerInfo: return engine::Color::white();
    case LogEventType::ServerVerbose: return engine::Color(0.75f, 0.75f, 1.f);
    case LogEventType::ServerVVerbose: return engine::Color(0.5f, 0.5f, 1.f);
    case LogEventType::ServerVVVerbose: return engine::Color(0.25f, 0.25f, 1.f);
    case LogEventType::Warning: return engine::Color(1.f, 0.5f, 0.f);
    case LogEventType::Error: return engine::Color::black();
    case LogEventType::Exception: return engine::Color(1.f, 0.4f, 0.4f);
    default: return std::nullopt;
  }
}

bool LogListModel::IsShown(LogEventType type, LogEventType eventMask) {
  const std::int32_t bits = Bits(type);
  if ((bits & OperatorBits) != 0) return false;
  // A bit set in the mask hides that kind. An event with several kinds shows while one is
  // unmasked: type bits 0011 with mask 0001 leave 0010. A type without log bits is not shown.
  return (bits & LogBits & ~Bits(eventMask)) != 0;
}

void LogListModel::AddSecret(std::shared_ptr<const ISecretString> secret) {
  if (secret != nullptr) m_secrets.push_back(std::move(secret));
}

std::string LogListModel::Mask(std::string_view text) const {
  std::string masked = SecretMask::MaskText(text);
  for (const auto& secret : m_secrets) {
    auto value = secret->Restore();
    // A secret that cannot be restored is skipped, and the remaining ones are still masked.
    if (!value || value.Value().size() < kShortestMaskedSecret) continue;
    const std::string& needle = value.Value();
    for (auto at = masked.find(needle); at != std::string::npos; at = masked.find(needle, at)) {
      masked.replace(at, needle.size(), SecretMask::kMask);
      // The search goes on behind the inserted mask. Otherwise a secret that occurs within the
      // mask text itself would be found and replaced endlessly.
      at += std::string_view(SecretMask::kMask).size();
    }
  }
  return masked;
}

void LogListModel::SetMask(std::int32_t mask) {
  const std::int32_t before = Bits(m_eventMask);
  m_eventMask = static_cast<LogEventType>(mask);
  engine::Debug::Log(engine::text::Format("EventMask {0:X} -> {1:X}", before, mask));
}

const LogListModel::Row* LogListModel::Receive(const LogEvent& e) {
  // MaskOn adds the kinds named in the event and MaskOff removes them: from mask 0001, switching
  // on 0010 gives 0011, and switching off 0001 then gives 0010. LogBits keeps operator bits out of
  // the mask. With both operators in one event, MaskOff runs last and wins.
  if (Has(e.Type, LogEventType::MaskOn)) SetMask(Bits(m_eventMask) | (Bits(e.Type) & LogBits));
  if (Has(e.Type, LogEventType::MaskOff)) SetMask(Bits(m_eventMask) & ~Bits(e.Type) & LogBits);
  if (!IsShown(e.Type, m_eventMask)) return nullptr;

  m_rows.push_back(Row{e.Type, RowColor(e.Type), Mask(e.Message)});
  while (static_cast<int>(m_rows.size()) > m_maxLog) m_rows.pop_front();
  // The exception text is masked separately, because it goes to the engine log and is not part of
  // the row.
  Echo(m_rows.back(), e.Exception.empty() ? std::string() : Mask(e.Exception));
  // Adding at the back or removing at the front of a deque leaves references to other elements
  // intact, so the pointer holds until this row itself is pushed out or the model is destroyed.
  return &m_rows.back();
}

void LogListModel::Echo(const Row& row, const std::string& error) const {
  switch (row.Type) {
    // The exception text is appended for this exact kind; the other cases print the row text
    // alone.
    case LogEventType::Exception: engine::Debug::LogError(error.empty() ? row.Text : row.Text + "\n" + error); break;
    case LogEventType::Error: engine::Debug::LogError(row.Text); break;
    case LogEventType::Warning: engine::Debug::LogWarning(row.Text); break;
    default: engine::Debug::Log(row.Text); break;
  }
}

}  // namespace pav::api
