/*
 * Builds a mission's display data from the account mirror and turns its rewards into pairs of icon
 * key and count.
 */
#include "ui/widgets/missions/cMissionUIData.h"

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "ui/icons/wallet/WalletIcons.h"

cMissionUIData cMissionUIData::FromAccount(Row missionData) {
  std::shared_ptr<MissionItemState> state;
  // A null mission or an absent user leaves the state null, which leads to the defaults below. The
  // id is read here, before missionData is moved.
  if (auto user = UserData::Instance(); user != nullptr && missionData != nullptr)
    state = user->MissionState.GetMissionState(missionData->id);
  if (state == nullptr) return cMissionUIData(std::move(missionData), 0, MissionStatus::InProgress);
  return cMissionUIData(std::move(missionData), state->Progress(), state->Status);
}

std::vector<cMissionUIData::RewardIcon> cMissionUIData::GetRewardIcons() const {
  std::vector<RewardIcon> icons;
  if (m_MissionData == nullptr) return icons;
  auto wallets = cWalletManager::Instance();
  for (const cReward& reward : m_MissionData->Rewards()) {
    // Skipped rewards leave no gap, so an index here need not match Rewards().
    if (reward.Category().empty() || reward.Name().empty() || reward.Count() <= 0) continue;
    icons.emplace_back(
        wallets != nullptr ? WalletIcons::CreateIconData(*wallets, reward.Category(), reward.Name()) : nullptr,
        reward.Count());
  }
  return icons;
}
