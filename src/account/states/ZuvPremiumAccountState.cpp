/*
 * Copies the answer's benefit fields one by one, which leaves IsShown untouched, and builds the
 * reward text.
 */
#include "account/states/ZuvPremiumAccountState.h"

#include <algorithm>

#include "foundation/messages/eMessage.h"
#include "masterdata/messages/MessageData.h"
#include "masterdata/messages/cMessageExpand.h"

void ZuvPremiumAccountState::UpdateZuvPremiumState(const ZuvPremiumState& other) {
  IsObtained = other.IsObtained;
  Year = other.Year;
  Month = other.Month;
  Rewards = other.Rewards;
}

bool ZuvPremiumAccountState::AnyRewards() const {
  return std::any_of(Rewards.begin(), Rewards.end(), [](const ServerData::ItemData& r) { return r.count > 0; });
}

MessageData ZuvPremiumAccountState::GetMessageData() const {
  // The month's text is made first and then becomes the argument of the common reward text, so one
  // message wraps the other.
  const auto month = cMessageExpand::GetMessage(eMessage::ZUV_PREMIUM_REWARD_TEXT, {Month}).message();
  return cMessageExpand::GetMessage(eMessage::COMMON_GET_REWARD_TEXT, {month});
}
