/*
 * Checks that the shipped growth templates fit the registered component types and that popups
 * built from them work. Each test loads real template files from the source tree, instantiates
 * them and looks at the wired fields, after a fixture has registered the types and supplied a
 * small game world. Further tests run the level-buff popup and the level-up popup on an owned
 * unit, covering sorting orders, shown numbers, row cloning and automatic selection.
 */
#include "unit/growth/UnitGrowthTemplateTypes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "engine/assets/Template.h"
#include "engine/testing/SourceRoot.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "unit/growth/AwakeAbilityDialog.h"
#include "unit/growth/ExSkillChangeDialog.h"
#include "unit/growth/ExSkillDialog.h"
#include "unit/growth/GrowthTestSupport.h"
#include "unit/growth/UnitGrowthScreens.h"
#include "unit/growth/cPopupUnitLevelUp.h"
#include "unit/status/cUnitLvBuffBonusPopup.h"

namespace {

// A file that cannot be opened gives empty text, so the problem shows up at the parsing step. The
// check here does not stop the test and null is returned, so callers assert on the result before
// they use it.
std::shared_ptr<engine::Template> Load(const std::string& path) {
  const auto file = engine::testing::SourceRoot() / "data/resources" / path;
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto parsed = engine::Template::ParseText(path, path, text.str(), &error);
  EXPECT_NE(parsed, nullptr) << path << ": " << error;
  return parsed;
}

class GrowthTemplatesTest : public ::testing::Test {
 protected:
  // Runs before each test, so within one process the growth types are registered repeatedly, which
  // relies on the guard in that function.
  void SetUp() override {
    RegisterUiPageTemplateTypes();
    RegisterUnitGrowthTemplateTypes();
  }
  growth_test::GrowthWorld growth;
};

TEST_F(GrowthTemplatesTest, EveryGrowthScreenTemplateNamesItsPageAndWiresItsParts) {
  ASSERT_TRUE(growth.Load());
  auto levelUp = Load(cPopupUnitLevelUp::kPrefabPath);
  auto awake = Load(AwakeAbilityDialog::kPrefabPath);
  auto exSkill = Load(ExSkillDialog::kPrefabPath);
  auto change = Load(ExSkillChangeDialog::kPrefabPath);
  // Stops the test here if a template failed to load, since the lines below dereference all four.
  ASSERT_TRUE(levelUp && awake && exSkill && change);

  auto popup = levelUp->Instantiate()->GetComponent<cPopupUnitLevelUp>();
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(popup->m_decideButton, nullptr);
  EXPECT_NE(popup->m_levelUpItemOriginal, nullptr);
  EXPECT_EQ(popup->m_itemIconEffects.size(), 3u);
  EXPECT_EQ(popup->uiCanvasList.size(), 1u);

  auto dialog = awake->Instantiate()->GetComponent<AwakeAbilityDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->m_abilityButtonList.size(), 5u);
  EXPECT_NE(dialog->m_awakeItemUseButton, nullptr);

  auto skill = exSkill->Instantiate()->GetComponent<ExSkillDialog>();
  ASSERT_NE(skill, nullptr);
  ASSERT_NE(skill->m_skillChangeView, nullptr);
  EXPECT_EQ(skill->m_skillChangeView->skillViews.size(), 3u);
  // Lock buttons come from a different list than the views, so this shows that the list reached
  // the third slot too.
  EXPECT_NE(skill->m_skillChangeView->skillViews[2].lockButton, nullptr);
  EXPECT_EQ(skill->m_LevelupAnimators.size(), 3u);

  auto chooser = change->Instantiate()->GetComponent<ExSkillChangeDialog>();
  ASSERT_NE(chooser, nullptr);
  EXPECT_NE(chooser->skillChangeView, nullptr);
}

TEST_F(GrowthTemplatesTest, TheLevelBuffPopupShowsTheUnitBesideItsSignedBonus) {
  // Gives the signed-value message the pattern "+{0}", so that a bonus of 12 would read "+12"; the
  // last expectation builds its text the same way.
  growth_test::NumberMessages(growth.world, {}, {{eMessage::UNIT_PARAM_SIGNED_VALUE, "", "+{0}"}});
  ASSERT_TRUE(growth.Load());
  growth.Own({account_test::Unit(7, 601)});
  auto buff = Load(cUnitLvBuffBonusPopup::kPrefabPath);
  ASSERT_NE(buff, nullptr);
  auto popup = buff->Instantiate()->GetComponent<cUnitLvBuffBonusPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->m_currentParamsView, nullptr);
  ASSERT_NE(popup->m_diffParamsView, nullptr);
  auto unit = GameDataBuilders::CreatePossUnitFromInvId(7);
  popup->Setup(unit.get(), 1400);
  ASSERT_NE(popup->m_orderController, nullptr);
  EXPECT_EQ(popup->m_orderController->BaseCanvasSortingOrder(), 1400);
  // The expected numbers are read from the unit itself, so the test does not depend on the values
  // in the master data.
  EXPECT_EQ(popup->m_currentParamsView->m_hp->text(), std::to_string(unit->Life()));
  EXPECT_EQ(popup->m_diffParamsView->m_hp->text(), "+" + std::to_string(unit->UnitLvBuffParamDiff().Life));
}

TEST_F(GrowthTemplatesTest, TheTemplatePopupClonesOneRowPerItemAndPicksThroughThem) {
  growth.TwoLevels(500);
  ASSERT_TRUE(growth.Load());
  growth.Own({account_test::Unit(7, 601)});
  growth.Hold("unit_exp", "sr_all", 5);
  growth.Hold("unit_exp", "r_all", 10);
  auto levelUp = Load(cPopupUnitLevelUp::kPrefabPath);
  ASSERT_NE(levelUp, nullptr);
  auto popup = levelUp->Instantiate()->GetComponent<cPopupUnitLevelUp>();
  ASSERT_NE(popup, nullptr);
  popup->Setup(7, GameDataBuilders::CreatePossUnitFromInvId(7), nullptr, UnitGrowthScreens::kGrowthDialogOrder);
  EXPECT_EQ(popup->m_baseCanvas->sortingOrder(), 1350);
  EXPECT_EQ(popup->uiCanvasList[0]->sortingOrder(), 1360);  // its design order 10 on top
  popup->Setup(7, GameDataBuilders::CreatePossUnitFromInvId(7), nullptr, UnitGrowthScreens::kGrowthDialogOrder);
  EXPECT_EQ(popup->uiCanvasList[0]->sortingOrder(), 1360);  // a second set-up does not add up
  const auto rows = popup->Rows();
  // Three rows although only two items are held: a row is made for each item name, even with a
  // count of zero.
  ASSERT_EQ(rows.size(), 3u);
  // The row used as the pattern for cloning must be hidden again, or it would show as an extra
  // row.
  EXPECT_FALSE(popup->m_levelUpItemOriginal->gameObject()->activeSelf());
  EXPECT_NE(rows[0].get(), rows[1].get());
  // The larger item is taken first: 500 / 100 gives 5 pieces with no remainder, so nothing is
  // missing when the second row's turn comes and it stays at 0.
  popup->AutoButton();
  EXPECT_EQ(rows[0]->UseNum(), 5);  // 5 × 100 covers the 500 missing
  EXPECT_EQ(rows[1]->UseNum(), 0);
  EXPECT_EQ(rows[0]->m_useNumText->text(), "5");
  EXPECT_EQ(rows[1]->m_useNumText->text(), "0");
}

}  // namespace
