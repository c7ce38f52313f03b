/*
 * Plain data structs for the bodies of the gear, skin, sub-skill and event requests and for the
 * data part of their 200 answers. The ENGINE_JSON_RECORD line after a struct lists the fields that
 * go through JSON, so the member names double as wire keys. Lists and objects that an answer may
 * leave out are std::optional and must be tested before use, while the lists sent in requests are
 * plain vectors. The structs check nothing themselves: ranges and valid ids are up to the caller,
 * and the rejected-reason lists name the refusals to expect.
 */
#pragma once

// What a unit wears and carries: gear, skins, sub-skills and their synthesis, a quest's sub-skill
// prizes, and the two character events (growth and sealed character).
//
// The rows only (no JSON library): the requests that send and read them are in GearRecords.h.

#include "server/records/ApiRows.h"
#include "server/records/ResourceOrder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

// One gear slot ("A" to "D" for the slots 0 to 3) and the equipment to put in it.
struct GearSlot {
  // These letters are the text that travels in slot, so they are wire values and not free names:
  // the slot with index 2 goes out as "C".
  PAV_API_ENUM_STRINGS(EnumSlot, slot, SlotIs, A, B, C, D)
  std::string slot;
  std::int32_t id = 0;
};
// A field takes part in JSON through this list. One added to the struct but not here would be
// neither written nor read.
ENGINE_JSON_RECORD(GearSlot, slot, id)

struct EquipGearRequestBody {
  std::int32_t instance_id = 0;
  // A plain vector, so with nothing added it is written as [] and not as null.
  std::vector<GearSlot> equip;
};
ENGINE_JSON_RECORD(EquipGearRequestBody, instance_id, equip)
PAV_API_REJECTED_REASON(EquipGear, INVALID_GEAR_SLOT, NOT_ENOUGH_MATERIAL, DISPROP_GEAR)

struct SkinItem {
  std::int32_t cid = 0;
  // None and an empty list are different states here; test it before dereferencing, since reading
  // an empty optional is undefined.
  std::optional<std::vector<std::int32_t>> skins;
};
ENGINE_JSON_RECORD(SkinItem, cid, skins)

using GetSkinAllRequestBody = ApiEmptyBody;
struct GetSkinAllResponse200Data {
  // Optional on two levels: the whole list can be none, and so can the skins of one item inside
  // it. A reader has to test both.
  std::optional<std::vector<SkinItem>> skins;
};
ENGINE_JSON_RECORD(GetSkinAllResponse200Data, skins)

struct EquipSkinRequestBody {
  std::int32_t instance_id = 0;
  std::int32_t skin_no = 0;
};
ENGINE_JSON_RECORD(EquipSkinRequestBody, instance_id, skin_no)
using EquipSkinResponse200Data = ApiEmptyBody;
PAV_API_REJECTED_REASON(EquipSkin, HAS_INVALID_INSTANCE_ID, HAS_INVALID_SKIN_NO)

struct AttachSkillRequestBody {
  std::int32_t instance_id = 0;
  // The first slot is 1, so a zero-based index needs 1 added (index 0 gives 1), and the default 0
  // names no slot.
  std::int32_t slot_no = 0;  // counted from 1
  // The whole resource text and not the bare number: skill 17 is "skill.attachable.17".
  std::string skill_id;      // "skill.attachable.<id>"
};
ENGINE_JSON_RECORD(AttachSkillRequestBody, instance_id, slot_no, skill_id)
PAV_API_REJECTED_REASON(AttachSkill, INVALID_SKILL_SLOT, DISPROP_SKILL)

struct DetachSkillRequestBody {
  std::int32_t instance_id = 0;
  std::int32_t slot_no = 0;  // counted from 1
};
ENGINE_JSON_RECORD(DetachSkillRequestBody, instance_id, slot_no)
PAV_API_REJECTED_REASON(DetachSkill, INVALID_SKILL_SLOT)

// A wildcard material taken off a unit.
struct SynthesizeWildcardSpecFromUnit {
  std::int32_t instance_id = 0;
  // A bare number here, unlike the resource text that AttachSkillRequestBody carries under the
  // same name.
  std::int32_t skill_id = 0;
};
ENGINE_JSON_RECORD(SynthesizeWildcardSpecFromUnit, instance_id, skill_id)

// The recipe's materials 1 to 4, position by position.
struct SynthesizeSubskillRequestAlt {
  // The initializer is repeated because it covers one name at a time. An int has no null form, so
  // a position left alone is written as 0.
  std::int32_t s1 = 0, s2 = 0, s3 = 0, s4 = 0;
};
ENGINE_JSON_RECORD(SynthesizeSubskillRequestAlt, s1, s2, s3, s4)
struct SynthesizeSubskillRequestWcSkill {
  std::int32_t s1 = 0, s2 = 0, s3 = 0, s4 = 0;
};
ENGINE_JSON_RECORD(SynthesizeSubskillRequestWcSkill, s1, s2, s3, s4)
struct SynthesizeSubskillRequestWcAlt {
  // A unit's material needs two ids, hence an object per position. The optional keeps an unused
  // position apart from an object whose ids are both 0.
  std::optional<SynthesizeWildcardSpecFromUnit> s1, s2, s3, s4;  // null when the position has none
};
ENGINE_JSON_RECORD(SynthesizeSubskillRequestWcAlt, s1, s2, s3, s4)

struct SynthesizeSubskillRequestBody {
  std::int32_t recipe_id = 0;
  // The three groups run in parallel: s2 in alt, in wc_skill and in wc_alt all speak of the
  // recipe's second material. Filling one group from a shifted index would describe a different
  // material.
  SynthesizeSubskillRequestAlt alt;
  SynthesizeSubskillRequestWcSkill wc_skill;
  SynthesizeSubskillRequestWcAlt wc_alt;
};
ENGINE_JSON_RECORD(SynthesizeSubskillRequestBody, recipe_id, alt, wc_skill, wc_alt)
struct SynthesizeSubskillResponse200Data {
  std::int32_t recipe_id = 0;
  // Can be none even in a 200 answer, so test it before reading the result.
  std::optional<ResourceOrder> generated_resource;
};
ENGINE_JSON_RECORD(SynthesizeSubskillResponse200Data, recipe_id, generated_resource)
PAV_API_REJECTED_REASON(SynthesizeSubskill, ASSET_CAPACITY_OVERFLOW, NOT_ENOUGH_MATERIAL, INVALID_UNIT_CONDITION)

struct SubSkillPrizeProbability {
  std::int32_t id = 0;
  // Kept as text, so it appears with exactly the digits that were sent and no rounding through a
  // float.
  std::string p;  // the probability as the text to show
};
ENGINE_JSON_RECORD(SubSkillPrizeProbability, id, p)

struct GetSubSkillProbabilitiesRequestBody {
  std::int32_t category = 0;
  std::int32_t section = 0;
  std::int32_t quest_id = 0;
};
ENGINE_JSON_RECORD(GetSubSkillProbabilitiesRequestBody, category, section, quest_id)
struct GetSubSkillProbabilitiesResponse200Data {
  std::string table_id;
  std::optional<std::vector<SubSkillPrizeProbability>> prizes;
};
ENGINE_JSON_RECORD(GetSubSkillProbabilitiesResponse200Data, table_id, prizes)

struct ConfirmGrowCharaRequestBody {
  std::int32_t event_id = 0;
};
ENGINE_JSON_RECORD(ConfirmGrowCharaRequestBody, event_id)
struct ConfirmGrowCharaResponse200Data {
  // The two lists are optional independently of each other; having one says nothing about the
  // other.
  std::optional<std::vector<std::int32_t>> achieved_list;
  std::optional<std::vector<ResourceOrder>> alternative_list;
  std::int32_t sum_star_count = 0;
  std::int32_t last_id = 0;
};
ENGINE_JSON_RECORD(ConfirmGrowCharaResponse200Data, achieved_list, alternative_list, sum_star_count, last_id)
PAV_API_REJECTED_REASON(ConfirmGrowChara, INVALID_EVENT_ID, OUT_OF_SCHEDULE)

struct AppyedSealedCharaMod {
  std::int32_t type = 0;
  std::int32_t activated_no = 0;
  std::int32_t activation_cap_no = 0;
};
ENGINE_JSON_RECORD(AppyedSealedCharaMod, type, activated_no, activation_cap_no)

struct SelectSealedCharaMod {
  std::int32_t type = 0;
  // This is also the default, so an entry whose no was never set asks for its type to be cleared.
  std::int32_t no = 0;  // 0 clears the selection of the type
};
ENGINE_JSON_RECORD(SelectSealedCharaMod, type, no)

struct SealedCharaEventRecord {
  std::int32_t event_id = 0;
  std::int32_t acquired_pt = 0;
  std::optional<std::vector<AppyedSealedCharaMod>> mods;
  bool is_entered = false;
};
ENGINE_JSON_RECORD(SealedCharaEventRecord, event_id, acquired_pt, mods, is_entered)

struct ConfirmSealedCharaRequestBody {
  std::int32_t event_id = 0;
};
ENGINE_JSON_RECORD(ConfirmSealedCharaRequestBody, event_id)
struct ConfirmSealedCharaResponse200Data {
  std::int32_t income_pt = 0;
  std::optional<SealedCharaEventRecord> event_record;
};
ENGINE_JSON_RECORD(ConfirmSealedCharaResponse200Data, income_pt, event_record)
PAV_API_REJECTED_REASON(ConfirmSealedChara, INVALID_EVENT_ID, OUT_OF_SCHEDULE)

struct ModifySealedCharaRequestBody {
  std::int32_t event_id = 0;
  // One entry per change, for example {2, 0} to clear type 2 and {3, 1} to select number 1 of type
  // 3.
  std::vector<SelectSealedCharaMod> mods;
};
ENGINE_JSON_RECORD(ModifySealedCharaRequestBody, event_id, mods)
struct ModifySealedCharaResponse200Data {
  // The same record type as in the confirm answer, so one piece of code can take in the event
  // state from both.
  std::optional<SealedCharaEventRecord> event_record;
};
ENGINE_JSON_RECORD(ModifySealedCharaResponse200Data, event_record)
PAV_API_REJECTED_REASON(ModifySealedChara, INVALID_EVENT_ID, OUT_OF_SCHEDULE, NOT_ENOUGH_COST, DISPROP_MOD,
                        NOT_QUALIFIED_EVENT, NOT_QUALIFIED_TERMS_OF_MOD)

}  // namespace pav::api
