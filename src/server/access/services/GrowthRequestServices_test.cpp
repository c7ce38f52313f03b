/*
 * Checks which record each growth service copies from its answer, and that nothing is copied from
 * an answer with another status. Answers are built from JSON text with Answer and Ok, and Probe
 * gives access to the protected step and the holder. Services without an override are not
 * exercised here.
 */
#include "server/access/services/GrowthRequestServices.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "server/access/services/ServiceTestSupport.h"

namespace {

using services_test::Answer;
using services_test::Ok;
using services_test::Probe;

// Shared by several answers. The expected values follow from it: instance_id 41 becomes invId,
// card_id 1203 becomes cardId and t_exp 900 becomes totalExp.
constexpr const char* kUnit = R"({"instance_id":41,"card_id":1203,"t_exp":900,"gear_set":{"A":0,"B":0,"C":0,"D":0}})";

struct GrowthServicesTest : ::testing::Test {
  engine::testing::World world;
};

TEST_F(GrowthServicesTest, UnitCopiesComeFromTheAnswersUnit) {
  Probe<ReinforceUnitRequestService> levelUp;
  auto a = Answer<pav::api::EnhanceUnitResponse200>(
      Ok(std::string(R"({"unit":)") + kUnit + R"(,"cost":{"rid":"wallet.gold","val":5}})"));
  levelUp.CreateResponseData(&a);
  // ASSERT instead of EXPECT, since the lines below dereference the pointer and must not run when
  // it is null.
  ASSERT_TRUE(levelUp.Holder().enforceUnit);
  EXPECT_EQ(levelUp.Holder().enforceUnit->invId, 41);
  EXPECT_EQ(levelUp.Holder().enforceUnit->cardId, 1203);
  EXPECT_EQ(levelUp.Holder().enforceUnit->totalExp, 900);
  EXPECT_FALSE(levelUp.Holder().units) << "the copy is not the sync block's unit list";

  Probe<ClassChangeRequestService> classChange;
  auto b = Answer<pav::api::UpgradeUnitResponse200>(Ok(std::string(R"({"unit":)") + kUnit + "}"));
  classChange.CreateResponseData(&b);
  ASSERT_TRUE(classChange.Holder().rankUpUnit);
  EXPECT_EQ(classChange.Holder().rankUpUnit->invId, 41);

  Probe<ReinforceUnitExSkillRequestService> exSkill;
  auto c = Answer<pav::api::EnhanceUnitExSkillResponse200>(Ok(std::string(R"({"unit":)") + kUnit + "}"));
  exSkill.CreateResponseData(&c);
  ASSERT_TRUE(exSkill.Holder().enforceUnit);
  EXPECT_EQ(exSkill.Holder().enforceUnit->cardId, 1203);
}

TEST_F(GrowthServicesTest, UniqueWeaponCopiesItsStatusBothWays) {
  // Running both values shows that the status is really copied; with one value alone, a default
  // that happened to match would pass.
  for (bool status : {true, false}) {
    Probe<ReinforceUniqueWeaponRequestService> service;
    auto a = Answer<pav::api::EnhanceUniqueWeaponResponse200>(
        Ok(std::string(R"({"unit":)") + kUnit + R"(,"enhance_status":)" + (status ? "true" : "false") + "}"));
    service.CreateResponseData(&a);
    ASSERT_TRUE(service.Holder().enforceUnit);
    EXPECT_EQ(service.Holder().reinforceStatus, status);
  }
}

// The two answers name their record differently, boms and bom, yet both must reach enforceBom. The
// card ids 90 and 91 keep the cases apart.
TEST_F(GrowthServicesTest, BomCopiesReadThePluralAndTheSingularMember) {
  Probe<ReinforceBomExRequestService> ex;
  auto a = Answer<pav::api::EnhanceBomResponse200>(Ok(R"({"boms":{"instance_id":7,"card_id":90,"exskill_lv":3}})"));
  ex.CreateResponseData(&a);
  ASSERT_TRUE(ex.Holder().enforceBom);
  EXPECT_EQ(ex.Holder().enforceBom->cardId, 90);

  Probe<EnhanceBomPassiveSkillRequestServices> passive;
  auto b = Answer<pav::api::EnhanceBomPassiveSkillResponse200>(Ok(R"({"bom":{"instance_id":8,"card_id":91}})"));
  passive.CreateResponseData(&b);
  ASSERT_TRUE(passive.Holder().enforceBom);
  EXPECT_EQ(passive.Holder().enforceBom->cardId, 91);
}

TEST_F(GrowthServicesTest, ACopyAnswerWithoutItsRecordIsRefused) {
  Probe<ReinforceBomExRequestService> noBom;
  // Here data exists but is empty, so the missing member has to be noticed.
  auto a = Answer<pav::api::EnhanceBomResponse200>(Ok("{}"));
  EXPECT_THROW(noBom.CreateResponseData(&a), std::runtime_error);
  Probe<ReinforceUnitRequestService> noData;
  // This text is written without Ok because the envelope itself must lack data, one level above
  // the case before.
  auto b = Answer<pav::api::EnhanceUnitResponse200>(R"({"status":{"code":0}})");
  EXPECT_THROW(noData.CreateResponseData(&b), std::runtime_error);
  Probe<YieldFarmingResourcesRequestService> noRewards;
  auto c = Answer<pav::api::YieldFarmingResourcesResponse200>(Ok("{}"));
  EXPECT_THROW(noRewards.CreateResponseData(&c), std::runtime_error);
}

TEST_F(GrowthServicesTest, RanchRewardsListOnlyTheTopLevelResultsInOrder) {
  struct Case {
    const char* rewards;
    std::vector<std::string> rids;
  };
  // The first case shows that an empty list is accepted, unlike a missing one. In the second,
  // item.x hangs under wallet.gold as a derived reward and must not appear, which leaves two rids
  // in the order received.
  const Case cases[] = {
      {"[]", {}},
      {R"([{"rid":"wallet.gold","val":30,"inbox":0,"derived":[{"rid":"item.x","val":1}]},{"rid":"item.meat","val":2,"inbox":1}])",
       {"wallet.gold", "item.meat"}},
  };
  for (const Case& c : cases) {
    Probe<YieldFarmingResourcesRequestService> service;
    auto a = Answer<pav::api::YieldFarmingResourcesResponse200>(Ok(std::string(R"({"rewards":)") + c.rewards + "}"));
    service.CreateResponseData(&a);
    std::vector<std::string> rids;
    for (const auto& item : service.Holder().rewards) rids.push_back(item.rid);
    EXPECT_EQ(rids, c.rids) << c.rewards;
  }
  // The loop compares rids only; this part checks that the amount and the inbox mark are carried
  // over too.
  Probe<YieldFarmingResourcesRequestService> service;
  auto a = Answer<pav::api::YieldFarmingResourcesResponse200>(Ok(R"({"rewards":[{"rid":"item.meat","val":2,"inbox":1}]})"));
  service.CreateResponseData(&a);
  ASSERT_EQ(service.Holder().rewards.size(), 1u);
  EXPECT_EQ(service.Holder().rewards[0].count, 2);
  EXPECT_EQ(service.Holder().rewards[0].inbox, 1);
}

TEST_F(GrowthServicesTest, AnotherStatusLeavesTheCopyUnset) {
  Probe<ReinforceUnitRequestService> service;
  // A status type that belongs to this endpoint and the general 400 answer below are both passed
  // over without a throw.
  pav::api::EnhanceUnitResponse422 refused;
  service.CreateResponseData(&refused);
  EXPECT_FALSE(service.Holder().enforceUnit);
  Probe<YieldFarmingResourcesRequestService> ranch;
  pav::api::ApiResponse400 error;
  ranch.CreateResponseData(&error);
  EXPECT_TRUE(ranch.Holder().rewards.empty());
}

}  // namespace
