/*
 * Moves one answer's sync block into the response holder and then hands the holder's parts to the
 * account. OnBeforeSync runs first: it fills fields that are still empty, then sorts the items by
 * their dotted id. RunSteps comes after it and calls one synchronizer action for each part that is
 * present. The holder is the only state passed between the two phases.
 */
#include "server/access/sync/ResponseDataSync.h"

#include "server/access/sync/ServerResponseExtension.h"

#include <charconv>

namespace {

using ServerData::RecordError;
using X = ServerResponseExtension;

// Splits the id at its dots and compares whole parts, so item.equip.ring matches item and equip
// but item.equipment.ring does not. partsOut is written only on a match.
bool HasParts(const std::string& rid, const char* first, const char* second, std::vector<std::string>* partsOut) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    const auto at = rid.find('.', start);
    parts.push_back(rid.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  // The size check comes first because an id without a dot gives a single part, and parts[1] would
  // not exist.
  const bool match = parts.size() >= 2 && parts[0] == first && parts[1] == second;
  if (match && partsOut) *partsOut = std::move(parts);
  return match;
}

// Clamps instead of cutting off bits: a count of 3000000000 becomes 2147483647, not a negative
// number.
std::int32_t ToInt32Count(std::int64_t count) {
  if (count > INT32_MAX) return INT32_MAX;
  if (count < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(count);
}

// The value is an argument, so its conversion runs, and may throw, even when the field is already
// set and the result is dropped.
template <class T>
void FillIfEmpty(std::optional<T>& field, std::optional<T> value) {
  if (!field) field = std::move(value);
}

template <class T>
void FillIfEmpty(std::shared_ptr<T>& field, std::shared_ptr<T> value) {
  if (!field) field = std::move(value);
}

// Reads the action property only when the field is present. Presence is what counts, not content:
// an empty list still runs its step and reaches the owner.
template <class T, class Action>
void Step(const std::optional<T>& field, const IResponseDataSynchronizer& s,
          Action (IResponseDataSynchronizer::*property)() const) {
  if (field) (s.*property)()(*field);
}

template <class T, class Action>
void Step(const std::shared_ptr<T>& field, const IResponseDataSynchronizer& s,
          Action (IResponseDataSynchronizer::*property)() const) {
  if (field) (s.*property)()(*field);
}

}  // namespace

void ResponseDataSync::OnBeforeSync(ServerData::ResponseDataBase* holder, const pav::api::IResponsePva* response) {
  if (holder == nullptr) return;
  if (response != nullptr && response->SyncData() != nullptr) SetSyncDadta(*holder, *response->SyncData());
  // Runs even without a sync block, because the endpoint service may have set the items itself.
  SplitItems(*holder);
}

void ResponseDataSync::SetSyncDadta(ServerData::ResponseDataBase& h, const pav::api::SyncData& sync) {
  FillIfEmpty(h.metaData, X::UserScoped(sync.player));
  FillIfEmpty(h.exp, X::UserScopedExp(sync.module_prop));
  FillIfEmpty(h.stamina, X::UserScopedStamina(sync.module_prop));
  FillIfEmpty(h.units, X::UserScoped(sync.unit));
  FillIfEmpty(h.bom, X::UserScoped(sync.bom));
  FillIfEmpty(h.wallet, X::UserScoped(sync.wallet));
  FillIfEmpty(h.item, X::UserScoped(sync.item));
  FillIfEmpty(h.quests, X::UserScoped(sync.quest_record));
  FillIfEmpty(h.teams, X::UserScoped(sync.composition));
  if (!h.missionState) {
    // Needs metaData to be filled first, as the player code passed to the mission conversion comes
    // from there; without meta data no code is passed.
    const std::optional<std::string> code = h.metaData ? h.metaData->Code : std::nullopt;
    h.missionState = X::UserScoped(sync.mission_record, sync.mission_counter, code);
  }
  FillIfEmpty(h.limitCounters, X::UserScoped(sync.limit));
  FillIfEmpty(h.periods, X::UserScoped(sync.period));
  // A later answer of the same request adds its counters and stories to what the first one
  // read; an answer without those arrays keeps what is there rather than dropping it.
  if (sync.limit) h.gachaState = X::UserScopedGachaState(sync.limit, h.gachaState);
  if (sync.story_record) h.storyState = X::UserScopedStoryState(sync.story_record, h.storyState);
  FillIfEmpty(h.gachaStampRecords, X::UserScoped(sync.gacha_stamp_record));
  FillIfEmpty(h.revisionedReminderState, X::UserScopedRevisionedReminderState(sync.rev_reminder));
  FillIfEmpty(h.flaggedReminders, X::UserScoped(sync.flag_reminder));
  FillIfEmpty(h.farming, X::UserScopedFarming(sync.module_prop));
}

void ResponseDataSync::SplitItems(ServerData::ResponseDataBase& h) {
  if (!h.item) return;
  std::vector<ServerData::PlayerEquipment> equipments;
  std::vector<ServerData::PlayerSubSkill> subSkills;
  std::vector<ServerData::PlayerItem> rest;
  for (const auto& item : *h.item) {
    std::vector<std::string> parts;
    if (HasParts(item.rid, "item", "equip", nullptr)) {
      ServerData::PlayerEquipment equipment;
      equipment.equipmentId = item.rid;
      equipment.count = ToInt32Count(item.count);
      equipments.push_back(std::move(equipment));
    } else if (HasParts(item.rid, "skill", "attachable", &parts)) {
      const std::string& last = parts.back();
      std::int32_t id = 0;
      const auto r = std::from_chars(last.data(), last.data() + last.size(), id);
      // The whole last part must be an int32: 12 gives 12, while 12a stops early and 99999999999
      // is out of range. Throwing here leaves the holder unchanged, since its fields are assigned
      // only after the loop.
      if (last.empty() || r.ec != std::errc() || r.ptr != last.data() + last.size()) {
        throw RecordError("sub-skill id that is no int32: " + item.rid);
      }
      ServerData::PlayerSubSkill subSkill;
      subSkill.resourceId = item.rid;
      subSkill.count = ToInt32Count(item.count);
      subSkill.subSkillId = id;
      subSkills.push_back(std::move(subSkill));
    } else {
      rest.push_back(item);
    }
  }
  // Empty results are not stored, so equipment or sub-skills set earlier stay when no item of that
  // kind came. This also lets a second split run without wiping the first one's results.
  if (!equipments.empty()) h.equip = std::move(equipments);
  if (!subSkills.empty()) h.attachAbility = std::move(subSkills);
  // Assigned even when nothing is left, so the item field stays present and its step still runs.
  h.item = std::move(rest);
}

void ResponseDataSync::RunSteps(const ServerData::ResponseDataBase& h, const IResponseDataSynchronizer* synchronizer) {
  if (synchronizer == nullptr) return;
  const auto& s = *synchronizer;
  using I = IResponseDataSynchronizer;
// Expands to one Step call per entry of the list, so the order of entries there is the order of
// the steps. An exception from a step skips all later ones.
#define PAV_SYNC_OP(step, setter, type, field, label, bridge, binding) Step(h.field, s, &I::step);
#include "server/access/sync/AccountSyncOps.inc"
#undef PAV_SYNC_OP
}
