/*
 * Compares the requests for gear, skins, skills and the two character events with a table of path,
 * method, protocol number, token flag and answer statuses.
 */
#include "server/api/records/game/GearRecords.h"

#include "server/api/records/EndpointTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

// All ten are sent as Post. The skin list and the sub-skill probabilities only read, and list 200,
// 400 and 503; the other eight list 404 and 422 as well. A change to a request's path or statuses
// must be made in its row here too.
TEST(GearRecords, EachFamilyCarriesItsPathMethodProtocolTokenAndStatuses) {
  testing::ExpectEndpoints({
      PAV_TEST_ENDPOINT(EquipGear, "unit/gear/equip", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(GetSkinAll, "skin/all", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(EquipSkin, "unit/skin/equip", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(AttachSkill, "unit/skill/attach", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(DetachSkill, "unit/skill/detach", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(SynthesizeSubskill, "item/subskill/synthesize", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(GetSubSkillProbabilities, "quest/subskill_probabilities", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(ConfirmGrowChara, "event/grow_chara/confirm", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(ConfirmSealedChara, "event/sealed_chara/confirm", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(ModifySealedChara, "event/sealed_chara/modify", "Post", 2, true, {200, 400, 404, 422, 503}),
  });
}

}  // namespace
}  // namespace pav::api
