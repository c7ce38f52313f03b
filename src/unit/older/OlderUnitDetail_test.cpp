/*
 * Drives the older unit detail window from SetupOwned through to the level-up request, with a
 * small growth world and a recorded server in place of the real ones. Load must come before Open,
 * because Open sets the window up for unit 7, which Load puts into the account. Items are held
 * before Open too, as the panel builds its rows during setup. The tests then press buttons through
 * the panel or window and step the world so that waiting routines can run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "engine/core/GameObject.h"
#include "unit/growth/GrowthTestSupport.h"
#include "unit/older/HomeWindowPageUnitDetail.h"

namespace {

// Makes a named child object under the parent and returns the new component on it, so a test can
// wire a window's members by hand.
template <class T>
engine::Ref<T> OlderChild(const engine::Ref<engine::GameObject>& parent, const std::string& name) {
  return engine::GameObject::Create(name, parent->transform())->AddComponent<T>();
}

// Rarity 1 reaches level 2 at `need` experience; unit 7 (card 601) is owned with `startExp`; the
// level-up panel has one row template. No screen opens the window: the test does.
class OlderUnitDetailTest : public ::testing::Test {
 protected:
  // Returns void because ASSERT_TRUE can only be used in a function without a return value.
  void Load(int64_t need, int64_t startExp = 0) {
    growth.TwoLevels(need);
    growth_test::NumberMessages(growth.world, {eMessage::SHORTAGE_GOLD});
    ASSERT_TRUE(growth.Load());
    ServerData::PlayerUnit unit = account_test::Unit(7, 601);
    unit.totalExp = startExp;
    growth.Own({unit});
  }

  // Builds by hand the part of the window these tests touch. SetupOwned comes last because it
  // reads the members wired above it; the ones left null are skipped.
  engine::Ref<HomeWindowPageUnitDetail> Open() {
    auto root = engine::GameObject::Create("OlderDetail");
    auto window = root->AddComponent<HomeWindowPageUnitDetail>();
    auto panel = OlderChild<LevelUpDialog>(root, "LevelUp");
    auto panelObject = engine::Ref<engine::GameObject>(panel->gameObject());
    auto row = OlderChild<SelectItem>(panelObject, "Row");
    // The template row stays hidden; LevelUpDialog::Setup activates the copies it makes. With no
    // m_parent set, those copies land next to the template.
    row->gameObject()->SetActive(false);
    panel->m_origin = row;
    panel->m_exp = OlderChild<engine::Text>(panelObject, "Exp");
    panel->m_resetButton = OlderChild<engine::Button>(panelObject, "Reset");
    panel->m_autoButton = OlderChild<engine::Button>(panelObject, "Auto");
    panel->m_decideButton = OlderChild<engine::Button>(panelObject, "Decide");
    window->m_levelupDialog = panel;
    window->m_skillView = OlderChild<cSKillView>(root, "Skill");
    window->m_skillView->m_level = OlderChild<engine::Text>(root, "SkillLevel");
    window->SetupOwned(7, nullptr);
    return window;
  }

  growth_test::GrowthWorld growth;
};

TEST_F(OlderUnitDetailTest, AUnitAtItsMaximumLevelDisablesTheThreeButtonsAndTheRows) {
  // Level 2 needs 500 and the unit already has 500, so the panel's check with 0 extra experience
  // answers true and everything locks.
  Load(500, 500);
  growth.Hold("unit_exp", "r_all", 10);
  auto window = Open();
  const auto& panel = window->m_levelupDialog;
  ASSERT_EQ(panel->Rows().size(), 1u);
  EXPECT_FALSE(panel->m_resetButton->interactable());
  EXPECT_FALSE(panel->m_autoButton->interactable());
  EXPECT_FALSE(panel->m_decideButton->interactable());
  EXPECT_FALSE(std::static_pointer_cast<const cIconKeysData>(panel->Rows()[0]->Data())->Selectble);
  EXPECT_EQ(window->NowState(), HomeWindowPageUnitDetail::State::Class);
  // rfind with position 0 can only match at the start, so this tests for the prefix and leaves the
  // level numbers open.
  EXPECT_EQ(window->m_skillView->m_level->text().rfind("Lv. ", 0), 0u);
}

TEST_F(OlderUnitDetailTest, ShortGoldToastsWithoutARequestAndALevelUpRebuildsAnEmptyPanel) {
  Load(1500);
  growth.Hold("unit_exp", "r_all", 10);
  auto window = Open();
  const auto& panel = window->m_levelupDialog;
  ASSERT_EQ(panel->Rows().size(), 1u);
  EXPECT_TRUE(panel->m_decideButton->interactable());
  // Five of the item give 500 experience, short of the 1500 needed for level 2, so the panel is
  // not at its limit.
  panel->Rows()[0]->SetNum(5);
  EXPECT_EQ(panel->TotalExp(), 500);
  EXPECT_EQ(panel->m_exp->text(), "500");
  panel->OnDecideButton();  // 500 experience costs 1500 gold; none is held
  growth.Step(3);
  EXPECT_TRUE(growth.server->sent.empty());
  EXPECT_FALSE(window->IsBusy());

  // 9999 gold covers the cost of 1500, so the same choice now passes the gold check.
  growth.Hold("point", "gold", 9999);
  ServerData::PlayerUnit after = account_test::Unit(7, 601);
  after.totalExp = 500;
  growth.server->unitAnswer = after;
  panel->OnDecideButton();
  growth.Step(5);
  // Comparing the whole list also proves that the first press sent nothing and the second sent
  // exactly one request.
  EXPECT_EQ(growth.server->sent, std::vector<std::string>{"enhancement 7 wallet.unit_exp.r_allx5"});
  // The window set the panel up again after the answer, which is what empties the tally and puts
  // the label back to 0.
  EXPECT_EQ(panel->TotalExp(), 0);
  EXPECT_TRUE(panel->Tally().empty());
  EXPECT_EQ(panel->m_exp->text(), "0");
}

TEST_F(OlderUnitDetailTest, TheTabsAndTheUiButtonsFollowThePresses) {
  Load(1500);
  auto window = Open();
  window->ChangeState(HomeWindowPageUnitDetail::State::Levelup);
  EXPECT_EQ(window->NowState(), HomeWindowPageUnitDetail::State::Levelup);
  auto root = engine::Ref<engine::GameObject>(window->gameObject());
  // These objects are wired after Open because only OnShowUIButton is under test with them.
  window->m_ui = engine::GameObject::Create("UI", root->transform());
  window->m_showButton = engine::GameObject::Create("Show", root->transform());
  window->m_hideButton = engine::GameObject::Create("Hide", root->transform());
  window->OnShowUIButton(false);
  EXPECT_FALSE(window->m_ui->activeSelf());
  EXPECT_TRUE(window->m_showButton->activeSelf());
  EXPECT_FALSE(window->m_hideButton->activeSelf());
  window->OnShowUIButton(true);
  EXPECT_TRUE(window->m_ui->activeSelf());
  EXPECT_FALSE(window->m_showButton->activeSelf());
}

}  // namespace
