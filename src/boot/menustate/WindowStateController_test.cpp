/*
 * Checks what a state controller does when it opens its main page, and what the back key does from
 * there. The fixture links one controller to a state manager that has two other states registered,
 * so a back command has somewhere to go. A page is opened through that controller, the page world
 * settles the queued work, and the outcome is read from the page, the controller and the state
 * manager.
 */
#include "boot/menustate/WindowStateController.h"

#include <gtest/gtest.h>

#include <optional>

#include "boot/BootTestSupport.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowCreatePage.h"

namespace {

using Adjunct = WindowPageManager::Adjunct;

class PlainController : public WindowStateController {
 public:
  void ActSetActiveUI(bool) override {}
};

// A real page manager with a State parent, a state manager with Home and Quest registered and
// the Unit controller whose main page is opened.
class MainPages : public ::testing::Test {
 protected:
  MainPages() {
    stateParent = engine::GameObject::Create("StateParent")->transform();
    w.pages->SetPageParent(WindowPageManager::ParentType::State, stateParent);
    // Both targets of the back commands must be registered, because a change to an unregistered
    // state ends without altering the current one.
    for (eHomeStateData state : {eHomeStateData::Home, eHomeStateData::Quest}) {
      engine::Ref<engine::GameObject> obj = engine::GameObject::Create("State " + std::to_string(static_cast<int>(state)));
      obj->SetActive(false);
      manager->RegisterState(state, obj->AddComponent<PlainController>());
    }
    // Gets the manager by hand and is not registered, so it can ask for changes but is never the
    // target of one.
    unit = engine::GameObject::Create("UnitState")->AddComponent<PlainController>();
    unit->SetStateManager(manager);
  }

  engine::Ref<WindowCreatePage> MakePage(const std::string& name) {
    return engine::GameObject::Create(name, w.pages->GetWindowParent())->AddComponent<WindowCreatePage>();
  }

  // Runs a state change asked for meanwhile, if any.
  void RunAskedChange() {
    // This update starts a pending change. With nothing pending IsChanging stays false and the
    // wait has nothing to wait for.
    manager->ActFixedUpdate();
    w.world.StepUntil([this] { return !manager->IsChanging(); });
  }

  uipages_test::PageWorld w;
  boot_test::Services services;
  std::shared_ptr<WindowStateManager> manager = std::make_shared<WindowStateManager>();
  engine::Ref<PlainController> unit;
  engine::Transform* stateParent = nullptr;
};

TEST_F(MainPages, TheMainPageOpensQueuedAtItsHierarchyInsideTheStateParent) {
  auto page = MakePage("UnitTop");
  unit->ActChangeMainState(page, 10, true, Adjunct::None);
  EXPECT_EQ(unit->LowestHierarchy(), 10);
  EXPECT_EQ(page->PageData().Hierarchy, 10);
  // Before the world settles the page is only waiting to open; it is looked for in the stack after
  // that.
  EXPECT_TRUE(w.pages->IsAnyOpenStandBy());
  w.Settle();
  ASSERT_TRUE(page);
  EXPECT_TRUE(w.pages->controller().IsInStack(page.get()));
  EXPECT_EQ(page->transform()->parent()->parent(), stateParent);
}

TEST_F(MainPages, TheBackKeyFollowsTheBackCommandOrThePagesOwnAction) {
  struct Case {
    const char* name;
    std::optional<bool> isBackToHome;  // the bool form; none: the command form with a Quest command
    bool ownBackAction;
    eHomeStateData stateAfter;
    bool pageClosed;
    bool ownActionRan;
  };
  const Case cases[] = {
      {"home", true, false, eHomeStateData::Home, false, false},
      {"a command", std::nullopt, false, eHomeStateData::Quest, false, false},
      {"home over an own action", true, true, eHomeStateData::Home, false, false},
      {"no command, own action", false, true, eHomeStateData::None, false, true},
      {"no command, no action", false, false, eHomeStateData::None, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto page = MakePage(std::string("Page ") + c.name);
    bool ownActionRan = false;
    // The assignment is also the return value, so the action reports true while it records that it
    // ran.
    if (c.ownBackAction) page->SetBackAction([&ownActionRan] { return ownActionRan = true; });
    if (c.isBackToHome.has_value()) {
      unit->ActChangeMainState(page, 10, *c.isBackToHome, Adjunct::None);
    } else {
      unit->ActChangeMainState(page, 10, std::make_shared<WindowStateManager::SceneStateCmd>(eHomeStateData::Quest),
                               Adjunct::None);
    }
    w.Settle();
    // The manager keeps its state from row to row. The third row leaves it at Home, so the last
    // two rows, which expect no change, must still find Home.
    const eHomeStateData before = manager->GetNowState();
    EXPECT_TRUE(page->Back());
    RunAskedChange();
    w.Settle();
    EXPECT_EQ(manager->GetNowState(), c.stateAfter == eHomeStateData::None ? before : c.stateAfter);
    EXPECT_EQ(page == nullptr, c.pageClosed);
    EXPECT_EQ(ownActionRan, c.ownActionRan);
    // Pages that survived the back key are closed here, so the next row does not start on top of
    // them.
    if (page != nullptr) page->Close();
    w.Settle();
  }
}

TEST_F(MainPages, WithoutAPageManagerNothingOpensAndTheErrorIsLogged) {
  auto page = engine::GameObject::Create("Lonely")->AddComponent<WindowCreatePage>();
  // Destroyed at once and not at the end of a frame, so the next call already finds no manager.
  engine::DestroyImmediate(w.pages->gameObject());
  unit->ActChangeMainState(page, 10, true, Adjunct::None);
  EXPECT_TRUE(w.world.HasLog("no page manager"));
  // The hierarchy is recorded even though no page could be opened.
  EXPECT_EQ(unit->LowestHierarchy(), 10);
}

}  // namespace
