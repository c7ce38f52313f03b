#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/records/ApiStatus.h"
#include "server/records/ResourceDeliverResult.h"
#include "server/records/SyncData.h"
#include "server/records/client/ItemRecords.h"
#include "server/records/client/player/PlayerModules.h"
#include "server/records/client/player/PlayerQuest.h"
#include "server/records/client/player/PlayerTeam.h"
#include "server/records/client/player/PlayerUnit.h"
#include "server/records/game/SocialRows.h"

// Conversions from the API's records to the client's, with the player-scope test: only entries
// scoped "player@<own code>" may reach the account mirror. Each scoped conversion gives none for
// an absent array; an own entry whose data array is absent is a malformed answer (RecordError).
class Friend;
class FriendState;
class GachaState;
class MissionItemState;
class MissionState;
class RevisionedReminderState;
class StoryState;
class UserMetaData;
class cMissionData;

class ServerResponseExtension {
 public:
  template <class T>
  using Entries = std::optional<std::vector<pav::api::Scoped<T>>>;
  using ModuleEntries = std::optional<std::vector<pav::api::ScopedPlayerModuleProps>>;

  // "player@C..." with C the own code (case matters); false for every scope while there is none.
  static bool IsUserScoped(const std::string& scope);
  // As above, comparing responseCode while the own code is missing.
  static bool IsUserScoped(const std::string& scope, const std::optional<std::string>& responseCode);

  static std::shared_ptr<UserMetaData> UserScoped(const Entries<pav::api::Player>& entries);
  static std::shared_ptr<ServerData::ExpModule> UserScopedExp(const ModuleEntries& entries);
  static std::shared_ptr<ServerData::StaminaModule> UserScopedStamina(const ModuleEntries& entries);
  static std::shared_ptr<ServerData::FarmingModule> UserScopedFarming(const ModuleEntries& entries);
  static std::optional<std::vector<ServerData::PlayerTeam>> UserScoped(const Entries<pav::api::Composition>& entries);
  static std::optional<std::vector<std::shared_ptr<ServerData::PlayerUnit>>> UserScoped(
      const Entries<pav::api::PlayerUnit>& entries);
  static std::optional<std::vector<std::shared_ptr<ServerData::PlayerUnit>>> UserScoped(
      const Entries<pav::api::PlayerBom>& entries);
  static std::optional<std::vector<ServerData::PlayerWallet>> UserScoped(const Entries<pav::api::PlayerWallet>& entries);
  static std::optional<std::vector<ServerData::PlayerItem>> UserScoped(const Entries<pav::api::ItemStack>& entries);
  static std::optional<std::vector<ServerData::PlayerQuest>> UserScoped(const Entries<pav::api::QuestRecord>& entries);
  static std::optional<std::vector<pav::api::PeriodInfo>> UserScoped(const Entries<pav::api::PeriodInfo>& entries);
  static std::optional<std::vector<pav::api::LimitCounter>> UserScoped(const Entries<pav::api::LimitCounter>& entries);
  static std::optional<std::vector<pav::api::GachaStampRecord>> UserScoped(
      const Entries<pav::api::GachaStampRecord>& entries);
  static std::optional<std::vector<pav::api::FlaggedReminder>> UserScoped(const Entries<pav::api::FlaggedReminder>& entries);
  static std::shared_ptr<GachaState> UserScopedGachaState(const Entries<pav::api::LimitCounter>& entries,
                                                          std::shared_ptr<GachaState> gachaState);
  static std::shared_ptr<StoryState> UserScopedStoryState(const Entries<pav::api::Story>& entries,
                                                          std::shared_ptr<StoryState> storyState);
  static std::shared_ptr<RevisionedReminderState> UserScopedRevisionedReminderState(
      const Entries<pav::api::RevisionedReminder>& entries);
  // Never none: own entries by the own code, or userCode while the mirror has none.
  static std::shared_ptr<MissionState> UserScoped(const Entries<pav::api::MissionRecord>& records,
                                                  const Entries<pav::api::MissionCounter>& counters,
                                                  const std::optional<std::string>& userCode);

  static std::shared_ptr<GachaState> ToGachaState(const std::vector<pav::api::LimitCounter>& counters,
                                                  std::shared_ptr<GachaState> gachaState);
  static std::shared_ptr<StoryState> ToStoryState(const std::vector<pav::api::Story>& stories,
                                                  std::shared_ptr<StoryState> storyState);
  static std::shared_ptr<RevisionedReminderState> ToRevisionedReminderState(
      const std::vector<pav::api::RevisionedReminder>& reminders);
  // None for an absent player.
  static std::shared_ptr<Friend> ToFriend(const pav::api::SocialPlayerInfo* player, bool isRecommended);
  // Slots s1, s2, s3 in order, none for an empty slot; a slot text that is not a unit throws
  // RecordError. Nothing for an absent player.
  static std::vector<std::shared_ptr<ServerData::PlayerUnit>> GetRentalUnits(const pav::api::SocialPlayerInfo* player);
  // The given state (a new one when none) after merging one friend per player; an absent list adds nothing.
  static std::shared_ptr<FriendState> ToFriendState(const std::optional<std::vector<pav::api::SocialPlayerInfo>>& players,
                                                    bool isRecommended, std::shared_ptr<FriendState> state);
  // The owners of offered rental units, one friend per owner code in order of first offer, with
  // the owner's profile and text at the same index (a plain rank-1 friend for an owner the lists
  // lack). Throws RecordError for a unit text that is not a unit, missing owner lists or an
  // owner without its text.
  static std::shared_ptr<FriendState> ToFriendState(
      const std::optional<std::vector<pav::api::SocialRentalUnit>>& rentalUnits,
      const std::optional<std::vector<pav::api::SocialPlayerProfile>>& owners,
      const std::optional<std::vector<pav::api::PlayerText>>& ownerTexts, std::shared_ptr<FriendState> state);

  static ServerData::ItemData ToItemData(const pav::api::ResourceDeliverResult& result);
  static std::optional<std::vector<ServerData::ItemData>> ToItemData(
      const std::optional<std::vector<pav::api::ResourceDeliverResult>>& results);

  static bool NeedContinue(const pav::api::ApiStatus* apiStatus);

  // The item state of a mission record: none for a mission without a row in the mission master
  // table, and none with a logged error for a status outside the enumeration.
  static std::shared_ptr<MissionItemState> MissionItemOf(const pav::api::MissionRecord& record);
};
