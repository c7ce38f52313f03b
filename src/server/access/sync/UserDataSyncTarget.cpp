#include "server/access/sync/UserDataSyncTarget.h"

#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "server/access/sync/UserDataSyncBridge.h"

std::optional<std::string> UserDataSyncTarget::OwnPlayerCode() const { return UserDataSyncBridge::OwnPlayerCode(); }

void UserDataSyncTarget::SetMetaData(const UserMetaData& data) { UserDataSyncBridge::SetMetaData(data); }

void UserDataSyncTarget::UpdatePrefs(const std::vector<std::shared_ptr<Prefs>>& prefs) {
  UserDataSyncBridge::UpdatePrefs(prefs);
}
void UserDataSyncTarget::SetStaminaData(const ServerData::StaminaModule& module) {
  UserDataSyncBridge::SetStaminaData(module);
}
void UserDataSyncTarget::SetExpData(const ServerData::ExpModule& module) { UserDataSyncBridge::SetExpData(module); }
void UserDataSyncTarget::SetUnitData(const std::vector<std::shared_ptr<ServerData::PlayerUnit>>& units) {
  UserDataSyncBridge::SetUnitData(units);
}
void UserDataSyncTarget::SetBomData(const std::vector<std::shared_ptr<ServerData::PlayerUnit>>& boms) {
  UserDataSyncBridge::SetBomData(boms);
}
void UserDataSyncTarget::UpdateWalletData(const std::vector<ServerData::PlayerWallet>& wallets) {
  UserDataSyncBridge::UpdateWalletData(wallets);
}
void UserDataSyncTarget::UpdateItemData(const std::vector<ServerData::PlayerItem>& items) {
  UserDataSyncBridge::UpdateItemData(items);
}
void UserDataSyncTarget::SetEquipData(const std::vector<ServerData::PlayerEquipment>& equipments) {
  UserDataSyncBridge::SetEquipData(equipments);
}
void UserDataSyncTarget::SetAbilityData(const std::vector<ServerData::PlayerSubSkill>& subSkills) {
  UserDataSyncBridge::SetAbilityData(subSkills);
}
void UserDataSyncTarget::SetFormationData(const std::vector<ServerData::PlayerTeam>& teams) {
  UserDataSyncBridge::SetFormationData(teams);
}
void UserDataSyncTarget::UpdateShopState(const std::vector<pav::api::LimitCounter>& counters) {
  UserDataSyncBridge::UpdateShopState(counters);
}
void UserDataSyncTarget::UpdateShopState(const std::vector<pav::api::PeriodInfo>& periods) {
  UserDataSyncBridge::UpdateShopState(periods);
}
void UserDataSyncTarget::UpdateGachaState(const GachaState& state) { UserDataSyncBridge::UpdateGachaState(state); }
void UserDataSyncTarget::UpdateMissionState(const MissionState& state) { UserDataSyncBridge::UpdateMissionState(state); }
void UserDataSyncTarget::UpdateQuests(const std::vector<ServerData::PlayerQuest>& quests) {
  UserDataSyncBridge::UpdateQuests(quests);
}
void UserDataSyncTarget::UpdateLendUnits(const std::vector<std::int32_t>& ids) { UserDataSyncBridge::UpdateLendUnits(ids); }
void UserDataSyncTarget::UpdateStories(const StoryState& state) { UserDataSyncBridge::UpdateStories(state); }
void UserDataSyncTarget::UpdateFriendState(const FriendState& state) { UserDataSyncBridge::UpdateFriendState(state); }
void UserDataSyncTarget::UpdateGachaStampRecords(const std::vector<pav::api::GachaStampRecord>& records) {
  UserDataSyncBridge::UpdateGachaStampRecords(records);
}
void UserDataSyncTarget::UpdateRevisionedReminderState(const RevisionedReminderState& state) {
  UserDataSyncBridge::UpdateRevisionedReminderState(state);
}
void UserDataSyncTarget::UpdateFlaggedReminders(const std::vector<pav::api::FlaggedReminder>& reminders) {
  UserDataSyncBridge::UpdateFlaggedReminders(reminders);
}
void UserDataSyncTarget::SetVotesCampaignSummary(const std::vector<pav::api::VotesCampaignSummary>& summaries) {
  UserData::Instance()->PopularVoteState.SetSessionData(summaries);
}
void UserDataSyncTarget::SetFarming(const ServerData::FarmingModule& module) { UserDataSyncBridge::SetFarming(module); }
