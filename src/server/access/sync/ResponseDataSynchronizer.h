#pragma once

#include "server/access/sync/IResponseDataSynchronizer.h"

// Binds every sync action to the bound IAccountSyncTarget. Holds no state.
class ResponseDataSynchronizer : public IResponseDataSynchronizer {
 public:
  Action<UserMetaData> SyncMetaData() const override;
  Action<ServerData::StaminaModule> SyncStamina() const override;
  Action<ServerData::ExpModule> SyncExp() const override;
  Action<Units> SyncUnits() const override;
  Action<Units> SyncBoms() const override;
  Action<std::vector<ServerData::PlayerTeam>> SyncTeams() const override;
  Action<StoryState> SyncStoryState() const override;
  Action<std::vector<ServerData::PlayerWallet>> SyncWallets() const override;
  Action<std::vector<ServerData::PlayerItem>> SyncItems() const override;
  Action<std::vector<ServerData::PlayerEquipment>> SyncEquipments() const override;
  Action<std::vector<ServerData::PlayerSubSkill>> SyncSubSkills() const override;
  Action<std::vector<std::shared_ptr<Prefs>>> SyncPrefs() const override;
  Action<std::vector<pav::api::LimitCounter>> SyncLimitCounters() const override;
  Action<std::vector<pav::api::PeriodInfo>> SyncPeriods() const override;
  Action<GachaState> SyncGachaState() const override;
  Action<MissionState> SyncMissionState() const override;
  Action<std::vector<ServerData::PlayerQuest>> SyncQuests() const override;
  Action<std::vector<std::int32_t>> SyncLendUnits() const override;
  Action<FriendState> SyncFriendState() const override;
  Action<std::vector<pav::api::GachaStampRecord>> SyncGachaStampRecords() const override;
  Action<RevisionedReminderState> SyncRevisionedReminderState() const override;
  Action<std::vector<pav::api::FlaggedReminder>> SyncFlaggedReminders() const override;
  Action<std::vector<pav::api::VotesCampaignSummary>> SyncVotesCampaignSummary() const override;
  Action<ServerData::FarmingModule> SyncFarming() const override;

  void SyncLimitCounterProcess(const std::vector<pav::api::LimitCounter>& limitCounters) const;
  void SyncPeriodsProcess(const std::vector<pav::api::PeriodInfo>& periods) const;
};
