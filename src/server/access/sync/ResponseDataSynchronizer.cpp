#include "server/access/sync/ResponseDataSynchronizer.h"
#include "foundation/core/ServiceLocator.h"

namespace {

// An action calling one setter of the target current now.
template <class T, class Method>
IResponseDataSynchronizer::Action<T> Bound(Method method) {
  auto target = ServiceLocator::Find<IAccountSyncTarget>();
  // With no target bound (logged by the lookup) the step applies nothing.
  return [target, method](const T& value) {
    if (target != nullptr) ((*target).*method)(value);
  };
}

}  // namespace

using S = ResponseDataSynchronizer;
using T = IAccountSyncTarget;

S::Action<UserMetaData> S::SyncMetaData() const { return Bound<UserMetaData>(&T::SetMetaData); }
S::Action<ServerData::StaminaModule> S::SyncStamina() const {
  return Bound<ServerData::StaminaModule>(&T::SetStaminaData);
}
S::Action<ServerData::ExpModule> S::SyncExp() const { return Bound<ServerData::ExpModule>(&T::SetExpData); }
S::Action<S::Units> S::SyncUnits() const { return Bound<Units>(&T::SetUnitData); }
S::Action<S::Units> S::SyncBoms() const { return Bound<Units>(&T::SetBomData); }
S::Action<std::vector<ServerData::PlayerTeam>> S::SyncTeams() const {
  return Bound<std::vector<ServerData::PlayerTeam>>(&T::SetFormationData);
}
S::Action<StoryState> S::SyncStoryState() const { return Bound<StoryState>(&T::UpdateStories); }
S::Action<std::vector<ServerData::PlayerWallet>> S::SyncWallets() const {
  return Bound<std::vector<ServerData::PlayerWallet>>(&T::UpdateWalletData);
}
S::Action<std::vector<ServerData::PlayerItem>> S::SyncItems() const {
  return Bound<std::vector<ServerData::PlayerItem>>(&T::UpdateItemData);
}
S::Action<std::vector<ServerData::PlayerEquipment>> S::SyncEquipments() const {
  return Bound<std::vector<ServerData::PlayerEquipment>>(&T::SetEquipData);
}
S::Action<std::vector<ServerData::PlayerSubSkill>> S::SyncSubSkills() const {
  return Bound<std::vector<ServerData::PlayerSubSkill>>(&T::SetAbilityData);
}
S::Action<std::vector<std::shared_ptr<Prefs>>> S::SyncPrefs() const {
  return Bound<std::vector<std::shared_ptr<Prefs>>>(&T::UpdatePrefs);
}
S::Action<std::vector<pav::api::LimitCounter>> S::SyncLimitCounters() const {
  return [this](const std::vector<pav::api::LimitCounter>& c) { SyncLimitCounterProcess(c); };
}
S::Action<std::vector<pav::api::PeriodInfo>> S::SyncPeriods() const {
  return [this](const std::vector<pav::api::PeriodInfo>& p) { SyncPeriodsProcess(p); };
}
S::Action<GachaState> S::SyncGachaState() const { return Bound<GachaState>(&T::UpdateGachaState); }
S::Action<MissionState> S::SyncMissionState() const { return Bound<MissionState>(&T::UpdateMissionState); }
S::Action<std::vector<ServerData::PlayerQuest>> S::SyncQuests() const {
  return Bound<std::vector<ServerData::PlayerQuest>>(&T::UpdateQuests);
}
S::Action<std::vector<std::int32_t>> S::SyncLendUnits() const {
  return Bound<std::vector<std::int32_t>>(&T::UpdateLendUnits);
}
S::Action<FriendState> S::SyncFriendState() const { return Bound<FriendState>(&T::UpdateFriendState); }
S::Action<std::vector<pav::api::GachaStampRecord>> S::SyncGachaStampRecords() const {
  return Bound<std::vector<pav::api::GachaStampRecord>>(&T::UpdateGachaStampRecords);
}
S::Action<RevisionedReminderState> S::SyncRevisionedReminderState() const {
  return Bound<RevisionedReminderState>(&T::UpdateRevisionedReminderState);
}
S::Action<std::vector<pav::api::FlaggedReminder>> S::SyncFlaggedReminders() const {
  return Bound<std::vector<pav::api::FlaggedReminder>>(&T::UpdateFlaggedReminders);
}
S::Action<std::vector<pav::api::VotesCampaignSummary>> S::SyncVotesCampaignSummary() const {
  return Bound<std::vector<pav::api::VotesCampaignSummary>>(&T::SetVotesCampaignSummary);
}
S::Action<ServerData::FarmingModule> S::SyncFarming() const { return Bound<ServerData::FarmingModule>(&T::SetFarming); }

void S::SyncLimitCounterProcess(const std::vector<pav::api::LimitCounter>& limitCounters) const {
  if (auto target = ServiceLocator::Find<IAccountSyncTarget>()) target->UpdateShopState(limitCounters);
}

void S::SyncPeriodsProcess(const std::vector<pav::api::PeriodInfo>& periods) const {
  if (auto target = ServiceLocator::Find<IAccountSyncTarget>()) target->UpdateShopState(periods);
}
