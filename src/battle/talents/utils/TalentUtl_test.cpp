/*
 * Checks the index collectors and the talent builder on small hand-made talents. WithParams puts
 * the numbers to be collected into a talent's parameters, and the three selectors below read them
 * back as a single value or as a whole array. Each test holds a World while its talents exist.
 */
#include "battle/talents/utils/TalentUtl.h"

#include <gtest/gtest.h>

#include "battle/talents/TalentsTestSupport.h"
#include "engine/testing/World.h"

namespace {

using TalentDefine::TriggerTiming;

std::shared_ptr<Talent> WithParams(std::vector<int> first, std::vector<int> second = {}) {
  cAbilityTalent row;
  row.talentId = 1128;
  row.AddParam(std::move(first));
  row.AddParam(std::move(second));
  return std::make_shared<Talent>(row);
}

const TalentUtl::IndexSelector kFirst = [](const Talent& t) { return t.GetParam(0); };
const TalentUtl::IndexesSelector kFirstSet = [](const Talent& t) {
  return t.GetTalentData()->GetTalentAction()->Params()[0].num;
};
const TalentUtl::IndexesSelector kSecondSet = [](const Talent& t) {
  return t.GetTalentData()->GetTalentAction()->Params()[1].num;
};

TEST(TalentUtlTest, SingleIndexesKeepOrderAndDuplicates) {
  engine::testing::World world;
  const TalentUtl::TalentList talents{WithParams({4}), WithParams({-1}), WithParams({0}), WithParams({4}), WithParams({2})};
  // From 4, -1, 0, 4, 2 the values -1 and 0 fall out and both 4s stay.
  EXPECT_EQ(TalentUtl::GetExtraIndexes(talents, kFirst), (std::vector<int>{4, 4, 2}));
  EXPECT_TRUE(TalentUtl::GetExtraIndexes(TalentUtl::TalentList{}, kFirst).empty());
}

TEST(TalentUtlTest, IndexArraysAreJoinedWithoutDuplicates) {
  engine::testing::World world;
  const TalentUtl::TalentList talents{WithParams({5, 3, 0}, {9}), WithParams({3, -2, 7}, {5})};
  const TalentUtl::TalentList second{WithParams({8}, {3, 11})};
  EXPECT_EQ(TalentUtl::GetExtraIndexes(talents, kFirstSet), (std::vector<int>{5, 3, 7}));
  // The first selector gives 5, 3, 7 over talents and the second adds only 9, since 5 is already
  // held. The second list then adds 8, and 11 after its repeated 3 is skipped.
  EXPECT_EQ(TalentUtl::GetExtraIndexes(talents, &second, kFirstSet, kSecondSet), (std::vector<int>{5, 3, 7, 9, 8, 11}));
  EXPECT_EQ(TalentUtl::GetExtraIndexes(talents, nullptr, kFirstSet, kSecondSet), (std::vector<int>{5, 3, 7, 9}));
  // kFirst reads one value per talent, so 7, the third number of its array, is missing here.
  EXPECT_EQ(TalentUtl::GetExtraIndexes(talents, &second, kFirst, kSecondSet), (std::vector<int>{5, 3, 9, 8, 11}));

  std::vector<int> set{7};
  TalentUtl::AddExtraIndexes(&set, second, kSecondSet);
  // Values already in the set stay in front and the new ones are appended.
  EXPECT_EQ(set, (std::vector<int>{7, 3, 11}));
  TalentUtl::AddExtraIndexes(nullptr, second, kSecondSet);  // no set: nothing to do
}

TEST(TalentUtlTest, SelectorsReadTheTalentData) {
  engine::testing::World world;
  const TalentUtl::TalentList talents{WithParams({1}), Talent::Create(1130, TriggerTiming::Passive, {3})};
  // Neither a not-built action nor a rejected row asks for resources.
  EXPECT_TRUE(TalentUtl::GetExtraIndexes(talents, TalentUtl::Selector(&TalentData::ExtraEffectIndex)).empty());
  EXPECT_TRUE(TalentUtl::GetExtraIndexes(talents, TalentUtl::Selector(&TalentData::ExtraEnemyIndexes)).empty());
}

TEST(TalentUtlTest, ExtraTalentsAreBuiltWithTheRate) {
  engine::testing::World world;
  cAbilityTalent row;
  row.talentId = 1128;
  row.param = {{{100}}};
  row.maxParam = {{{200}}};
  const std::vector<cAbilityTalent> extras{row, row};
  const auto talents = TalentUtl::GetExtraTalents(&extras, 0.5f);
  ASSERT_EQ(talents.size(), 2u);
  // Equal rows still give separate talent objects.
  EXPECT_NE(talents[0], talents[1]);
  // Rate 0.5 lands halfway between param 100 and maxParam 200.
  EXPECT_EQ(talents[0]->GetParam(0), 150);
  EXPECT_TRUE(TalentUtl::GetExtraTalents(nullptr, 1.f).empty());
}

}  // namespace
