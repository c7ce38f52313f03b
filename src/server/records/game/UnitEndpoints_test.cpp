#include "server/records/game/UnitEndpoints.h"

#include "engine/testing/World.h"
#include "server/records/RecordTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

using engine::net::HttpMethod;
using testing::AnswerAs;
using testing::WireCase;

class UnitWire : public ::testing::TestWithParam<WireCase> {
  engine::testing::World world_;
};

TEST_P(UnitWire, LeavesTheClientAsTheServerExpects) { testing::ExpectWire(GetParam()); }

const std::vector<std::int32_t> kCommon{200, 400, 503};
const std::vector<std::int32_t> kGrowth{200, 400, 404, 422, 503};
const std::vector<std::int32_t> kNotFound{200, 400, 404, 503};

INSTANTIATE_TEST_SUITE_P(
    Unit, UnitWire,
    ::testing::Values(
        WireCase{"All", [] { return std::make_shared<PavGetUnitAllRequest>(); }, "unit/all", HttpMethod::Post, kCommon,
                 R"({"_z0":0})"},
        WireCase{"OneKeepsTheTrailingSlash", [] { return std::make_shared<PavGetUnitRequest>(12); }, "unit/",
                 HttpMethod::Post, kCommon, R"({"instance_id":12})"},
        WireCase{"LevelUpWithoutWalletMaterials",
                 [] { return std::make_shared<PavEnhanceUnitRequest>(12, std::vector<ResourceOrder>{}); },
                 "unit/enhancement", HttpMethod::Post, kGrowth, R"({"instance_id":12,"materials":[]})"},
        WireCase{"ClassChange", [] { return std::make_shared<PavUpgradeUnitRequest>(12); }, "unit/upgrade", HttpMethod::Post,
                 kGrowth, R"({"instance_id":12})"},
        WireCase{"AwakeningResetSendsAnEmptyArray",
                 [] { return std::make_shared<PavAwakeningUnitRequest>(12, std::vector<std::int32_t>{}); }, "unit/awakening",
                 HttpMethod::Post, kGrowth, R"({"instance_id":12,"skills":[]})"},
        WireCase{"AwakeningPoints", [] { return std::make_shared<PavExchangeUnitAwakingPtRequest>(5, 12); },
                 "sales/exchange/unit_awaking_pt", HttpMethod::Post, kGrowth, R"({"shop_id":5,"instance_id":12})"},
        WireCase{"ExSkillLevel", [] { return std::make_shared<PavEnhanceUnitExSkillRequest>(12, 1); },
                 "unit/enhancement/exskill", HttpMethod::Post, kGrowth, R"({"instance_id":12,"slot_no":1})"},
        WireCase{"ExSkillEquip", [] { return std::make_shared<PavEquipExSkillRequest>(12, 2, "rental"); },
                 "unit/exskill/equip", HttpMethod::Post, kGrowth, R"({"instance_id":12,"slot_no":2,"mode":"rental"})"},
        WireCase{"UniqueWeaponMadeSendsNullItems",
                 [] { return std::make_shared<PavEnhanceUniqueWeaponRequest>(12, std::nullopt); },
                 "unit/enhancement/uniqueWeapon", HttpMethod::Post, kGrowth, R"({"instance_id":12,"items":null})"},
        WireCase{"UniqueWeaponReinforced",
                 [] {
                   return std::make_shared<PavEnhanceUniqueWeaponRequest>(12, std::vector<EnhanceItemOrderForUqw>{{3, 2}});
                 },
                 "unit/enhancement/uniqueWeapon", HttpMethod::Post, kGrowth,
                 R"({"instance_id":12,"items":[{"id":3,"quantity":2}]})"},
        WireCase{
            "ProtectIsPut",
            [] {
              return std::make_shared<PavProtectUnitRequest>(std::vector<std::int32_t>{}, std::vector<std::int32_t>{12});
            },
            "unit/protection", HttpMethod::Put, kNotFound, R"({"protect_instance_ids":[],"unprotect_instance_ids":[12]})"},
        WireCase{"Discard",
                 [] {
                   return std::make_shared<PavDiscardUnitRequest>(std::vector<std::int32_t>{1, 2});
                 },
                 "unit/discard", HttpMethod::Post, kNotFound, R"({"instance_ids":[1,2]})"}));

TEST(UnitEnumerations, ModeAndReasonsMapExactly) {
  PavEquipExSkillRequest equip(1, 1, "primary");
  EXPECT_EQ(equip.ModeIs(), 1);
  equip.mode = "Primary";
  EXPECT_EQ(equip.ModeIs(), 0);
  AwakeningUnitResponse422Data reason;
  reason.rejected_reason = "ALREADY_EMPTY_SLOT";
  EXPECT_EQ(reason.RejectedReasonIs(), 6);
  reason.rejected_reason = "unknown";
  EXPECT_EQ(reason.RejectedReasonIs(), 0);
}

TEST(UnitAnswers, FailedWeaponAttemptIsAnAnswerNotAnError) {
  engine::testing::World world;
  auto request = std::make_shared<PavEnhanceUniqueWeaponRequest>(12, std::vector<EnhanceItemOrderForUqw>{{1, 1}});
  auto r = AnswerAs<EnhanceUniqueWeaponResponse200>(
      request, 200,
      R"({"status":{"code":0,"message":""},"sync":{"unit":[{"scope":"player@x","data":[{"instance_id":12,"card_id":3}]}]},
          "data":{"unit":{"instance_id":12,"card_id":3,"uqw_lv":2},"enhance_status":false}})");
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(r->data->enhance_status);
  EXPECT_EQ(r->data->unit.uqw_lv, 2);
  ASSERT_NE(r->SyncData(), nullptr);
  EXPECT_EQ(r->SyncData()->unit->at(0).data->at(0).instance_id, 12);
}

TEST(UnitAnswers, DiscardReturnsAndDatalessEquipAnswer) {
  engine::testing::World world;
  auto discard = AnswerAs<DiscardUnitResponse200>(
      std::make_shared<PavDiscardUnitRequest>(std::vector<std::int32_t>{1}), 200,
      R"({"status":{"code":0,"message":""},"data":{"returns":{"received":[{"rid":"item.m","val":3}],"to_inbox":null}}})");
  ASSERT_NE(discard, nullptr);
  EXPECT_EQ(discard->data->returns.received.at(0).val, 3);
  EXPECT_TRUE(discard->data->returns.to_inbox.empty());
  auto equip = AnswerAs<EquipExSkillResponse200>(std::make_shared<PavEquipExSkillRequest>(1, 1, "primary"), 200,
                                                 R"({"status":{"code":0,"message":"ok"}})");
  ASSERT_NE(equip, nullptr);
  EXPECT_EQ(equip->ApiStatus()->message, "ok");
}

}  // namespace
}  // namespace pav::api
