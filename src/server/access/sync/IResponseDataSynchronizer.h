#pragma once

#include <functional>

#include "server/access/sync/IAccountSyncTarget.h"

// The 24 sync actions, each bound to the owner of one part of the account state. A property read
// makes a new action bound to the owner current at that moment.
class IResponseDataSynchronizer {
 public:
  template <class T>
  using Action = std::function<void(const T&)>;
  using Units = std::vector<std::shared_ptr<ServerData::PlayerUnit>>;

  virtual ~IResponseDataSynchronizer() = default;
  virtual Action<UserMetaData> SyncMetaData() const = 0;
  virtual Action<ServerData::StaminaModule> SyncStamina() const = 0;
  virtual Action<ServerData::ExpModule> SyncExp() const = 0;
  virtual Action<Units> SyncUnits() const = 0;
  virtual Action<Units> SyncBoms() const = 0;
  virtual Action<std::vector<ServerData::PlayerTeam>> SyncTeams() const = 0;
  virtual Action<StoryState> SyncStoryState() const = 0;
  virtual Action<std::vector<ServerData::PlayerWallet>> SyncWallets() const = 0;
  virtual Action<std::vector<ServerData::PlayerItem>> SyncItems() const = 0;
  virtual Action<std::vector<ServerData::PlayerEquipment>> SyncEquipments() const = 0;
  virtual Action<std::vector<ServerData::PlayerSubSkill>> SyncSubSkills() const = 0;
  virtual Action<std::vector<std::shared_ptr<Prefs>>> SyncPrefs() const = 0;
  virtual Action<std::vector<pav::api::LimitCounter>> SyncLimitCounters() const = 0;
  virtual Action<std::vector<pav::api::PeriodInfo>> SyncPeriods() const = 0;
  virtual Action<GachaState> SyncGachaState() const = 0;
  virtual Action<MissionState> SyncMissionState() const = 0;
  virtual Action<std::vector<ServerData::PlayerQuest>> SyncQuests() const = 0;
  virtual Action<std::vector<std::int32_t>> SyncLendUnits() const = 0;
  virtual Action<FriendState> SyncFriendState() const = 0;
  virtual Action<std::vector<pav::api::GachaStampRecord>> SyncGachaStampRecords() const = 0;
  virtual Action<RevisionedReminderState> SyncRevisionedReminderState() const = 0;
  virtual Action<std::vector<pav::api::FlaggedReminder>> SyncFlaggedReminders() const = 0;
  virtual Action<std::vector<pav::api::VotesCampaignSummary>> SyncVotesCampaignSummary() const = 0;
  virtual Action<ServerData::FarmingModule> SyncFarming() const = 0;
};
