/*
 * Turns the event's counts, ticket and messages into what its screens show. A count is clamped to
 * its kind's cap and then given thousands separators. Message text takes two steps: BaseText
 * fetches the raw pattern, and FormatOne fills in its one argument.
 */
#include "quest/events/EveryonesKillDisplay.h"

#include <algorithm>

#include "engine/text/Format.h"

namespace EveryonesKillDisplay {

int64_t Cap(eEveryonesKillEventRewardType kind) {
  switch (kind) {
    case eEveryonesKillEventRewardType::EVERYONE_COUNT: return 99'999'999'999;
    case eEveryonesKillEventRewardType::TOTAL_COUNT: return 999'999'999;
    case eEveryonesKillEventRewardType::MAX_COUNT: return 9'999;
  }
  // A value outside the three kinds gets cap 0, so a positive count of it would show as "0".
  return 0;
}

// Only the upper end is clamped: 12,345 as MAX_COUNT gives "9,999", while 1,234 as TOTAL_COUNT
// stays "1,234".
std::string CappedCount(eEveryonesKillEventRewardType kind, int64_t count) {
  return engine::text::Format("{0:#,0}", std::min(count, Cap(kind)));
}

}  // namespace EveryonesKillDisplay

#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/icons/wallet/WalletIcons.h"

namespace EveryonesKillDisplay {

// Gives null while there is no wallet manager, so the caller must allow for an event without an
// icon.
std::shared_ptr<cIconKeysData> TicketIconKeyData(const EveryonesKillEventData& event) {
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  return wallets != nullptr ? WalletIcons::CreateIconData(*wallets, event.TicketCategory, event.TicketName) : nullptr;
}

std::string BaseText(eMessage key) {
  const auto row = cMessageExpand::GetBaseMessageData(key);
  return row != nullptr ? row->message : std::string();
}

std::string FormatOne(const std::string& pattern, const std::string& arg) {
  if (auto text = engine::text::TryFormat(pattern, arg)) return *text;
  engine::Debug::LogError("everyone's kill: the text \"" + pattern + "\" does not format");
  return pattern;
}

std::string FormatOne(const std::string& pattern, int64_t arg) {
  if (auto text = engine::text::TryFormat(pattern, arg)) return *text;
  engine::Debug::LogError("everyone's kill: the text \"" + pattern + "\" does not format");
  return pattern;
}

}  // namespace EveryonesKillDisplay
