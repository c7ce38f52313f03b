/*
 * Builds master rows for skills, talents and triggers in code and installs them as the skill data
 * base's tables before each test. The fixture and the data base share the table objects, so a test
 * can go on adding rows after the set-up, as long as it does so before making the skill that looks
 * them up.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/units/BattleUnitsTestSupport.h"
#include "engine/core/Application.h"
#include "engine/testing/World.h"
#include "masterdata/talents/SkillDataBase.h"

namespace skills_test {

// The min and max values belong to the lowest and the highest level, not to the smaller and the
// larger number: a cool time may run from 900 down to 0.
inline cSkillData SkillRow(int id, int minCool, int maxCool, int minDuration, int maxDuration, int overChargeId = 0,
                           int recipeId = 0) {
  cSkillData row;
  row.id = id;
  row.minCoolTime = minCool;
  row.maxCoolTime = maxCool;
  row.minDurationTime = minDuration;
  row.maxDurationTime = maxDuration;
  row.overChargeSkillId = overChargeId;
  row.recipeId = recipeId;
  return row;
}

// Gives both ends of each range the same value, so the times do not depend on the level. Up to
// four arguments choose this form, five or more the one above.
inline cSkillData SkillRow(int id, int cool, int duration, int overChargeId = 0) {
  return SkillRow(id, cool, cool, duration, duration, overChargeId);
}

// A talent row of a kind with its trigger rows.
inline cAbilityTalent TalentRow(int talentId, std::vector<cAbilityTrigger> triggers = {}, int timing = 1) {
  cAbilityTalent row;
  row.talentId = talentId;
  row.timing = timing;
  row.AddParam({20});
  row.triggerData = std::move(triggers);
  return row;
}

inline cAbilityTrigger Trigger(eTalentCondType type, int num) {
  cAbilityTrigger row;
  row.type = static_cast<int>(type);
  row.num = {num};
  return row;
}

// The skill tables of a test, set straight into the skill data base.
struct SkillTables {
  std::shared_ptr<cSkillDataTable> skills = std::make_shared<cSkillDataTable>();
  std::shared_ptr<cSkillRecipeTable> recipes = std::make_shared<cSkillRecipeTable>();
  std::shared_ptr<cClassActionDataTable> classActions = std::make_shared<cClassActionDataTable>();

  void Install() const { SkillDataBase::Instance()->SetTablesForTest(skills, recipes, classActions); }
  // A recipe whose sets name the levels from..to.
  void AddRecipe(int id, int from, int to) {
    cSkillRecipeData row;
    row.id = id;
    // Both ends are included: from 1 to 9 makes nine sets. With from above to, the recipe is added
    // without any.
    for (int level = from; level <= to; ++level) row.recipes.push_back(PecipeSet{level, {}});
    recipes->table.push_back(row);
  }
};

class SkillsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The texts turn frames into seconds with this rate, and the tests count world steps by it, so
    // expected values such as 90 frames shown as 3 depend on it.
    engine::Application::SetTargetFrameRate(30);
    tables.Install();
  }

  engine::testing::World world;
  SkillTables tables;
};

}  // namespace skills_test
