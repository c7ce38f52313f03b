#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "server/api/records/client/PlayerModules.h"
#include "server/api/records/client/PlayerTeam.h"
#include "server/api/records/client/PlayerUnit.h"

#include "server/api/records/SyncData.h"

class FriendState;
class Prefs;
class UserMetaData;
class GachaState;
class MissionState;
class RevisionedReminderState;
class StoryState;

// The account mirror's setters as the sync steps call them; only this file sees the mirror, so the
// access layer does not depend on all of it.
class UserDataSyncBridge {
 public:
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
};
