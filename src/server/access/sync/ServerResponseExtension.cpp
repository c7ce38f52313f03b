/*
 * Turns the record arrays of an API answer into the client's own objects, letting through only
 * entries whose scope names the current player. The scope test asks the bound IAccountSyncTarget
 * for its player code at every entry, so the scoped conversions need that target bound and its
 * code known; the mission conversion can fall back on a code from the caller. Scoped conversions
 * first collect the own records and then build values, or fill a state object handed in or newly
 * made. Malformed data surfaces as a RecordError, thrown before the story and friend states are
 * updated. Friend conversions apply no scope test and decode rental units from JSON text.
 */
#include "server/access/sync/ServerResponseExtension.h"
#include "foundation/core/ServiceLocator.h"

#include "account/states/UserMetaData.h"
#include "account/states/gacha/GachaState.h"
#include "account/states/missions/MissionState.h"
#include "account/states/missions/RevisionedReminderState.h"
#include "account/states/missions/StoryState.h"
#include "account/states/social/FriendState.h"
#include "account/units/UnitBasisData.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/json/Record.h"
#include "foundation/clock/ClientTime.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/missions/cMissionDataTable.h"
#include "server/access/sync/IAccountSyncTarget.h"
#include "server/records/client/GameTimeOf.h"

#include <algorithm>
#include <charconv>

#include <tsl/ordered_map.h>

namespace {

using ServerData::RecordError;

// Gives at least one part, since the piece after the last separator is added even when empty:
// "a..b" becomes "a", "", "b", and an empty text becomes one empty part. Callers rely on this when
// they read the first part without a size check.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    // After a trailing separator start equals the text's length; find then reports no match and
    // substr gives an empty last part instead of throwing.
    const auto at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

// Accepts a text only if the whole of it is a decimal int32: "15" gives 15, while "", "15x",
// "+15", " 15" and "2147483648" give none. A leading minus is accepted, so callers that need a
// non-negative number check that themselves.
std::optional<std::int32_t> ParseInt32(const std::string& text) {
  std::int32_t value = 0;
  const auto* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

// For code "C7" the scope "player@C7" splits into "player" and "C7" and matches; "player" alone
// has too few parts, and "guild@C7" fails on its first part. Parts after the second are not
// compared.
bool ScopeNames(const std::string& scope, const std::optional<std::string>& code) {
  if (!code) return false;
  const auto parts = Split(scope, '@');
  return parts.size() >= 2 && parts[0] == "player" && parts[1] == *code;
}

// Every record of every own entry, in order; an own entry without its data array is malformed.
template <class T, class Out, class Make>
std::optional<std::vector<Out>> CollectOwn(const ServerResponseExtension::Entries<T>& entries, Make make) {
  // Absent and empty stay distinct: no array gives none, whereas an array without an own entry
  // gives an empty vector. Callers can so tell "not sent" from "sent, but nothing of ours".
  if (!entries) return std::nullopt;
  std::vector<Out> out;
  for (const auto& entry : *entries) {
    // The scope test comes before the data check, so another player's entry without data is passed
    // over and cannot fail the conversion.
    if (!ServerResponseExtension::IsUserScoped(entry.scope)) continue;
    if (!entry.data) throw RecordError("a scoped entry of the own player has no data");
    for (const auto& record : *entry.data) out.push_back(make(record));
  }
  return out;
}

// For record types the client keeps in their API form: the same scope filter and the same
// RecordError as CollectOwn, with each record copied as it is.
template <class T>
std::optional<std::vector<T>> CollectOwnUnchanged(const ServerResponseExtension::Entries<T>& entries) {
  return CollectOwn<T, T>(entries, [](const T& record) { return record; });
}

// The first own entry whose module array has an element.
template <class Module, class Prop>
std::shared_ptr<Module> FirstModule(const ServerResponseExtension::ModuleEntries& entries,
                                    std::optional<std::vector<Prop>> pav::api::PlayerModuleProps::*array) {
  // More lenient than CollectOwn: an own entry without data, or with this module's array absent or
  // empty, is passed over and the search goes on. Only the first element of the array found is
  // used; later elements and entries are ignored.
  if (!entries) return nullptr;
  for (const auto& entry : *entries) {
    if (!ServerResponseExtension::IsUserScoped(entry.scope) || !entry.data) continue;
    // The member pointer picks which module array to read, which lets one search serve experience,
    // stamina and farming.
    const auto& props = (*entry.data).*array;
    if (props && !props->empty()) return std::make_shared<Module>(props->front());
  }
  return nullptr;
}

// The mission's master row, kept alive with its table; none when the mission has no row.
std::shared_ptr<const cMissionData> MissionRow(std::int32_t id) {
  auto manager = pav::database::DataBaseManager::Instance();
  if (manager == nullptr) return nullptr;
  auto table = manager->LoadFromCache<cMissionDataTable>(pav::database::DataBaseManager::FILE_NAME_MISSION);
  if (table == nullptr) return nullptr;
  const cMissionData* row = table->GetData(id);
  // This shared_ptr constructor points at the row but shares ownership of the table, so holding
  // the row keeps the table's memory valid even after the cache lets go of it. A plain pointer to
  // the row would carry no such guarantee.
  return row == nullptr ? nullptr : std::shared_ptr<const cMissionData>(table, row);
}

}  // namespace

// The row is looked up before the status is checked, so a record failing on both counts is dropped
// here without the status error. Callers must expect null and leave such records out.
std::shared_ptr<MissionItemState> ServerResponseExtension::MissionItemOf(const pav::api::MissionRecord& record) {
  auto row = MissionRow(record.id);
  if (row == nullptr) return nullptr;
  // The switch has no default: a number matching no listed enumerator falls out of it to the error
  // below. A status added to the enumeration has to be listed here too, or its records are
  // skipped.
  switch (static_cast<MissionStatus>(record.status)) {
    case MissionStatus::InProgress:
    case MissionStatus::Achieved:
    case MissionStatus::Received:
      return std::make_shared<MissionItemState>(std::move(row), static_cast<MissionStatus>(record.status));
  }
  engine::Debug::LogError("mission " + std::to_string(record.id) + ": status " + std::to_string(record.status) +
                          " is none of the known ones; the record is skipped");
  return nullptr;
}

namespace {

// The account's own player code; none without a bound target.
std::optional<std::string> OwnCode() {
  // Looked up afresh on each call and not cached, so a changed target or player code takes effect
  // at the next scope test.
  auto target = ServiceLocator::Find<IAccountSyncTarget>();
  return target ? target->OwnPlayerCode() : std::nullopt;
}

}  // namespace

// Without a bound target or a known code the answer is false, and the conversions built on this
// form then treat each entry as foreign.
bool ServerResponseExtension::IsUserScoped(const std::string& scope) { return ScopeNames(scope, OwnCode()); }

// The response's code is a fallback and never an override: with own code "A" and response code
// "B", "player@B" is still foreign. Only when there is no own code does "player@B" match.
bool ServerResponseExtension::IsUserScoped(const std::string& scope, const std::optional<std::string>& responseCode) {
  auto own = OwnCode();
  return ScopeNames(scope, own ? own : responseCode);
}

// Takes the first player record of the first own entry that has one, and carries over just the
// player code and the tutorial progress. An own entry with absent or empty data is skipped here
// without an error; null means no such record was found.
std::shared_ptr<UserMetaData> ServerResponseExtension::UserScoped(const Entries<pav::api::Player>& entries) {
  if (!entries) return nullptr;
  for (const auto& entry : *entries) {
    if (!IsUserScoped(entry.scope) || !entry.data || entry.data->empty()) continue;
    const auto& player = entry.data->front();
    auto meta = std::make_shared<UserMetaData>(player.player_code);
    meta->TutorialProgress = player.tutorial;
    return meta;
  }
  return nullptr;
}

// Null when no own entry carries an experience element, which covers both an absent module list
// and a list holding only other modules.
std::shared_ptr<ServerData::ExpModule> ServerResponseExtension::UserScopedExp(const ModuleEntries& entries) {
  return FirstModule<ServerData::ExpModule>(entries, &pav::api::PlayerModuleProps::experience);
}

std::shared_ptr<ServerData::StaminaModule> ServerResponseExtension::UserScopedStamina(const ModuleEntries& entries) {
  return FirstModule<ServerData::StaminaModule>(entries, &pav::api::PlayerModuleProps::stamina);
}

std::shared_ptr<ServerData::FarmingModule> ServerResponseExtension::UserScopedFarming(const ModuleEntries& entries) {
  return FirstModule<ServerData::FarmingModule>(entries, &pav::api::PlayerModuleProps::farming);
}

// This and the following list conversions differ only in how one record is built; order, scope
// filter, none for an absent array and the RecordError come from CollectOwn.
std::optional<std::vector<ServerData::PlayerTeam>> ServerResponseExtension::UserScoped(
    const Entries<pav::api::Composition>& entries) {
  return CollectOwn<pav::api::Composition, ServerData::PlayerTeam>(
      entries, [](const pav::api::Composition& c) { return ServerData::PlayerTeam(c); });
}

std::optional<std::vector<std::shared_ptr<ServerData::PlayerUnit>>> ServerResponseExtension::UserScoped(
    const Entries<pav::api::PlayerUnit>& entries) {
  return CollectOwn<pav::api::PlayerUnit, std::shared_ptr<ServerData::PlayerUnit>>(
      entries, [](const pav::api::PlayerUnit& u) { return std::make_shared<ServerData::PlayerUnit>(u); });
}

// Bom records end up as the same client type as unit records, so the caller can handle both lists
// alike; the PlayerUnit constructor chosen by the argument type makes the difference.
std::optional<std::vector<std::shared_ptr<ServerData::PlayerUnit>>> ServerResponseExtension::UserScoped(
    const Entries<pav::api::PlayerBom>& entries) {
  return CollectOwn<pav::api::PlayerBom, std::shared_ptr<ServerData::PlayerUnit>>(
      entries, [](const pav::api::PlayerBom& b) { return std::make_shared<ServerData::PlayerUnit>(b); });
}

std::optional<std::vector<ServerData::PlayerWallet>> ServerResponseExtension::UserScoped(
    const Entries<pav::api::PlayerWallet>& entries) {
  return CollectOwn<pav::api::PlayerWallet, ServerData::PlayerWallet>(
      entries, [](const pav::api::PlayerWallet& w) { return ServerData::PlayerWallet(w); });
}

std::optional<std::vector<ServerData::PlayerItem>> ServerResponseExtension::UserScoped(
    const Entries<pav::api::ItemStack>& entries) {
  return CollectOwn<pav::api::ItemStack, ServerData::PlayerItem>(
      entries, [](const pav::api::ItemStack& s) { return ServerData::PlayerItem(s); });
}

std::optional<std::vector<ServerData::PlayerQuest>> ServerResponseExtension::UserScoped(
    const Entries<pav::api::QuestRecord>& entries) {
  return CollectOwn<pav::api::QuestRecord, ServerData::PlayerQuest>(
      entries, [](const pav::api::QuestRecord& q) { return ServerData::PlayerQuest(q); });
}

std::optional<std::vector<pav::api::PeriodInfo>> ServerResponseExtension::UserScoped(
    const Entries<pav::api::PeriodInfo>& entries) {
  return CollectOwnUnchanged(entries);
}

std::optional<std::vector<pav::api::LimitCounter>> ServerResponseExtension::UserScoped(
    const Entries<pav::api::LimitCounter>& entries) {
  return CollectOwnUnchanged(entries);
}

std::optional<std::vector<pav::api::GachaStampRecord>> ServerResponseExtension::UserScoped(
    const Entries<pav::api::GachaStampRecord>& entries) {
  return CollectOwnUnchanged(entries);
}

std::optional<std::vector<pav::api::FlaggedReminder>> ServerResponseExtension::UserScoped(
    const Entries<pav::api::FlaggedReminder>& entries) {
  return CollectOwnUnchanged(entries);
}

// An absent array gives null even if a state was passed in, so the caller must not take null for
// an emptied state. An array without own entries gives back the passed state unchanged, or a new
// one if there was none.
std::shared_ptr<GachaState> ServerResponseExtension::UserScopedGachaState(const Entries<pav::api::LimitCounter>& entries,
                                                                          std::shared_ptr<GachaState> gachaState) {
  auto own = UserScoped(entries);
  if (!own) return nullptr;
  return ToGachaState(*own, std::move(gachaState));
}

// Follows the same null rule as the gacha conversion: null stands for an absent array, whatever
// state was passed in.
std::shared_ptr<StoryState> ServerResponseExtension::UserScopedStoryState(const Entries<pav::api::Story>& entries,
                                                                          std::shared_ptr<StoryState> storyState) {
  auto own = CollectOwnUnchanged(entries);
  if (!own) return nullptr;
  return ToStoryState(*own, std::move(storyState));
}

// Takes no earlier state: each present array produces a new object built from its own records
// alone, so merging with older reminders is not done here.
std::shared_ptr<RevisionedReminderState> ServerResponseExtension::UserScopedRevisionedReminderState(
    const Entries<pav::api::RevisionedReminder>& entries) {
  auto own = CollectOwnUnchanged(entries);
  if (!own) return nullptr;
  return ToRevisionedReminderState(*own);
}

// Records and counters are read independently and either may be absent; the result is then a state
// with that list empty. The fallback code matters for answers handled before the mirror knows its
// own player code, when the one-argument scope test would reject everything.
std::shared_ptr<MissionState> ServerResponseExtension::UserScoped(const Entries<pav::api::MissionRecord>& records,
                                                                  const Entries<pav::api::MissionCounter>& counters,
                                                                  const std::optional<std::string>& userCode) {
  std::vector<std::shared_ptr<MissionItemState>> items;
  if (records) {
    for (const auto& entry : *records) {
      if (!IsUserScoped(entry.scope, userCode)) continue;
      if (!entry.data) throw RecordError("a scoped mission entry of the own player has no data");
      for (const auto& record : *entry.data) {
        // MissionItemOf gives null for an unknown mission or status; dropping it here keeps null
        // pointers out of the state and lets the remaining records through.
        if (auto item = MissionItemOf(record)) items.push_back(std::move(item));
      }
    }
  }
  std::vector<std::shared_ptr<MissionCouner>> list;
  if (counters) {
    for (const auto& entry : *counters) {
      if (!IsUserScoped(entry.scope, userCode)) continue;
      if (!entry.data) throw RecordError("a scoped mission counter entry of the own player has no data");
      for (const auto& counter : *entry.data) {
        list.push_back(std::make_shared<MissionCouner>(counter.name, counter.val,
                                                       ServerData::GameTimeOf(counter.expired_at, "mission counter")));
      }
    }
  }
  return std::make_shared<MissionState>(items, list);
}

// Adds to the passed state in place and returns that same object, creating one only for null.
// Counters whose id does not begin with the part "gacha" are ignored, so the general limit counter
// list can be passed unfiltered.
std::shared_ptr<GachaState> ServerResponseExtension::ToGachaState(const std::vector<pav::api::LimitCounter>& counters,
                                                                  std::shared_ptr<GachaState> gachaState) {
  if (gachaState == nullptr) gachaState = std::make_shared<GachaState>();
  static const std::string kLoop = ".s-loop";
  for (const auto& counter : counters) {
    if (Split(counter.id, '.')[0] != "gacha") continue;
    // The length check must come first: for a shorter id such as "gacha" the unsigned subtraction
    // 5 - 7 would wrap round and compare would throw.
    const bool isLoop =
        counter.id.size() >= kLoop.size() && counter.id.compare(counter.id.size() - kLoop.size(), kLoop.size(), kLoop) == 0;
    if (isLoop) {
      std::string id = counter.id;
      // Turns the counter's id into the id the loop count is stored under: "gacha.12.s-loop" with
      // times 3 adds a loop count of 3 for "gacha.12". Each occurrence of the suffix text is
      // removed, not just the last, and the search restarts from the front so that text joined by
      // a removal is checked as well.
      for (auto at = id.find(kLoop); at != std::string::npos; at = id.find(kLoop)) id.erase(at, kLoop.size());
      gachaState->AddStepupLoopCount(id, counter.times);
    } else {
      gachaState->AddDrawCount(counter.id, counter.times, ServerData::GameTimeOf(counter.counted_at, "gacha counter"));
    }
  }
  return gachaState;
}

// Reads ids of the form "story.2.intro.15" as category 2, number 15 and the text "intro" between
// them. Ids with another first part are skipped, but a malformed story id throws and abandons the
// whole list.
std::shared_ptr<StoryState> ServerResponseExtension::ToStoryState(const std::vector<pav::api::Story>& stories,
                                                                  std::shared_ptr<StoryState> storyState) {
  if (storyState == nullptr) storyState = std::make_shared<StoryState>();
  std::vector<std::shared_ptr<Story>> list;
  for (const auto& record : stories) {
    const auto parts = Split(record.id, '.');
    if (parts[0] != "story") continue;
    if (parts.size() < 4) throw RecordError("story id without its four parts: " + record.id);
    const auto category = ParseInt32(parts[1]);
    const auto number = ParseInt32(parts[3]);
    if (!category || !number) throw RecordError("story id with a category or number that is no int32: " + record.id);
    if (*category < 0 || *number < 0) throw RecordError("story id with a negative category or number: " + record.id);
    auto story = std::make_shared<Story>(*category, *number, parts[2]);
    // A story's presence in the answer is what marks it unlocked; the record's own flag decides
    // only whether it has been read.
    story->isUnlock = true;
    story->IsAlreadyRead = record.is_already_read;
    list.push_back(std::move(story));
  }
  // Called once, after every id has been parsed, so a RecordError from a bad id leaves the passed
  // state as it was.
  storyState->Update(list);
  return storyState;
}

std::shared_ptr<RevisionedReminderState> ServerResponseExtension::ToRevisionedReminderState(
    const std::vector<pav::api::RevisionedReminder>& reminders) {
  return std::make_shared<RevisionedReminderState>(RevisionedReminderState::FromRecords(reminders));
}

ServerData::ItemData ServerResponseExtension::ToItemData(const pav::api::ResourceDeliverResult& result) {
  return ServerData::ItemData(result.rid, result.val);
}

// Keeps absent apart from empty: none stays none, and an empty list gives an empty list. Order and
// duplicates are kept; amounts for the same resource are not summed.
std::optional<std::vector<ServerData::ItemData>> ServerResponseExtension::ToItemData(
    const std::optional<std::vector<pav::api::ResourceDeliverResult>>& results) {
  if (!results) return std::nullopt;
  std::vector<ServerData::ItemData> out;
  for (const auto& result : *results) out.push_back(ToItemData(result));
  return out;
}

// True for this one code only; a null status and every other code give false.
bool ServerResponseExtension::NeedContinue(const pav::api::ApiStatus* apiStatus) {
  return apiStatus != nullptr && apiStatus->code == 10000001;
}

namespace {

// The unit of a rental slot text: its JSON form of an API unit.
std::shared_ptr<ServerData::PlayerUnit> ReadRentalUnit(const std::string& text) {
  auto parsed = engine::json::Parse(text);
  if (!parsed.ok() || !parsed.value->is_object()) throw RecordError("a rental unit text is not a JSON object");
  pav::api::PlayerUnit unit{};
  std::vector<std::string> errors;
  // Both signs of failure count: a false result, or a true one with errors reported. A unit that
  // was read only in part is therefore refused instead of passing with default values.
  if (!engine::json::Read(*parsed.value, unit, &errors) || !errors.empty()) {
    throw RecordError("a rental unit text is not a unit" + (errors.empty() ? std::string() : ": " + errors.front()));
  }
  return std::make_shared<ServerData::PlayerUnit>(unit);
}

// Null units stay null at their own index, so a friend's empty rental slot does not shift the
// slots after it.
std::vector<std::shared_ptr<UnitBasisData>> ToBasis(const std::vector<std::shared_ptr<ServerData::PlayerUnit>>& units) {
  std::vector<std::shared_ptr<UnitBasisData>> basis;
  basis.reserve(units.size());
  for (const auto& unit : units) basis.push_back(unit ? std::make_shared<UnitBasisData>(*unit) : nullptr);
  return basis;
}

// An absent login time reads as now, so the friend still sorts among the recently seen.
engine::DateTime LoginTimeOf(std::int64_t loginAt) {
  return ServerData::GameTimeOf(loginAt, "friend login").value_or(ClientTime::Now());
}

}  // namespace

// A present player always yields three elements, with null marking an empty slot; an absent player
// yields an empty vector. The index thus identifies the slot, and callers must check each element
// for null.
std::vector<std::shared_ptr<ServerData::PlayerUnit>> ServerResponseExtension::GetRentalUnits(
    const pav::api::SocialPlayerInfo* player) {
  std::vector<std::shared_ptr<ServerData::PlayerUnit>> units;
  if (player == nullptr) return units;
  for (const auto* slot : {&player->rental_units.s1, &player->rental_units.s2, &player->rental_units.s3}) {
    units.push_back(*slot ? ReadRentalUnit(**slot) : nullptr);
  }
  return units;
}

// Decodes the rental slots on the way, so one bad unit text throws out of here and out of the list
// conversion that calls it.
std::shared_ptr<Friend> ServerResponseExtension::ToFriend(const pav::api::SocialPlayerInfo* player, bool isRecommended) {
  if (player == nullptr) return nullptr;
  return std::make_shared<Friend>(player->profile.player_code, player->text.name, player->text.bio, player->profile.rank,
                                  player->profile.fav_unit_card, player->profile.fav_unit_skin,
                                  ToBasis(GetRentalUnits(player)), player->is_following, player->is_follower,
                                  ServerData::GameTimeOf(player->linked_at, "friend link"), player->profile.followers,
                                  isRecommended, LoginTimeOf(player->profile.login_at));
}

std::shared_ptr<FriendState> ServerResponseExtension::ToFriendState(
    const std::optional<std::vector<pav::api::SocialPlayerInfo>>& players, bool isRecommended,
    std::shared_ptr<FriendState> state) {
  if (state == nullptr) state = std::make_shared<FriendState>();
  // An absent list returns before the update, while a present but empty list still reaches
  // UpdateByFriends with no friends.
  if (!players) return state;
  std::vector<FriendState::FriendPtr> friends;
  friends.reserve(players->size());
  for (const auto& player : *players) friends.push_back(ToFriend(&player, isRecommended));
  // All players are converted before the state is touched, so a RecordError from one of them does
  // not leave the state half merged.
  state->UpdateByFriends(friends);
  return state;
}

std::shared_ptr<FriendState> ServerResponseExtension::ToFriendState(
    const std::optional<std::vector<pav::api::SocialRentalUnit>>& rentalUnits,
    const std::optional<std::vector<pav::api::SocialPlayerProfile>>& owners,
    const std::optional<std::vector<pav::api::PlayerText>>& ownerTexts, std::shared_ptr<FriendState> state) {
  if (state == nullptr) state = std::make_shared<FriendState>();
  if (!rentalUnits) return state;
  // The map keeps insertion order, which fixes the order of the friends: offers from A, B, A give
  // A with two units, then B with one. An ordinary hash map would lose that order.
  tsl::ordered_map<std::string, std::vector<std::shared_ptr<ServerData::PlayerUnit>>> groups;
  for (const auto& unit : *rentalUnits) groups[unit.player_code].push_back(ReadRentalUnit(unit.s));
  // Must stand before the loop, which dereferences owners for each group. With no offered units an
  // absent owner list is accepted, since the loop then never runs.
  if (!groups.empty() && !owners) throw RecordError("rental units came without their owners");

  std::vector<FriendState::FriendPtr> friends;
  for (const auto& [code, units] : groups) {
    auto f = std::make_shared<Friend>();
    f->UserCode = code;
    f->SetRentalUnits(ToBasis(units));
    // The first profile with the code wins if several share it. The capture copies the structured
    // binding's name into a reference of its own, because C++17 does not let a lambda capture the
    // binding directly.
    const auto owner = std::find_if(owners->begin(), owners->end(),
                                    [&code = code](const auto& profile) { return profile.player_code == code; });
    // Name, introduction, skin and the like are not set on this path and keep what Friend's
    // default constructor gives them; the offered units are already attached.
    if (owner == owners->end()) {
      f->Rank = 1;
      f->FavUnitCardId = 1;
      f->LastLoginAt = ClientTime::Now();
    } else {
      // Profiles and texts are matched by position alone: an owner at index 2 needs at least three
      // texts. Reordering or filtering one list without the other would give friends the wrong
      // names. A missing text matters only for a profile that is actually used here.
      const auto index = static_cast<std::size_t>(owner - owners->begin());
      if (!ownerTexts || index >= ownerTexts->size()) throw RecordError("a rental owner came without its text");
      f->Nickname = (*ownerTexts)[index].name;
      f->SelfIntroduction = (*ownerTexts)[index].bio;
      f->Rank = owner->rank;
      f->FavUnitCardId = owner->fav_unit_card;
      f->FavUnitSkinId = owner->fav_unit_skin;
      f->LastLoginAt = LoginTimeOf(owner->login_at);
    }
    friends.push_back(std::move(f));
  }
  // Reached only once every group has been built, so an error in any unit, owner or text leaves
  // the passed state without a partial update.
  state->UpdateByFriends(friends);
  return state;
}
