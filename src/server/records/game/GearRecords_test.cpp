/*
 * Checks the gear, skin, skill and character event requests from declaration to answer. The first
 * test compares the endpoint data of each family, the GearWire cases compare the path, method,
 * statuses and body of built requests, and the last test reads three answers back into their
 * records. The expected values are written out here and not taken from the declarations, so a
 * change to a family or a row has to be made in both places to pass.
 */
#include "server/records/game/GearRecords.h"

#include "engine/testing/World.h"
#include "server/records/EndpointTestSupport.h"
#include "server/records/RecordTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

// Only the two reading requests, GetSkinAll and GetSubSkillProbabilities, have the short status
// list. The other eight can also be answered with 404 or 422.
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

using engine::net::HttpMethod;
using testing::AnswerAs;
using testing::WireCase;

class GearWire : public ::testing::TestWithParam<WireCase> {
  // The test body never names it; it is a member so that it is set up before each case and taken
  // down after it.
  engine::testing::World world_;
};

TEST_P(GearWire, LeavesTheClientAsTheServerExpects) { testing::ExpectWire(GetParam()); }

const std::vector<std::int32_t> kCommon{200, 400, 503};
// For the requests that change or confirm something; kCommon is for the two that only read.
const std::vector<std::int32_t> kChange{200, 400, 404, 422, 503};

// The constructor arguments follow the field order of the body, so swapped arguments of the same
// type would compile. The cases therefore use different numbers within one request, such as 3, 12
// and 301 in PrizeTable, where a swap shows up in the text.
INSTANTIATE_TEST_SUITE_P(
    Gear, GearWire,
    ::testing::Values(
        WireCase{"EquipOneSlot",
                 [] {
                   // Only the slot to change is listed: one pair {"B", 700} becomes a list with
                   // one object, and the other slots are not mentioned.
                   return std::make_shared<PavEquipGearRequest>(31, std::vector<GearSlot>{{"B", 700}});
                 },
                 "unit/gear/equip", HttpMethod::Post, kChange, R"({"instance_id":31,"equip":[{"slot":"B","id":700}]})"},
        WireCase{"Skins", [] { return std::make_shared<PavGetSkinAllRequest>(); }, "skin/all", HttpMethod::Post, kCommon,
                 R"({"_z0":0})"},
        WireCase{"WearSkin", [] { return std::make_shared<PavEquipSkinRequest>(31, 2); }, "unit/skin/equip",
                 HttpMethod::Post, kChange, R"({"instance_id":31,"skin_no":2})"},
        WireCase{"AttachToTheFirstSlot",
                 [] { return std::make_shared<PavAttachSkillRequest>(31, 1, "skill.attachable.12"); }, "unit/skill/attach",
                 HttpMethod::Post, kChange, R"({"instance_id":31,"slot_no":1,"skill_id":"skill.attachable.12"})"},
        WireCase{"Detach", [] { return std::make_shared<PavDetachSkillRequest>(31, 4); }, "unit/skill/detach",
                 HttpMethod::Post, kChange, R"({"instance_id":31,"slot_no":4})"},
        WireCase{"SynthesizeTwoMaterials",
                 [] {
                   // Two materials in four positions: 44 is in s1 of alt, and skill 12 of unit 45
                   // is in s2 of wc_alt. Unused positions are still written, as 0 in alt and
                   // wc_skill but as null in wc_alt, whose entries are optional objects. The
                   // expected body is two raw strings that the compiler joins into one.
                   return std::make_shared<PavSynthesizeSubskillRequest>(
                       9, SynthesizeSubskillRequestAlt{44, 0, 0, 0}, SynthesizeSubskillRequestWcSkill{0, 0, 0, 0},
                       SynthesizeSubskillRequestWcAlt{std::nullopt, SynthesizeWildcardSpecFromUnit{45, 12}, std::nullopt,
                                                      std::nullopt});
                 },
                 "item/subskill/synthesize", HttpMethod::Post, kChange,
                 R"({"recipe_id":9,"alt":{"s1":44,"s2":0,"s3":0,"s4":0},"wc_skill":{"s1":0,"s2":0,"s3":0,"s4":0},)"
                 R"("wc_alt":{"s1":null,"s2":{"instance_id":45,"skill_id":12},"s3":null,"s4":null}})"},
        WireCase{"PrizeTable", [] { return std::make_shared<PavGetSubSkillProbabilitiesRequest>(3, 12, 301); },
                 "quest/subskill_probabilities", HttpMethod::Post, kCommon, R"({"category":3,"section":12,"quest_id":301})"},
        WireCase{"GrowChara", [] { return std::make_shared<PavConfirmGrowCharaRequest>(80); }, "event/grow_chara/confirm",
                 HttpMethod::Post, kChange, R"({"event_id":80})"},
        WireCase{"SealedChara", [] { return std::make_shared<PavConfirmSealedCharaRequest>(81); },
                 "event/sealed_chara/confirm", HttpMethod::Post, kChange, R"({"event_id":81})"},
        WireCase{
            "ModifyClearsOneType",
            [] {
              // The second entry has no 0, and the expected body keeps it: a zero is sent like any
              // other number and not dropped.
              return std::make_shared<PavModifySealedCharaRequest>(81, std::vector<SelectSealedCharaMod>{{1, 3}, {2, 0}});
            },
            "event/sealed_chara/modify", HttpMethod::Post, kChange,
            R"({"event_id":81,"mods":[{"type":1,"no":3},{"type":2,"no":0}]})"}));

// Covers three shapes of answer: one without data, one with a nested record, and one whose lists
// are null or empty.
TEST(GearAnswers, DatalessEquipAndSealedCharaState) {
  engine::testing::World world;
  // EquipGear is declared with void as its data type, so an answer without a "data" key has to be
  // read as a success.
  auto equip = AnswerAs<EquipGearResponse200>(std::make_shared<PavEquipGearRequest>(31, std::vector<GearSlot>{{"A", 1}}),
                                              200, R"({"status":{"code":0,"message":""},"timesync":1700000000})");
  ASSERT_NE(equip, nullptr);
  // The time comes from "timesync", which stands beside "status" and so is there even without
  // data.
  EXPECT_EQ(equip->SyncTime(), 1700000000);

  auto sealed = AnswerAs<ModifySealedCharaResponse200>(
      std::make_shared<PavModifySealedCharaRequest>(81, std::vector<SelectSealedCharaMod>{{1, 3}}), 200,
      R"({"status":{"code":0,"message":""},"data":{"event_record":{"event_id":81,"acquired_pt":500,
          "mods":[{"type":1,"activated_no":3,"activation_cap_no":5}],"is_entered":true}}})");
  ASSERT_NE(sealed, nullptr);
  // A reference into the answer, valid because sealed keeps the answer alive to the end of the
  // test.
  const auto& record = sealed->data->event_record;
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->acquired_pt, 500);
  // The cap 5 differs from the activated number 3 in the same entry, so reading the wrong key
  // would fail here.
  EXPECT_EQ(record->mods->at(0).activation_cap_no, 5);

  auto grow = AnswerAs<ConfirmGrowCharaResponse200>(
      std::make_shared<PavConfirmGrowCharaRequest>(80), 200,
      R"({"status":{"code":0,"message":""},"data":{"achieved_list":null,"alternative_list":[],"sum_star_count":9,"last_id":4}})");
  ASSERT_NE(grow, nullptr);
  // A null list has no value, while the [] of alternative_list has one that is empty; the record
  // keeps the difference.
  EXPECT_FALSE(grow->data->achieved_list.has_value());
  EXPECT_TRUE(grow->data->alternative_list->empty());
}

}  // namespace
}  // namespace pav::api
