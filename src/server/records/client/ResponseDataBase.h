/*
 * Carries the converted records of one answer as plain public fields, with a null pointer or an
 * unset optional for each part that has not been filled. Derived holders add the fields of their
 * own answer. Through the response interface a reader gets only the status, since the sync block
 * and sync time are fixed at null and 0. The records themselves are read straight from the fields.
 */
#pragma once

#include "server/records/ApiStatus.h"
#include "server/records/IResponsePva.h"
#include "server/records/SyncData.h"
#include "server/records/client/ItemRecords.h"
#include "server/records/client/player/PlayerModules.h"
#include "server/records/client/player/PlayerQuest.h"
#include "server/records/client/player/PlayerTeam.h"
#include "server/records/client/player/PlayerUnit.h"
#include "server/records/events/VotesCampaignSummary.h"

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Records of the account mirror and the story subsystem; the holder only carries them.
class UserMetaData;
class Prefs;
class GachaState;
class MissionState;
class FriendState;
class StoryState;
class RevisionedReminderState;
class Story;

namespace ServerData {

// Declared inside ServerData, unlike the classes above; moving it out would make it a different
// type from the one bingoState points to.
class SessionBingoState;

// The response holder of one request service: the client records of one answer, which the sync
// steps hand to their owners. Every field starts empty.
class ResponseDataBase : public pav::api::IResponsePva {
 public:
  // The pointer leads into this holder, so it is valid only while the holder lives and status is
  // not reset; it is null while status is unset.
  const pav::api::ApiStatus* ApiStatus() const override { return status ? &*status : nullptr; }
  // Callers get null even when the fields below are filled, so this result says nothing about
  // whether records arrived.
  const pav::api::SyncData* SyncData() const override { return nullptr; }
  std::int64_t SyncTime() const override { return 0; }

  std::optional<pav::api::ApiStatus> status;
  // A shared_ptr can be held for a class that is only declared, but code that creates or reads the
  // object needs its full definition.
  std::shared_ptr<UserMetaData> metaData;
  // Test for presence before reading: an unset optional means no list at all, while a present one
  // may still be empty.
  std::optional<std::vector<std::shared_ptr<Prefs>>> prefs;
  std::shared_ptr<StaminaModule> stamina;
  std::shared_ptr<ExpModule> exp;
  // Copying the holder copies this list but not the units, so both copies point to the same
  // objects; wallet, item and equip entries are copied by value.
  std::optional<std::vector<std::shared_ptr<PlayerUnit>>> units;
  // Has the same type as units, so the compiler does not notice when the two are exchanged.
  std::optional<std::vector<std::shared_ptr<PlayerUnit>>> bom;
  std::optional<std::vector<PlayerWallet>> wallet;
  std::optional<std::vector<PlayerItem>> item;
  std::optional<std::vector<PlayerEquipment>> equip;
  std::optional<std::vector<PlayerSubSkill>> attachAbility;
  std::optional<std::list<std::shared_ptr<Story>>> stories;
  std::optional<std::vector<PlayerTeam>> teams;
  std::optional<std::vector<pav::api::LimitCounter>> limitCounters;
  std::optional<std::vector<pav::api::PeriodInfo>> periods;
  std::shared_ptr<GachaState> gachaState;
  std::shared_ptr<MissionState> missionState;
  std::optional<std::vector<PlayerQuest>> quests;
  std::optional<std::vector<std::int32_t>> lendUnits;
  std::shared_ptr<FriendState> friendState;
  std::shared_ptr<StoryState> storyState;
  std::shared_ptr<SessionBingoState> bingoState;
  std::optional<std::vector<pav::api::GachaStampRecord>> gachaStampRecords;
  std::shared_ptr<RevisionedReminderState> revisionedReminderState;
  std::optional<std::vector<pav::api::FlaggedReminder>> flaggedReminders;
  std::optional<std::vector<pav::api::VotesCampaignSummary>> voteCampaignSummary;
  std::shared_ptr<FarmingModule> farming;
  std::optional<std::string> sequenceToken;
};

}  // namespace ServerData
