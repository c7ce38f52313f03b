#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/api/records/SyncData.h"
#include "server/api/records/events/VotesCampaignSummary.h"
#include "server/api/records/client/ItemRecords.h"
#include "server/api/records/client/player/PlayerModules.h"
#include "server/api/records/client/player/PlayerQuest.h"
#include "server/api/records/client/player/PlayerTeam.h"
#include "server/api/records/client/player/PlayerUnit.h"
#include "account/states/gacha/GachaState.h"
#include "account/states/missions/MissionState.h"
#include "account/states/missions/RevisionedReminderState.h"
#include "account/states/missions/StoryState.h"
#include "account/states/UserMetaData.h"

class Prefs;
class FriendState;

// The owners of the account state that the sync steps hand each part of an answer to: the
// account mirror's setters, the wallet manager, the equipment stock, the sub-skill stock and the
// quest records, under the names those owners give them. The mirror binds its own adapter with
// Bind; until then a recording stand-in keeps what it was given.
class IAccountSyncTarget {
 public:
  virtual ~IAccountSyncTarget() = default;

  // The mirror's own player code (its meta data's Code); none until it has meta data.
  virtual std::optional<std::string> OwnPlayerCode() const = 0;

  virtual void SetMetaData(const UserMetaData& data) = 0;
  virtual void UpdatePrefs(const std::vector<std::shared_ptr<Prefs>>& prefs) = 0;
  virtual void SetStaminaData(const ServerData::StaminaModule& module) = 0;
  virtual void SetExpData(const ServerData::ExpModule& module) = 0;
  virtual void SetUnitData(const std::vector<std::shared_ptr<ServerData::PlayerUnit>>& units) = 0;
  virtual void SetBomData(const std::vector<std::shared_ptr<ServerData::PlayerUnit>>& boms) = 0;
  // The wallet manager.
  virtual void UpdateWalletData(const std::vector<ServerData::PlayerWallet>& wallets) = 0;
  virtual void UpdateItemData(const std::vector<ServerData::PlayerItem>& items) = 0;
  // The equipment stock.
  virtual void SetEquipData(const std::vector<ServerData::PlayerEquipment>& equipments) = 0;
  // The attachable sub-skill stock.
  virtual void SetAbilityData(const std::vector<ServerData::PlayerSubSkill>& subSkills) = 0;
  virtual void SetFormationData(const std::vector<ServerData::PlayerTeam>& teams) = 0;
  virtual void UpdateShopState(const std::vector<pav::api::LimitCounter>& counters) = 0;
  virtual void UpdateShopState(const std::vector<pav::api::PeriodInfo>& periods) = 0;
  virtual void UpdateGachaState(const GachaState& state) = 0;
  virtual void UpdateMissionState(const MissionState& state) = 0;
  // The player's quest records of the quest lookup.
  virtual void UpdateQuests(const std::vector<ServerData::PlayerQuest>& quests) = 0;
  virtual void UpdateLendUnits(const std::vector<std::int32_t>& ids) = 0;
  virtual void UpdateStories(const StoryState& state) = 0;
  virtual void UpdateFriendState(const FriendState& state) = 0;
  virtual void UpdateGachaStampRecords(const std::vector<pav::api::GachaStampRecord>& records) = 0;
  virtual void UpdateRevisionedReminderState(const RevisionedReminderState& state) = 0;
  virtual void UpdateFlaggedReminders(const std::vector<pav::api::FlaggedReminder>& reminders) = 0;
  virtual void SetVotesCampaignSummary(const std::vector<pav::api::VotesCampaignSummary>& summaries) = 0;
  virtual void SetFarming(const ServerData::FarmingModule& module) = 0;

  static constexpr const char* kServiceName = "account sync target";
};
