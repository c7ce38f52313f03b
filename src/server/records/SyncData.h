/*
 * Declares plain value records and, beside each, the list of members that are read from and
 * written to JSON. Data nests in three steps: SyncData holds a list per kind of state, each entry
 * pairs a scope with its data, and the data holds the records themselves. Reading checks shapes
 * and types; a separate pass, CheckNonNegative, then refuses negative values in the members named
 * by ENGINE_JSON_NON_NEGATIVE. A reader must therefore run both, as the decoder of an answer does.
 * Missing plain members keep their defaults, while optional ones stay empty.
 */
#pragma once

// The sync block of a 200 answer: the parts of the account that the call changed, each wrapped
// with the scope ("player@<code>") that names whose state it is.

#include "engine/json/RecordFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

struct Player {
  std::string player_code;
  std::string nickname;
  std::int32_t tutorial = 0;
  std::int32_t follows = 0;
};
// The member names are the JSON keys themselves, so renaming a member changes what is read from
// the server. The order of the list is the order in which keys are written. A new member has to be
// added here as well as in the struct.
ENGINE_JSON_RECORD(Player, player_code, nickname, tutorial, follows)

struct StaminaModuleProp {
  std::string section;
  std::int32_t amount = 0;
  std::int32_t capacity = 0;
  std::int32_t max_capacity = 0;
  std::int32_t recover_val = 0;
  std::int32_t recover_interval = 0;
  // Needs 64 bits: a value such as 1700000000000 is far above the 32-bit maximum of 2147483647.
  std::int64_t latest_recovered_at = 0;
};
// The second list below names the members that may not be negative. An amount of -1 is read
// without an error and is refused only by the later CheckNonNegative pass. The recovery time is
// not in that list.
ENGINE_JSON_RECORD(StaminaModuleProp, section, amount, capacity, max_capacity, recover_val, recover_interval,
                   latest_recovered_at)
ENGINE_JSON_NON_NEGATIVE(StaminaModuleProp, amount, capacity, max_capacity, recover_val, recover_interval)

struct CompositionModuleProp {
  std::string section;
  std::int32_t capacity = 0;
  std::int32_t slot_capacity = 0;
};
ENGINE_JSON_RECORD(CompositionModuleProp, section, capacity, slot_capacity)

struct ExperienceModuleProp {
  std::string section;
  std::int32_t exp = 0;
  std::int32_t level = 0;
  std::int32_t level_cap = 0;
};
// As with stamina, the range list is separate from the field list: a level of -1 fits its type and
// fails only in the range pass.
ENGINE_JSON_RECORD(ExperienceModuleProp, section, exp, level, level_cap)
ENGINE_JSON_NON_NEGATIVE(ExperienceModuleProp, exp, level, level_cap)

struct FarmingModuleProp {
  std::string section;
  std::int32_t tier = 0;
  std::int32_t interval_min = 0;
  std::int32_t term_min = 0;
  std::int64_t start_at = 0;
};
ENGINE_JSON_RECORD(FarmingModuleProp, section, tier, interval_min, term_min, start_at)

struct PlayerModuleProps {
  // An optional list has two kinds of nothing: a missing or null key leaves it without a value,
  // while [] gives a list that is present and empty. Test has_value() before using it.
  std::optional<std::vector<StaminaModuleProp>> stamina;
  std::optional<std::vector<CompositionModuleProp>> composition;
  std::optional<std::vector<ExperienceModuleProp>> experience;
  std::optional<std::vector<FarmingModuleProp>> farming;
};
ENGINE_JSON_RECORD(PlayerModuleProps, stamina, composition, experience, farming)

// Equipment instance numbers by slot; the keys are the capitals A to D.
struct GearSet {
  // Keys are case-sensitive. Given {"A":11,"a":99}, A becomes 11 and the lower-case key is skipped
  // as unknown, so these members have to stay capitals.
  std::int32_t A = 0;
  std::int32_t B = 0;
  std::int32_t C = 0;
  std::int32_t D = 0;
};
ENGINE_JSON_RECORD(GearSet, A, B, C, D)

struct PlayerUnitUpa {
  std::int32_t all_pt = 0;
  std::int32_t used_pt = 0;
  // Optional separately from the points, so a unit can report all_pt and used_pt without a skill
  // list.
  std::optional<std::vector<std::int32_t>> skills;
};
ENGINE_JSON_RECORD(PlayerUnitUpa, all_pt, used_pt, skills)

struct PlayerUnitAa {
  std::int32_t s1 = 0;
  std::int32_t s2 = 0;
  std::int32_t s3 = 0;
  std::int32_t s4 = 0;
};
ENGINE_JSON_RECORD(PlayerUnitAa, s1, s2, s3, s4)

struct PlayerUnit {
  // A plain number cannot show whether its key was sent: reading {"instance_id":1} leaves card_id,
  // rank and the rest at 0, just as explicit zeros would.
  std::int32_t instance_id = 0;
  std::int32_t card_id = 0;
  std::int32_t t_exp = 0;
  std::int32_t r_unit_lv = 0;
  std::int32_t exskill_lv = 0;
  std::int32_t exskill_lv_2 = 0;
  std::int32_t exskill_lv_3 = 0;
  std::int32_t uqw_lv = 0;
  std::int32_t primary_exskill = 0;
  std::int32_t rental_exskill = 0;
  std::int32_t rank = 0;
  // Being optional, a missing gear set stays distinct from one whose four slots are all 0.
  std::optional<GearSet> gear_set;
  std::optional<std::vector<GearSet>> gear_history;
  std::int32_t skin = 0;
  std::optional<PlayerUnitUpa> upa;
  std::optional<PlayerUnitAa> aa;
  bool is_protected = false;
  std::int32_t flags = 0;
  std::int64_t created_at = 0;
  std::int64_t updated_at = 0;
};
// The range list below covers the experience and level members only. Identifiers, rank, skin,
// flags and times are outside it, so a negative value there does not refuse the answer.
ENGINE_JSON_RECORD(PlayerUnit, instance_id, card_id, t_exp, r_unit_lv, exskill_lv, exskill_lv_2, exskill_lv_3, uqw_lv,
                   primary_exskill, rental_exskill, rank, gear_set, gear_history, skin, upa, aa, is_protected, flags,
                   created_at, updated_at)
ENGINE_JSON_NON_NEGATIVE(PlayerUnit, t_exp, r_unit_lv, exskill_lv, exskill_lv_2, exskill_lv_3, uqw_lv)

struct PlayerBom {
  std::int32_t instance_id = 0;
  std::int32_t card_id = 0;
  std::int32_t exskill_lv = 0;
  std::int32_t passive_lv = 0;
  std::int64_t created_at = 0;
  std::int64_t updated_at = 0;
};
ENGINE_JSON_RECORD(PlayerBom, instance_id, card_id, exskill_lv, passive_lv, created_at, updated_at)
ENGINE_JSON_NON_NEGATIVE(PlayerBom, exskill_lv, passive_lv)

// One team; each slot and exdata are JSON texts of their own.
struct Composition {
  std::string section;
  std::int32_t no = 0;
  std::string label;
  // The slots are read as strings only. Broken JSON inside one does not count as an error when the
  // block is read and comes to light only when that text is parsed on its own.
  std::optional<std::vector<std::string>> slots;
  std::string exdata;
};
ENGINE_JSON_RECORD(Composition, section, no, label, slots, exdata)

struct PlayerWallet {
  std::string category;
  std::string name;
  std::int32_t val = 0;
  std::int32_t revision = 0;
  std::int64_t created_at = 0;
};
// A negative balance makes the range pass fail with a path to the exact entry, such as
// wallet[0].data[0].val, and the decoder then refuses the whole answer, not just this wallet.
ENGINE_JSON_RECORD(PlayerWallet, category, name, val, revision, created_at)
ENGINE_JSON_NON_NEGATIVE(PlayerWallet, val)

struct ItemStack {
  std::string id;
  std::int32_t val = 0;
};
ENGINE_JSON_RECORD(ItemStack, id, val)
ENGINE_JSON_NON_NEGATIVE(ItemStack, val)

struct SubSkillRecord {
  std::int32_t id = 0;
  std::int32_t hit = 0;
  std::int32_t miss = 0;
};
// These records sit inside QuestRecord::subskills. Here the id is range checked too, along with
// both counters.
ENGINE_JSON_RECORD(SubSkillRecord, id, hit, miss)
ENGINE_JSON_NON_NEGATIVE(SubSkillRecord, id, hit, miss)

struct QuestRecord {
  std::int32_t category = 0;
  std::int32_t section = 0;
  std::int32_t quest_id = 0;
  std::int32_t record_rating = 0;
  std::int32_t wins = 0;
  std::int32_t tries = 0;
  std::int32_t flags = 0;
  std::optional<std::vector<SubSkillRecord>> subskills;
  std::int32_t ec_best_score = 0;
  std::int32_t ec_total_score = 0;
  std::int32_t t_best_rank = 0;
  std::optional<std::vector<std::int32_t>> t_cleared_menus;
};
// In the range list below, flags is the one plain number left out. The two optional lists are not
// named there either; the entries of subskills carry their own range list.
ENGINE_JSON_RECORD(QuestRecord, category, section, quest_id, record_rating, wins, tries, flags, subskills, ec_best_score,
                   ec_total_score, t_best_rank, t_cleared_menus)
ENGINE_JSON_NON_NEGATIVE(QuestRecord, category, section, quest_id, record_rating, wins, tries, ec_best_score, ec_total_score,
                         t_best_rank)

struct BonusPassTrackStatus {
  bool is_locked = false;
  std::int32_t received_tier = 0;
  std::int32_t remind_tier = 0;
};
ENGINE_JSON_RECORD(BonusPassTrackStatus, is_locked, received_tier, remind_tier)

struct BonusPassProgression {
  std::int32_t pass_id = 0;
  std::int32_t tier = 0;
  std::int32_t progression = 0;
  // Each track is optional on its own, so check it before use: a missing track is not the same as
  // an unlocked one with both tiers at 0, which is what a default BonusPassTrackStatus holds.
  std::optional<BonusPassTrackStatus> free_track;
  std::optional<BonusPassTrackStatus> premium_track;
  std::int64_t tier_progressed_at = 0;
};
ENGINE_JSON_RECORD(BonusPassProgression, pass_id, tier, progression, free_track, premium_track, tier_progressed_at)

struct BoxGachaRecord {
  std::string id;
  std::int32_t reseted_box = 0;
  // May be absent even when the box record itself is present; an empty list is a different state
  // from no list.
  std::optional<std::vector<std::int32_t>> drawn_list;
  bool resettable = false;
};
ENGINE_JSON_RECORD(BoxGachaRecord, id, reseted_box, drawn_list, resettable)

struct GachaStampRecord {
  std::string id;
  std::int32_t step = 0;
  std::int32_t cell_index = 0;
  bool in_progress = false;
};
ENGINE_JSON_RECORD(GachaStampRecord, id, step, cell_index, in_progress)

struct MissionRecord {
  std::int32_t id = 0;
  std::int32_t status = 0;
  std::int64_t updated_at = 0;
  std::int64_t achieved_at = 0;
};
ENGINE_JSON_RECORD(MissionRecord, id, status, updated_at, achieved_at)

struct MissionCounter {
  std::string name;
  // Range checked like the other counters, while expired_at is not.
  std::int32_t val = 0;
  std::int64_t expired_at = 0;
};
ENGINE_JSON_RECORD(MissionCounter, name, val, expired_at)
ENGINE_JSON_NON_NEGATIVE(MissionCounter, val)

struct Period {
  std::int64_t start_at = 0;
  std::int64_t end_at = 0;
};
ENGINE_JSON_RECORD(Period, start_at, end_at)

struct PeriodInfo {
  // The record is an aggregate and is also built by position, as in {"sales.shop.5", Period{1, 2},
  // 3}. Reordering the members changes what such initialisers mean.
  std::string id;
  // Without a value there is no period at all, whereas Period{} would be one that starts and ends
  // at 0.
  std::optional<pav::api::Period> period;
  std::int64_t created_at = 0;
};
ENGINE_JSON_RECORD(PeriodInfo, id, period, created_at)

struct LimitCounter {
  std::string id;
  // Must not be negative: a count of -1 is reported as limit[0].data[0].times when it is in the
  // first record of the first scope.
  std::int32_t times = 0;
  std::int64_t counted_at = 0;
};
ENGINE_JSON_RECORD(LimitCounter, id, times, counted_at)
ENGINE_JSON_NON_NEGATIVE(LimitCounter, times)

struct Story {
  std::string id;
  bool is_already_read = false;
};
ENGINE_JSON_RECORD(Story, id, is_already_read)

struct RevisionedReminder {
  std::int32_t group = 0;
  std::int32_t id = 0;
  std::int32_t rev = 0;
  // This time is 64 bits wide, as are the other times in these records, although the identifying
  // numbers beside it are 32.
  std::int64_t expire = 0;
};
ENGINE_JSON_RECORD(RevisionedReminder, group, id, rev, expire)

struct FlaggedReminder {
  std::int32_t group = 0;
  std::int32_t id = 0;
  std::int64_t expire = 0;
};
ENGINE_JSON_RECORD(FlaggedReminder, group, id, expire)

// A scope and an array of state records.
template <class T>
struct Scoped {
  std::string scope;
  // Optional as well, so an entry may name a scope and bring no data. Both this and the outer list
  // in SyncData have to be checked before a record is reached.
  std::optional<std::vector<T>> data;
};
// Written by hand because the wrapper is a template: one overload serves every Scoped<T>. The
// unnamed pointer only selects the overload by type and is never read. The keys "scope" and "data"
// are spelled out here, so they do not follow a renamed member.
template <class T>
auto EngineJsonFields(const Scoped<T>*) {
  return std::make_tuple(engine::json::MakeField("scope", &Scoped<T>::scope),
                         engine::json::MakeField("data", &Scoped<T>::data));
}

using ScopedPlayer = Scoped<Player>;
using ScopedPlayerUnit = Scoped<PlayerUnit>;
using ScopedPlayerBom = Scoped<PlayerBom>;
using ScopedComposition = Scoped<Composition>;
using ScopedPlayerWallet = Scoped<PlayerWallet>;
using ScopedItemStack = Scoped<ItemStack>;
using ScopedQuestRecord = Scoped<QuestRecord>;
using ScopedBonusPassProgression = Scoped<BonusPassProgression>;
using ScopedBoxGachaRecord = Scoped<BoxGachaRecord>;
using ScopedGachaStampRecord = Scoped<GachaStampRecord>;
using ScopedMissionRecord = Scoped<MissionRecord>;
using ScopedMissionCounter = Scoped<MissionCounter>;
using ScopedPeriodInfo = Scoped<PeriodInfo>;
using ScopedLimitCounter = Scoped<LimitCounter>;
using ScopedStory = Scoped<Story>;
using ScopedRevisionedReminder = Scoped<RevisionedReminder>;
using ScopedFlaggedReminder = Scoped<FlaggedReminder>;

// The one wrapper whose data is a single record, not an array.
struct ScopedPlayerModuleProps {
  std::string scope;
  // An object is expected here. An array in its place is a shape error at module_prop[0].data, and
  // it empties the whole module_prop list, not just this entry.
  std::optional<PlayerModuleProps> data;
};
ENGINE_JSON_RECORD(ScopedPlayerModuleProps, scope, data)

// Every array may be absent or null: then nothing of that kind changed.
struct SyncData {
  // Each list holds one entry per scope sent, so the state of a player must be picked by the scope
  // text and not assumed to be the first entry. An engaged but empty list is possible too.
  std::optional<std::vector<ScopedPlayer>> player;
  std::optional<std::vector<ScopedPlayerModuleProps>> module_prop;
  std::optional<std::vector<ScopedPlayerUnit>> unit;
  std::optional<std::vector<ScopedPlayerBom>> bom;
  std::optional<std::vector<ScopedComposition>> composition;
  std::optional<std::vector<ScopedPlayerWallet>> wallet;
  std::optional<std::vector<ScopedItemStack>> item;
  std::optional<std::vector<ScopedQuestRecord>> quest_record;
  std::optional<std::vector<ScopedBonusPassProgression>> bonuspass_progression;
  std::optional<std::vector<ScopedBoxGachaRecord>> boxgacha_record;
  std::optional<std::vector<ScopedGachaStampRecord>> gacha_stamp_record;
  std::optional<std::vector<ScopedMissionRecord>> mission_record;
  std::optional<std::vector<ScopedMissionCounter>> mission_counter;
  std::optional<std::vector<ScopedPeriodInfo>> period;
  std::optional<std::vector<ScopedLimitCounter>> limit;
  std::optional<std::vector<ScopedStory>> story_record;
  std::optional<std::vector<ScopedRevisionedReminder>> rev_reminder;
  std::optional<std::vector<ScopedFlaggedReminder>> flag_reminder;
};
// The names follow the members above one for one, and this order decides the order of the written
// keys. A kind added to the struct but not here would stay without a value whatever the server
// sends.
ENGINE_JSON_RECORD(SyncData, player, module_prop, unit, bom, composition, wallet, item, quest_record, bonuspass_progression,
                   boxgacha_record, gacha_stamp_record, mission_record, mission_counter, period, limit, story_record,
                   rev_reminder, flag_reminder)

}  // namespace pav::api
