/*
 * Checks the weapon index, the bonuses of a carried weapon and the sub-skill lookups against small
 * tables built by hand. The fixture refills the UniqueWeaponDataBase singleton before each of its
 * tests, and its World lets them look for logged errors. The sub-skill test uses neither and works
 * on its own records.
 */
#include "masterdata/event/training/UniqueWeaponDataBase.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "masterdata/event/training/cSubSkillPrizeTable.h"
#include "masterdata/event/training/cSubSkillRecipeTable.h"

namespace {

cUniqueWeaponData Weapon(int uw, int card, int level, int life) {
  cUniqueWeaponData w;
  w.uw_id = uw;
  w.card_id = card;
  w.level = level;
  w.life = life;
  w.power = 1;
  return w;
}

class UniqueWeaponTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto weapons = std::make_shared<cUniqueWeaponTable>();
    // Card 10 has level 1 and two rows of level 2 (weapons 2 and 4), with card 20 in between.
    // Building the index therefore logs one repeat and yields the card order 10, 20.
    weapons->table = {Weapon(1, 10, 1, 5), Weapon(3, 20, 1, 7), Weapon(2, 10, 2, 9), Weapon(4, 10, 2, 99)};
    auto items = std::make_shared<cUniqueWeaponReinforceItemTable>();
    // The innermost braces fill the base record, giving the item id 1.
    items->table = {{{1}, "item.hammer", 20}};
    UniqueWeaponDataBase::Instance()->SetTables(weapons, items);
  }
  // As a member it exists before SetUp runs, so the error logged while the index is built can be
  // found later.
  engine::testing::World world;
};

TEST_F(UniqueWeaponTest, LevelsByCard) {
  const auto& db = UniqueWeaponDataBase::Instance();
  EXPECT_EQ(db->GetDataByCardId(10, 0), db->GetDataByCardId(10, 1));
  EXPECT_EQ(db->GetDataByCardId(10, 2)->uw_id, 2);  // a repeated level keeps the first row
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "repeats level 2"));
  // Level 2 is the highest of card 10, so the search for level 3 finds nothing.
  EXPECT_EQ(db->GetNextLevelData(db->GetDataByCardId(10, 2)), nullptr);
  EXPECT_EQ(db->GetNextLevelData(nullptr), nullptr);
  EXPECT_EQ(db->GetDataByCardId(99, 1), nullptr);
  EXPECT_EQ(db->GetDictData(10)->MaxLevel, 2);
  EXPECT_EQ(db->EnumerateCardIds(), (std::vector<int>{10, 20}));
  EXPECT_EQ(db->GetData(3)->card_id, 20);
  EXPECT_EQ(db->GetAllReinforceItemData().size(), 1u);
}

TEST_F(UniqueWeaponTest, CarriedWeaponAddsItsBonusesOnlyWhenOwned) {
  const auto& db = UniqueWeaponDataBase::Instance();
  const UniqueWeaponData first(*db->GetDataByCardId(10, 1), true);
  // Weapon 1 is level 1 of card 10; level 2 belongs to weapon 2, as the repeated row of weapon 4
  // was dropped.
  EXPECT_EQ(first.NextId, 2);
  EXPECT_EQ(UniqueWeaponData(*db->GetDataByCardId(10, 2), true).NextId, 0);
  int life = 100, power = 10, defense = 0, resist = 0, range = 0, speed = 0, interval = 0;
  first.ApplyParams(life, power, defense, resist, range, speed, interval);
  EXPECT_EQ(life, 105);
  EXPECT_EQ(power, 11);
  const UniqueWeaponData notOwned(*db->GetDataByCardId(10, 1), false);
  // The stats already raised by the first call go in again, so 105 and 11 must come back
  // unchanged.
  notOwned.ApplyParams(life, power, defense, resist, range, speed, interval);
  EXPECT_EQ(life, 105);
  EXPECT_EQ(power, 11);
}

TEST(SubSkillTablesTest, PrizesAndRecipes) {
  cSubSkillPrizeTable table;
  table.id = "A";
  table.prizes = {{"A", 1, 0, "", false}, {"A", 2, 1, "", true}, {"A", 3, 2, "B", false}};
  // The first prize has limitation 0 and is passed over; the second, with 1, is found before the
  // third, with 2.
  EXPECT_EQ(table.FindUniqueSubSkillPrize()->subSkillId, 2);
  EXPECT_EQ(table.FindFeaturedSubSkillPrize()->subSkillId, 2);
  EXPECT_EQ(table.GetNextTableId(), std::optional<std::string>("B"));
  cSkillRecipeTable skills;
  // Skill 7 needs 2 of item.a at level 1 and 3 of item.b at level 2.
  skills.table = {{7, {{1, {{"item.a", 2}}}, {2, {{"item.b", 3}}}}}};
  EXPECT_EQ(skills.GetData(7, 2)->recipe.front().count, 3);
  EXPECT_EQ(skills.GetData(7, 3), nullptr);
  EXPECT_EQ(skills.GetData(8, 1), nullptr);
  cSubSkillRecipeTable recipes;
  recipes.table = {{{{0, "SR"}}, 55, 900, false}};
  EXPECT_EQ(recipes.GetData(55)->combinedsubskill_id, 900);
  EXPECT_EQ(recipes.GetData(56), nullptr);
}

}  // namespace
