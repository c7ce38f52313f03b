/*
 * Tests the skill tables together with the factory that builds skills from them. The first test
 * goes the full way from source through preload and Init to created objects; the second covers id
 * 0 and missing rows, and tells them apart by the captured log.
 */
#include "masterdata/talents/SkillDataBase.h"

#include <gtest/gtest.h>

#include "battle/talents/TalentsTestSupport.h"
#include "battle/talents/skills/ClassAction.h"
#include "battle/talents/skills/SkillFactory.h"
#include "battle/talents/skills/SkillsTestSupport.h"
#include "battle/talents/skills/SpSkill.h"
#include "masterdata/MasterDataTestSupport.h"

namespace {

TEST(SkillDataBaseTest, InitKeepsTheTablesOfTheCacheAndMakesTheThreeKinds) {
  masterdata_test::MasterDataWorld w;
  cSkillDataTable skills;
  skills.table.push_back(skills_test::SkillRow(4, 30, 60));
  w.source->AddTable("skill_data.asset", skills);
  cClassActionDataTable actions;
  actions.table.resize(1);
  actions.table[0].id = 6;
  actions.table[0].maxPoint = 12;
  w.source->AddTable("class_action_data.asset", actions);
  cSkillRecipeTable recipes;
  recipes.table.resize(1);
  recipes.table[0].id = 3;
  // Sets for levels 1 and 4 only, so the highest level is 5 and a request for level 2 finds
  // nothing.
  recipes.table[0].recipes = {PecipeSet{1, {}}, PecipeSet{4, {}}};
  w.source->AddTable("recipe_skill.asset", recipes);
  // Preload has to finish before Init, which only reads the cache.
  ASSERT_TRUE(w.Run(w.manager->Preload()));
  auto& db = *SkillDataBase::Instance();
  db.Init();
  EXPECT_EQ(db.GetMaxLevel(3), 5);
  ASSERT_NE(db.GetRecipe(3, 4), nullptr);
  EXPECT_EQ(db.GetRecipe(3, 2), nullptr);
  ASSERT_NE(db.GetRecipeData(3), nullptr);
  const auto skill = SkillFactory::CreateSkill(db, 4, nullptr);
  ASSERT_NE(skill, nullptr);
  // The 30 and 60 given to SkillRow come back as cool time and duration.
  EXPECT_EQ(skill->GetCoolTime(), 30);
  EXPECT_EQ(skill->GetDurationTime(), 60);
  EXPECT_NE(SkillFactory::CreateSpecialSkill(db, 4, nullptr), nullptr);
  const auto action = SkillFactory::CreateClassAction(db, 6, nullptr);
  ASSERT_NE(action, nullptr);
  // A class action takes its cool time from maxPoint, set to 12 above.
  EXPECT_EQ(action->GetCoolTime(), 12);
}

TEST(SkillDataBaseTest, IdZeroIsNoSkillAndAMissingRowIsLogged) {
  engine::testing::World world;
  talents_test::LogCapture log;
  skills_test::SkillTables().Install();
  auto& db = *SkillDataBase::Instance();
  EXPECT_EQ(db.GetSkillData(0), nullptr);
  EXPECT_EQ(db.GetClassActionData(0), nullptr);
  EXPECT_EQ(SkillFactory::CreateSkill(db, 0, nullptr), nullptr);
  // Has to stand before the lookups of ids 5 and 8, since those put "missing" into the same
  // capture.
  EXPECT_FALSE(log.Contains("missing"));
  EXPECT_EQ(SkillFactory::CreateSkill(db, 5, nullptr), nullptr);
  EXPECT_TRUE(log.Contains("missing skillData 5"));
  EXPECT_EQ(SkillFactory::CreateSpecialSkill(db, 5, nullptr), nullptr);
  EXPECT_EQ(SkillFactory::CreateClassAction(db, 8, nullptr), nullptr);
  EXPECT_TRUE(log.Contains("missing classActionData 8"));
  EXPECT_EQ(db.GetRecipeData(1), nullptr);
  // Without a recipe row the level is 1, not 0, although GetRecipeData gives none for the same id.
  EXPECT_EQ(db.GetMaxLevel(1), 1);
}

}  // namespace
