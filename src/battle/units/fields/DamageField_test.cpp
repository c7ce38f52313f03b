/*
 * Checks when a damage field strikes, how strong the strike is and when the field ends. Fields are
 * made through the real loader and ticked by DamageFieldManager, while strikes are seen as growth
 * of the DamageCalcManager queue. Nothing here resolves that queue, so the enemies lose no life
 * and queued hits stay until a test or TearDown clears them.
 */
#include "battle/units/fields/DamageField.h"

#include <gtest/gtest.h>

#include "battle/stage/grid/GridTestSupport.h"
#include "battle/units/fields/DamageFieldManager.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/hits/DamageCalculater.h"
#include "battle/units/hits/HitTestSupport.h"

namespace {

using hit_test::MakeUnit;

class DamageFieldTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.loaded); }
  // Both managers are singletons and the candidate list is shared as well, so leftovers would be
  // ticked or struck in the next test.
  void TearDown() override {
    DamageFieldManager::Instance()->Clear();
    DamageCalcManager::Instance()->Clear();
    grid_test::ClearCandidates();
  }
  static cDamageFieldData Row(int duration, int activeTime = -1) {
    cDamageFieldData row;
    row.damageFieldId = 3;
    row.damageDuration = duration;
    row.activeTime = activeTime;
    row.shape = eRangeShape::Circle;
    row.attackRange = 100;
    row.hitType = static_cast<int>(eDamageCalcType::Physical);
    return row;
  }
  // The power of 10 is what a strike carries unless the field works by share of maximum life.
  engine::Ref<DamageField> Field(const cDamageFieldData& row, BattleObject* attacker, bool outlives = true) {
    DamageCalculater hit(attacker, nullptr, nullptr, true);
    hit.SetPower(10);
    auto field = DamageFieldResourceLoader::CreateDamageField(row, hit, eBattleObjectType::Player, outlives);
    field->AfterSetup({0.f, 0.f, 0.f});
    DamageFieldManager::Instance()->AddDamageField(field);
    return field;
  }
  // An enemy of life 1000 at x.
  static engine::Ref<::Enemy> Enemy(float x) { return grid_test::Foe({x, 0.f, 0.f}); }
  // Ticks on which the manager queued a strike, over the given run.
  std::vector<int> StrikeTicks(int ticks, const std::function<void(int)>& before = nullptr) {
    // Ticks are numbered from 1 within this run, not from the field's creation. Two strikes on one
    // tick still give one entry, because the queue length is just compared before and after.
    std::vector<int> struck;
    for (int t = 1; t <= ticks; ++t) {
      if (before) before(t);
      const int queued = DamageCalcManager::Instance()->Count();
      DamageFieldManager::Instance()->Action();
      if (DamageCalcManager::Instance()->Count() > queued) struck.push_back(t);
    }
    return struck;
  }

  hit_test::HitWorld h;
};

TEST_F(DamageFieldTest, StrikesEveryDurationWhileTheObjectStaysAndForgetsOnLeaving) {
  auto enemy = Enemy(0.f);
  Field(Row(30), nullptr);
  EXPECT_EQ(StrikeTicks(60), (std::vector<int>{31}));
  DamageCalcManager::Instance()->Clear();
  // Entered on tick 1 above; now step out at +45 and back at +50.
  auto field2 = Row(30);
  DamageFieldManager::Instance()->Clear();
  Field(field2, nullptr);
  // The first strike falls on tick 31. The enemy is away for ticks 46 to 50 and starts again from
  // 0 on tick 51, so the next strike is 51 + 30 = 81 instead of 61.
  const auto ticks = StrikeTicks(100, [&](int t) {
    if (t == 46) enemy->SetPosition({10.f, 0.f, 0.f}, false);
    if (t == 51) enemy->SetPosition({0.f, 0.f, 0.f}, false);
  });
  EXPECT_EQ(ticks, (std::vector<int>{31, 81}));
}

TEST_F(DamageFieldTest, DurationZeroStrikesEveryTick) {
  Enemy(0.f);
  Field(Row(0), nullptr);
  EXPECT_EQ(StrikeTicks(3), (std::vector<int>{1, 2, 3}));
}

TEST_F(DamageFieldTest, AFieldWithoutAttackerStrikesAShareOfMaxLife) {
  auto enemy = Enemy(0.f);
  auto row = Row(0);
  row.damageRate = 20;
  auto field = Field(row, nullptr);
  EXPECT_TRUE(field->IsDamageMaxHpRate());
  DamageFieldManager::Instance()->Action();
  const auto& queued = DamageCalcManager::Instance()->AssaultDataList();
  ASSERT_EQ(queued.size(), 1u);
  // 1000 * 20 / 100 = 200 replaces the preset power of 10.
  EXPECT_EQ(queued[0]->Power(), 200);
  EXPECT_EQ(queued[0]->Blocker(), enemy.get());
}

TEST_F(DamageFieldTest, AShapelessFieldStrikesNothing) {
  Enemy(0.f);
  auto row = Row(0);
  row.shape = eRangeShape::None;
  auto field = Field(row, nullptr);
  EXPECT_EQ(field->Range(), nullptr);
  EXPECT_TRUE(StrikeTicks(5).empty());
}

TEST_F(DamageFieldTest, EndsOnItsTimeAndIsDroppedAfterwards) {
  Enemy(0.f);
  auto field = Field(Row(100, 3), nullptr);
  EXPECT_EQ(field->gameObject()->name(), "DamageField3");
  for (int t = 0; t < 3; ++t) DamageFieldManager::Instance()->Action();
  EXPECT_EQ(field->GetState(), DamageField::State::Lost);
  // The field has no look to fade, so one more tick is enough to empty both lists.
  DamageFieldManager::Instance()->Action();
  EXPECT_TRUE(DamageFieldManager::Instance()->DamageFields().empty());
  EXPECT_TRUE(DamageFieldManager::Instance()->LostDamageFields().empty());
}

TEST_F(DamageFieldTest, APausedFieldNeitherAgesNorStrikes) {
  Enemy(0.f);
  auto field = Field(Row(2), nullptr);
  DamageFieldManager::Instance()->Action();
  DamageFieldManager::Instance()->SetStopDamageField(true);
  EXPECT_TRUE(StrikeTicks(5).empty());
  EXPECT_EQ(field->ElapsedTime(), 1);
  DamageFieldManager::Instance()->SetStopDamageField(false);
  // The count was 0 before the pause; it reaches 1 and then the duration of 2 on the second tick
  // after it.
  EXPECT_EQ(StrikeTicks(2), (std::vector<int>{2}));
}

}  // namespace
