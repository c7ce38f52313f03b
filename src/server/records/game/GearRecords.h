#pragma once

// What a unit wears and carries: gear, skins, sub-skills and their synthesis, a quest's sub-skill
// prizes, and the two character events (growth and sealed character).
//
// The requests; the rows they send and read are in GearRows.h, which the holders of the rows
// include alone.

#include "server/records/ApiRequest.h"
#include "server/records/game/GearRows.h"

namespace pav::api {

PAV_API_FAMILY(EquipGear, "unit/gear/equip", "Post", "aes", 1, void, 200, 400, 404, 422, 503)
PAV_API_FAMILY(GetSkinAll, "skin/all", "Post", "aes", 1, GetSkinAllResponse200Data, 200, 400, 503)
PAV_API_FAMILY(EquipSkin, "unit/skin/equip", "Post", "aes", 1, EquipSkinResponse200Data, 200, 400, 404, 422, 503)
PAV_API_FAMILY(AttachSkill, "unit/skill/attach", "Post", "aes", 1, void, 200, 400, 404, 422, 503)
PAV_API_FAMILY(DetachSkill, "unit/skill/detach", "Post", "aes", 1, void, 200, 400, 404, 422, 503)
PAV_API_FAMILY(SynthesizeSubskill, "item/subskill/synthesize", "Post", "aes", 1, SynthesizeSubskillResponse200Data, 200, 400,
               404, 422, 503)
PAV_API_FAMILY(GetSubSkillProbabilities, "quest/subskill_probabilities", "Post", "aes", 1,
               GetSubSkillProbabilitiesResponse200Data, 200, 400, 503)
PAV_API_FAMILY(ConfirmGrowChara, "event/grow_chara/confirm", "Post", "aes", 1, ConfirmGrowCharaResponse200Data, 200, 400,
               404, 422, 503)
PAV_API_FAMILY(ConfirmSealedChara, "event/sealed_chara/confirm", "Post", "aes", 1, ConfirmSealedCharaResponse200Data, 200,
               400, 404, 422, 503)
PAV_API_FAMILY(ModifySealedChara, "event/sealed_chara/modify", "Post", "aes", 1, ModifySealedCharaResponse200Data, 200, 400,
               404, 422, 503)

}  // namespace pav::api
