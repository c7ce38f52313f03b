/*
 * Checks UnitDetailGrowthScreens against loaded unit tables, from drawing a unit's status to
 * opening two growth dialogs. The first test hands it a window built by hand, which starts with no
 * holder and ends with a status view of one label, and reads the text drawn. The other two use
 * DialogWorld for canvases, template types and the page manager, then open a dialog, step the
 * world until it exists and fire the dialog's own event to see what the caller gets back. In each
 * test the tables are loaded before unit 11 is stored.
 */
#include "unit/detail/UnitDetailGrowthScreens.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitBasisData.h"
#include "account/units/UnitTablesTestSupport.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Resources.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/ui/Canvas.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/input/InputManager.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"
#include "unit/detail/UnitDetailGrowthScreens.h"
#include "unit/detail/UnitDetailTemplateTypes.h"
#include "unit/detail/cUnitParamsView.h"
#include "unit/equip/EquipDialog.h"
#include "unit/equip/UnitEquipTemplateTypes.h"
#include "unit/growth/UnitGrowthTemplateTypes.h"
#include "unit/status/cUnitStatusView.h"
#include "unit/subskill/AttachAbilityDialog.h"

namespace {

class DetailGrowthScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tables.Load());
    UserData::Instance()->SetUnitData({account_test::Unit(11, 101)});
  }
  account_test::UnitTablesWorld tables;
  // The bound service: the real screens.
  UnitDetailGrowthScreens screens;
};

TEST_F(DetailGrowthScreensTest, TheStatusReachesTheStatusViewOfTheWindowAndAMissingViewIsSkipped) {
  auto window = engine::GameObject::Create("Window")->AddComponent<HomeWindowPageUnitDetailRework>();
  const auto unit = GameDataBuilders::CreatePossUnitFromInvId(11);
  ASSERT_NE(unit, nullptr);
  // No holder, then a holder without the view: nothing is drawn and nothing breaks.
  screens.ShowStatus(*window, unit);
  // The second case: the holder exists but carries no cUnitStatusView, so a lookup on it finds
  // nothing.
  window->m_unitStatusDialog = engine::GameObject::Create("Status");
  screens.ShowStatus(*window, unit);
  // These two calls have no expectation of their own; the check is that they return while the
  // window has no skill holder.
  screens.ShowSkills(*window, unit);
  screens.RestrictUnitCustomSetting(*window, false);

  auto status = window->m_unitStatusDialog->AddComponent<cUnitStatusView>();
  // Only the hp label gets set. The view's other labels are left alone, so ShowStatus has to cope
  // with fields nobody filled.
  status->m_unitParamsView = engine::GameObject::Create("Params")->AddComponent<cUnitParamsView>();
  status->m_unitParamsView->m_hp = engine::GameObject::Create("Hp")->AddComponent<engine::Text>();
  screens.ShowStatus(*window, unit);
  // Compared with the unit's own Life, so the check holds whatever number the tables give for card
  // 101.
  EXPECT_EQ(status->m_unitParamsView->m_hp->text(), std::to_string(unit->Life()));
}

// A page manager over one main canvas that is also the unit detail layer, the dialog templates
// registered, and the one unit 11 of card 101.
engine::Ref<WindowPageManager> DialogWorld(void (*registerScreens)()) {
  engine::Resources::SetRoot(uipages_test::ResourceRoot());
  // An earlier test in the same process may have added the system already; the name check keeps it
  // from being added twice.
  if (!engine::PlayerLoop::HasSystem("assets.operations")) {
    engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                  [] { engine::AssetOperations::Update(); });
  }
  RegisterUiPageTemplateTypes();
  // The caller picks the set: the equipment test passes the detail types, the attach test the
  // growth types.
  registerScreens();
  RegisterUnitEquipTemplateTypes();
  engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
  auto pages = engine::GameObject::Create("WindowPageManager")->AddComponent<WindowPageManager>();
  engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
  auto main = engine::GameObject::Create("UICanvasMain")->AddComponent<engine::Canvas>();
  pages->SetPageParent(WindowPageManager::ParentType::Main, main->transform());
  pages->SetPageParent(WindowPageManager::ParentType::UnitDetail, main->transform());
  UserData::Instance()->SetUnitData({account_test::Unit(11, 101)});
  return pages;
}

// The equipment dialog opens from its template over the unit detail layer with the window's hooks.
TEST(DetailGrowthScreensEquipTest, TheEquipmentDialogOpensWithTheWindowsHooks) {
  account_test::UnitTablesWorld tables;
  ASSERT_TRUE(tables.Load());
  const engine::Ref<WindowPageManager> pages = DialogWorld(&RegisterUnitDetailTemplateTypes);
  UnitDetailGrowthScreens screens;
  int equipped = 0;
  IUnitGrowthScreens::EquipHooks hooks;
  hooks.equipped = [&] { ++equipped; };
  engine::Ref<WindowCreatePage> created;
  screens.OpenEquip(11, 1350, 1, hooks, [&](engine::Ref<WindowCreatePage> page) { created = page; });
  // The page arrives over several frames, so the world is stepped until the callback has run, for
  // at most 60 steps. If it never runs, the ASSERT_NE below ends the test.
  tables.w.world.StepUntil([&] { return created != nullptr; }, 60);
  tables.w.world.Step(10);
  ASSERT_NE(created, nullptr);
  auto dialog = pages->FindPageType<EquipDialog>();
  ASSERT_NE(dialog, nullptr);
  // The page handed to the callback and the one the manager finds must be the same object, not two
  // dialogs.
  EXPECT_EQ(engine::Ref<WindowCreatePage>(dialog), created);
  ASSERT_TRUE(dialog->CompleteEquipEvent);
  dialog->CompleteEquipEvent();
  EXPECT_EQ(equipped, 1);
}

// The sub-skill attach dialog opens over the unit detail layer; a changed unit reaches the window
// as its inventory id.
TEST(DetailGrowthScreensAttachTest, TheAttachDialogOpensOnTheUnitDetailLayerAndReportsTheChangedUnit) {
  account_test::UnitTablesWorld tables;
  ASSERT_TRUE(tables.Load());
  const engine::Ref<WindowPageManager> pages = DialogWorld(&RegisterUnitGrowthTemplateTypes);
  UnitDetailGrowthScreens screens;
  std::vector<int> changed;
  screens.OpenAttachAbility(11, 1, std::nullopt, nullptr, [&](int invId) { changed.push_back(invId); });
  tables.w.world.StepUntil([&] { return pages->FindPageType<AttachAbilityDialog>() != nullptr; }, 60);
  tables.w.world.Step(5);
  auto dialog = pages->FindPageType<AttachAbilityDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->OnSubSkillChange);
  auto unit = std::make_shared<UnitBasisData>();
  unit->InvId = 11;
  dialog->OnSubSkillChange(unit);
  // A null unit must be dropped: the list below holds the single id 11, with no second entry.
  dialog->OnSubSkillChange(nullptr);
  EXPECT_EQ(changed, std::vector<int>{11});
}

}  // namespace
