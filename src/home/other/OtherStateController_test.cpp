/*
 * Drives the Menu state through a real state manager and page manager and checks which pages end
 * up open, at what hierarchy and with which shared data. The fixture registers the template types,
 * then a Home and a Menu state; each test sends commands and looks pages up by type. Sending waits
 * for the state change and then for the page loads, so the checks can follow directly.
 */
#include "home/other/OtherStateController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "boot/BootTestSupport.h"
#include "foundation/widgets/WidgetTemplateTypes.h"
#include "home/other/OtherItemPage.h"
#include "home/submenu/OtherSubMenuPage.h"
#include "home/submenu/SubMenuTemplateTypes.h"
#include "ui/icons/IconTemplateTypes.h"
#include "ui/lists/ListTemplateTypes.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/scroll/ScrollTemplateTypes.h"
#include "ui/widgets/UiWidgetsTemplateTypes.h"
#include "unit/equip/UnitEquipTemplateTypes.h"

namespace {

using MainState = OtherStateController::MainState;

// Gives the tests a second state to leave the Menu for. The empty override means that switching
// its UI does not touch its object.
class HomeController : public WindowStateController {
 public:
  void ActSetActiveUI(bool) override {}
};

// A real page manager with a State parent and a state manager with Home and the Menu state.
class MenuState : public ::testing::Test {
 protected:
  MenuState() {
    // The registrations come before any command is sent, because loading a page builds it from
    // templates that name these types.
    RegisterIconTemplateTypes();
    RegisterListTemplateTypes();
    ExpandComponent::RegisterScrollTemplateTypes();
    RegisterWidgetTemplateTypes();
    RegisterUiWidgetsTemplateTypes();
    RegisterUnitEquipTemplateTypes();
    RegisterOtherMenuTemplateTypes();
    RegisterSubMenuTemplateTypes();
    w.pages->SetPageParent(WindowPageManager::ParentType::State, engine::GameObject::Create("StateParent")->transform());
    engine::Ref<engine::GameObject> home = engine::GameObject::Create("Home_Home");
    // Both state objects are switched off before their controller is added, so neither looks
    // entered until a command changes to it.
    home->SetActive(false);
    manager->RegisterState(eHomeStateData::Home, home->AddComponent<HomeController>());
    engine::Ref<engine::GameObject> menu = engine::GameObject::Create("Home_Menu");
    menu->SetActive(false);
    controller = menu->AddComponent<OtherStateController>();
    manager->RegisterState(eHomeStateData::Menu, controller);
  }

  void Send(WindowStateManager::Cmd cmd) {
    manager->ChangeState(std::move(cmd));
    // The manager is not part of the stepped world, so the test calls its update by hand to start
    // the change.
    manager->ActFixedUpdate();
    ASSERT_TRUE(w.world.StepUntil([this] { return !manager->IsChanging(); }));
    // The controller starts page loads without making the state change wait for them, so the
    // change can be over before the page is there. Settling gives the load time to finish.
    w.Settle();
  }
  static WindowStateManager::Cmd Cmd(MainState key, bool back, std::shared_ptr<OtherItemPageCmd> pageCmd = nullptr) {
    return std::make_shared<OtherStateCmd>(key, back, std::move(pageCmd));
  }
  template <class T>
  engine::Ref<T> Open() const {
    return w.pages->FindPageType<T>();
  }

  // Members are destroyed in reverse order, so the world outlives the services, the manager and
  // the controller reference that are declared after it.
  uipages_test::PageWorld w;
  boot_test::Services services;
  std::shared_ptr<WindowStateManager> manager = std::make_shared<WindowStateManager>();
  engine::Ref<OtherStateController> controller;
};

// Covers the different ways to end up with no page. Friend, Picture and Profile pass the key
// filter and go as far as a load, while None and Max are stopped before it.
TEST_F(MenuState, CommandsThatNameNoOtherPageOpenNothing) {
  Send(std::make_shared<WindowStateManager::SceneStateCmd>(eHomeStateData::Menu));
  EXPECT_EQ(manager->GetNowState(), eHomeStateData::Menu);
  for (MainState key : {MainState::Friend, MainState::Picture, MainState::Profile, MainState::None, MainState::Max}) {
    Send(Cmd(key, false));
  }
  // A command without steps leaves the list of loaded pages empty, so nothing is opened.
  Send(std::make_shared<OtherMultiStateCmd>(std::vector<OtherMultiStateCmd::Step>{}));
  EXPECT_FALSE(w.pages->IsAnyOpened());
}

TEST_F(MenuState, TheItemPageAskedWithBackToPreviousStacksOnTheSubMenu) {
  Send(Cmd(MainState::SubMenu, false));
  engine::Ref<OtherSubMenuPage> sub = Open<OtherSubMenuPage>();
  ASSERT_NE(sub, nullptr);
  // 10 is the hierarchy expected of a main page; a stacked page has to come out above it.
  EXPECT_EQ(sub->PageData().Hierarchy, 10);
  Send(Cmd(MainState::Item, true));
  engine::Ref<OtherItemPage> item = Open<OtherItemPage>();
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(w.pages->controller().IsInStack(sub.get()));
  EXPECT_GT(item->PageData().Hierarchy, sub->PageData().Hierarchy);
  // Both pages share the stay's data.
  EXPECT_EQ(item->StateData(), controller->OtherStateData());
  EXPECT_EQ(sub->StateData(), controller->OtherStateData());
  // Back closes the item page and shows the sub-menu again.
  EXPECT_TRUE(w.pages->BackAction());
  // The closed page is looked up only after the world has settled, as closing may take some steps.
  w.Settle();
  EXPECT_EQ(Open<OtherItemPage>(), nullptr);
  EXPECT_TRUE(w.pages->controller().IsInStack(sub.get()));
  EXPECT_EQ(manager->GetNowState(), eHomeStateData::Menu);
}

// The order of steps matters here: Friend comes first but yields no page, so the role of main page
// has to pass to the next step.
TEST_F(MenuState, TheQuestReturnOpensTheSubMenuThenTheItemPageWithItsCommand) {
  Send(std::make_shared<OtherMultiStateCmd>(
      std::vector<OtherMultiStateCmd::Step>{{MainState::Friend, nullptr},
                                            {MainState::SubMenu, nullptr},
                                            {MainState::Item, std::make_shared<OtherItemPageCmd>(3, "")}}));
  engine::Ref<OtherSubMenuPage> sub = Open<OtherSubMenuPage>();
  engine::Ref<OtherItemPage> item = Open<OtherItemPage>();
  ASSERT_NE(sub, nullptr);
  ASSERT_NE(item, nullptr);
  // The friends template delivers no Other page, so the sub-menu is the main page.
  EXPECT_EQ(sub->PageData().Hierarchy, 10);
  EXPECT_GT(item->PageData().Hierarchy, 10);
  // Checks through the page's state that the command stayed paired with its own page although an
  // earlier step dropped out.
  EXPECT_EQ(item->CurrentState(), OtherItemPage::MainState::Equipment);
}

TEST_F(MenuState, EachStayGivesThePagesAFreshStateData) {
  Send(Cmd(MainState::SubMenu, false));
  // Holding the pointer keeps the first object alive. Otherwise the second one could be allocated
  // at the same address and the comparison below would prove nothing.
  const cOtherStateDataPtr first = controller->OtherStateData();
  ASSERT_NE(first, nullptr);
  // Going Home ends the stay. A second command sent while still in the Menu would keep the same
  // data, as the stacking test shows.
  Send(std::make_shared<WindowStateManager::SceneStateCmd>(eHomeStateData::Home));
  Send(Cmd(MainState::Item, false));
  EXPECT_NE(controller->OtherStateData(), first);
  engine::Ref<OtherItemPage> item = Open<OtherItemPage>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->StateData(), controller->OtherStateData());
  EXPECT_EQ(item->PageData().Hierarchy, 10);
}

}  // namespace
