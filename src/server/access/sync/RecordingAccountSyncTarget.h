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
