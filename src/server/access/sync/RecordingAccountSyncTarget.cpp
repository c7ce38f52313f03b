/*
 * Logs account setters for tests and keeps a copy of the values that tests look at. Each setter
 * writes its name to calls before it stores anything, so calls gives the order of arrival. Stored
 * values are overwritten by the next call, while the log only grows; setters with an unnamed
 * parameter leave nothing but their log entry.
 */
#include "server/access/sync/RecordingAccountSyncTarget.h"

// The own code is taken only while none is set, but metaData is replaced each time: after codes A
// and then B, the own code is still A while metaData holds B. A code given earlier through
// SetOwnPlayerCode wins in the same way.
void RecordingAccountSyncTarget::SetMetaData(const UserMetaData& data) {
  Record("SetMetaData");
  if (!m_ownCode) m_ownCode = data.Code;
  metaData = data;
}
void RecordingAccountSyncTarget::UpdatePrefs(const std::vector<std::shared_ptr<Prefs>>&) { Record("UpdatePrefs"); }
void RecordingAccountSyncTarget::SetStaminaData(const ServerData::StaminaModule& module) {
  Record("SetStaminaData");
  stamina = module;
}
void RecordingAccountSyncTarget::SetExpData(const ServerData::ExpModule&) { Record("SetExpData"); }
void RecordingAccountSyncTarget::SetUnitData(const std::vector<std::shared_ptr<ServerData::PlayerUnit>>& value) {
  Record("SetUnitData");
  // Copies the list but shares the units behind its pointers, so a later change to a unit shows
  // here too.
  units = value;
}
// Takes the same type as SetUnitData but leaves units alone, so a test reading units sees only
// what SetUnitData was given.
void RecordingAccountSyncTarget::SetBomData(const std::vector<std::shared_ptr<ServerData::PlayerUnit>>&) {
  Record("SetBomData");
}
void RecordingAccountSyncTarget::UpdateWalletData(const std::vector<ServerData::PlayerWallet>& value) {
  Record("UpdateWalletData");
  wallets = value;
}
void RecordingAccountSyncTarget::UpdateItemData(const std::vector<ServerData::PlayerItem>& value) {
  Record("UpdateItemData");
  items = value;
}
void RecordingAccountSyncTarget::SetEquipData(const std::vector<ServerData::PlayerEquipment>& value) {
  Record("SetEquipData");
  equipments = value;
}
void RecordingAccountSyncTarget::SetAbilityData(const std::vector<ServerData::PlayerSubSkill>& value) {
  Record("SetAbilityData");
  subSkills = value;
}
void RecordingAccountSyncTarget::SetFormationData(const std::vector<ServerData::PlayerTeam>& value) {
  Record("SetFormationData");
  teams = value;
}
// The overloads share one name, so the log adds the kind of argument to tell the counters call
// from the periods call.
void RecordingAccountSyncTarget::UpdateShopState(const std::vector<pav::api::LimitCounter>&) {
  Record("UpdateShopState(counters)");
}
void RecordingAccountSyncTarget::UpdateShopState(const std::vector<pav::api::PeriodInfo>&) {
  Record("UpdateShopState(periods)");
}
void RecordingAccountSyncTarget::UpdateGachaState(const GachaState& state) {
  Record("UpdateGachaState");
  // Replaces the whole state without adding to the old one; any summing has to happen before the
  // setter is called.
  gachaState = state;
}
void RecordingAccountSyncTarget::UpdateMissionState(const MissionState& state) {
  Record("UpdateMissionState");
  missionState = state;
}
void RecordingAccountSyncTarget::UpdateQuests(const std::vector<ServerData::PlayerQuest>& value) {
  Record("UpdateQuests");
  quests = value;
}
void RecordingAccountSyncTarget::UpdateLendUnits(const std::vector<std::int32_t>&) { Record("UpdateLendUnits"); }
void RecordingAccountSyncTarget::UpdateStories(const StoryState& state) {
  Record("UpdateStories");
  storyState = state;
}
void RecordingAccountSyncTarget::UpdateFriendState(const FriendState&) { Record("UpdateFriendState"); }
void RecordingAccountSyncTarget::UpdateGachaStampRecords(const std::vector<pav::api::GachaStampRecord>&) {
  Record("UpdateGachaStampRecords");
}
void RecordingAccountSyncTarget::UpdateRevisionedReminderState(const RevisionedReminderState&) {
  Record("UpdateRevisionedReminderState");
}
void RecordingAccountSyncTarget::UpdateFlaggedReminders(const std::vector<pav::api::FlaggedReminder>&) {
  Record("UpdateFlaggedReminders");
}
void RecordingAccountSyncTarget::SetVotesCampaignSummary(const std::vector<pav::api::VotesCampaignSummary>&) {
  Record("SetVotesCampaignSummary");
}
void RecordingAccountSyncTarget::SetFarming(const ServerData::FarmingModule&) { Record("SetFarming"); }
