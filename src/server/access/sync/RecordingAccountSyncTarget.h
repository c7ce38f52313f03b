#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/access/sync/IAccountSyncTarget.h"

// A test's account sync target: records which setter ran, in order, and
// keeps the last value of each. Its own code is that of the first meta data it was given, as the
// mirror keeps the code of its first meta data.
class RecordingAccountSyncTarget : public IAccountSyncTarget {
 public:
  std::optional<std::string> OwnPlayerCode() const override { return m_ownCode; }
  void SetOwnPlayerCode(std::optional<std::string> code) { m_ownCode = std::move(code); }

  void SetMetaData(const UserMetaData& data) override;
  void UpdatePrefs(const std::vector<std::shared_ptr<Prefs>>& prefs) override;
  void SetStaminaData(const ServerData::StaminaModule& module) override;
  void SetExpData(const ServerData::ExpModule& module) override;
  void SetUnitData(const std::vector<std::shared_ptr<ServerData::PlayerUnit>>& units) override;
  void SetBomData(const std::vector<std::shared_ptr<ServerData::PlayerUnit>>& boms) override;
  void UpdateWalletData(const std::vector<ServerData::PlayerWallet>& wallets) override;
  void UpdateItemData(const std::vector<ServerData::PlayerItem>& items) override;
  void SetEquipData(const std::vector<ServerData::PlayerEquipment>& equipments) override;
  void SetAbilityData(const std::vector<ServerData::PlayerSubSkill>& subSkills) override;
  void SetFormationData(const std::vector<ServerData::PlayerTeam>& teams) override;
  void UpdateShopState(const std::vector<pav::api::LimitCounter>& counters) override;
  void UpdateShopState(const std::vector<pav::api::PeriodInfo>& periods) override;
  void UpdateGachaState(const GachaState& state) override;
  void UpdateMissionState(const MissionState& state) override;
  void UpdateQuests(const std::vector<ServerData::PlayerQuest>& quests) override;
  void UpdateLendUnits(const std::vector<std::int32_t>& ids) override;
  void UpdateStories(const StoryState& state) override;
  void UpdateFriendState(const FriendState& state) override;
  void UpdateGachaStampRecords(const std::vector<pav::api::GachaStampRecord>& records) override;
  void UpdateRevisionedReminderState(const RevisionedReminderState& state) override;
  void UpdateFlaggedReminders(const std::vector<pav::api::FlaggedReminder>& reminders) override;
  void SetVotesCampaignSummary(const std::vector<pav::api::VotesCampaignSummary>& summaries) override;
  void SetFarming(const ServerData::FarmingModule& module) override;

  // The setters in the order they ran; the two shop-state overloads as "UpdateShopState(counters)"
  // and "UpdateShopState(periods)".
  std::vector<std::string> calls;
  std::optional<UserMetaData> metaData;
  std::optional<ServerData::StaminaModule> stamina;
  std::vector<std::shared_ptr<ServerData::PlayerUnit>> units;
  std::vector<ServerData::PlayerWallet> wallets;
  std::vector<ServerData::PlayerItem> items;
  std::vector<ServerData::PlayerEquipment> equipments;
  std::vector<ServerData::PlayerSubSkill> subSkills;
  std::vector<ServerData::PlayerTeam> teams;
  std::optional<GachaState> gachaState;
  std::optional<MissionState> missionState;
  std::optional<StoryState> storyState;
  std::vector<ServerData::PlayerQuest> quests;

 protected:
  void Record(const char* name) { calls.emplace_back(name); }

 private:
  std::optional<std::string> m_ownCode;
};

// Defined here, for the tests only: the client library holds no test double.
inline void RecordingAccountSyncTarget::SetMetaData(const UserMetaData& data) {
  Record("SetMetaData");
  if (!m_ownCode) m_ownCode = data.Code;
  metaData = data;
}
inline void RecordingAccountSyncTarget::UpdatePrefs(const std::vector<std::shared_ptr<Prefs>>&) { Record("UpdatePrefs"); }
inline void RecordingAccountSyncTarget::SetStaminaData(const ServerData::StaminaModule& module) {
  Record("SetStaminaData");
  stamina = module;
}
inline void RecordingAccountSyncTarget::SetExpData(const ServerData::ExpModule&) { Record("SetExpData"); }
inline void RecordingAccountSyncTarget::SetUnitData(const std::vector<std::shared_ptr<ServerData::PlayerUnit>>& value) {
  Record("SetUnitData");
  units = value;
}
inline void RecordingAccountSyncTarget::SetBomData(const std::vector<std::shared_ptr<ServerData::PlayerUnit>>&) {
  Record("SetBomData");
}
inline void RecordingAccountSyncTarget::UpdateWalletData(const std::vector<ServerData::PlayerWallet>& value) {
  Record("UpdateWalletData");
  wallets = value;
}
inline void RecordingAccountSyncTarget::UpdateItemData(const std::vector<ServerData::PlayerItem>& value) {
  Record("UpdateItemData");
  items = value;
}
inline void RecordingAccountSyncTarget::SetEquipData(const std::vector<ServerData::PlayerEquipment>& value) {
  Record("SetEquipData");
  equipments = value;
}
inline void RecordingAccountSyncTarget::SetAbilityData(const std::vector<ServerData::PlayerSubSkill>& value) {
  Record("SetAbilityData");
  subSkills = value;
}
inline void RecordingAccountSyncTarget::SetFormationData(const std::vector<ServerData::PlayerTeam>& value) {
  Record("SetFormationData");
  teams = value;
}
inline void RecordingAccountSyncTarget::UpdateShopState(const std::vector<pav::api::LimitCounter>&) {
  Record("UpdateShopState(counters)");
}
inline void RecordingAccountSyncTarget::UpdateShopState(const std::vector<pav::api::PeriodInfo>&) {
  Record("UpdateShopState(periods)");
}
inline void RecordingAccountSyncTarget::UpdateGachaState(const GachaState& state) {
  Record("UpdateGachaState");
  gachaState = state;
}
inline void RecordingAccountSyncTarget::UpdateMissionState(const MissionState& state) {
  Record("UpdateMissionState");
  missionState = state;
}
inline void RecordingAccountSyncTarget::UpdateQuests(const std::vector<ServerData::PlayerQuest>& value) {
  Record("UpdateQuests");
  quests = value;
}
inline void RecordingAccountSyncTarget::UpdateLendUnits(const std::vector<std::int32_t>&) { Record("UpdateLendUnits"); }
inline void RecordingAccountSyncTarget::UpdateStories(const StoryState& state) {
  Record("UpdateStories");
  storyState = state;
}
inline void RecordingAccountSyncTarget::UpdateFriendState(const FriendState&) { Record("UpdateFriendState"); }
inline void RecordingAccountSyncTarget::UpdateGachaStampRecords(const std::vector<pav::api::GachaStampRecord>&) {
  Record("UpdateGachaStampRecords");
}
inline void RecordingAccountSyncTarget::UpdateRevisionedReminderState(const RevisionedReminderState&) {
  Record("UpdateRevisionedReminderState");
}
inline void RecordingAccountSyncTarget::UpdateFlaggedReminders(const std::vector<pav::api::FlaggedReminder>&) {
  Record("UpdateFlaggedReminders");
}
inline void RecordingAccountSyncTarget::SetVotesCampaignSummary(const std::vector<pav::api::VotesCampaignSummary>&) {
  Record("SetVotesCampaignSummary");
}
inline void RecordingAccountSyncTarget::SetFarming(const ServerData::FarmingModule&) { Record("SetFarming"); }
