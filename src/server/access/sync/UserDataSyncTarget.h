#pragma once

#include <optional>
#include <string>

#include "server/access/sync/IAccountSyncTarget.h"

// The sync steps' target on the account: the mirror (UserData), the wallet manager, the equipment
// and sub-skill stocks and the quest records. The own player code is the mirror's meta data's, so
// it follows the account when the mirror is cleared for another one. The vote campaigns have no
// holder yet: that step logs that it is not applied.
class UserDataSyncTarget : public IAccountSyncTarget {
 public:
  std::optional<std::string> OwnPlayerCode() const override;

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
};
