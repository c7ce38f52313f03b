#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/api/records/client/ItemRecords.h"
#include "server/api/records/client/player/PlayerModules.h"
#include "server/api/records/client/player/PlayerQuest.h"
#include "server/api/records/client/player/PlayerTeam.h"
#include "server/api/records/client/player/PlayerUnit.h"

#include "server/api/records/SyncData.h"

class FriendState;
class Prefs;
class UserMetaData;
class GachaState;
class MissionState;
class RevisionedReminderState;
class StoryState;

// The account's setters as the sync steps call them (the mirror, the wallet manager, the equipment
// and sub-skill stocks, the quest records); only this file sees them, so the access layer does not
// depend on all of the account.
class UserDataSyncBridge {
 public:
  // The mirror's meta data's Code: none until it has meta data, and a new account's after a Clear.
  static std::optional<std::string> OwnPlayerCode();
  static void SetMetaData(const UserMetaData& data);
  static void UpdatePrefs(const std::vector<std::shared_ptr<Prefs>>& prefs);
  // Empty entries are skipped with a logged error; a list of only empty entries changes nothing.
  static void SetUnitData(const std::vector<std::shared_ptr<ServerData::PlayerUnit>>& units);
  static void SetBomData(const std::vector<std::shared_ptr<ServerData::PlayerUnit>>& boms);
  static void SetFormationData(const std::vector<ServerData::PlayerTeam>& teams);
  static void SetStaminaData(const ServerData::StaminaModule& module);
  static void SetExpData(const ServerData::ExpModule& module);
  static void SetFarming(const ServerData::FarmingModule& module);
  static void UpdateLendUnits(const std::vector<std::int32_t>& ids);
  static void UpdateFriendState(const FriendState& state);
  static void UpdateShopState(const std::vector<pav::api::LimitCounter>& counters);
  static void UpdateShopState(const std::vector<pav::api::PeriodInfo>& periods);
  static void UpdateGachaState(const GachaState& state);
  static void UpdateGachaStampRecords(const std::vector<pav::api::GachaStampRecord>& records);
  static void UpdateMissionState(const MissionState& state);
  static void UpdateStories(const StoryState& state);
  static void UpdateRevisionedReminderState(const RevisionedReminderState& state);
  static void UpdateFlaggedReminders(const std::vector<pav::api::FlaggedReminder>& reminders);
  // Merges each document of a category the mirror holds and commits it; answers the categories
  // False (logged) when no wallet manager is present; nothing is applied then.
  static bool UpdateWalletData(const std::vector<ServerData::PlayerWallet>& wallets);
  static bool UpdateItemData(const std::vector<ServerData::PlayerItem>& items);
  static void SetEquipData(const std::vector<ServerData::PlayerEquipment>& equipments);
  // The held stock of each sub-skill; a count below 1 leaves none.
  static void SetAbilityData(const std::vector<ServerData::PlayerSubSkill>& subSkills);
  static void UpdateQuests(const std::vector<ServerData::PlayerQuest>& quests);
};
