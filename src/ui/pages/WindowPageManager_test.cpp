/*
 * Drives the page manager inside a simulated scene. Each test builds its own PageWorld, places
 * pages under the manager's window parent, requests openings or closings, and then runs frames
 * before it looks at the stack, covers, adjuncts or callbacks. An opening is only queued by the
 * call, so checks made before the first frame see the waiting state. Step is used where a moment
 * in between matters and Settle where only the end state does. A page reference that tests false
 * means the page object has been destroyed.
 */
#include "ui/pages/WindowPageManager.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "foundation/widgets/toast/ToastHost.h"
#include "masterdata/ExtraDefineManager.h"
#include "masterdata/Property.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/pages/WindowPageObjectData.h"
#include "ui/pages/WindowPopupPage.h"

namespace {

using uipages_test::PageWorld;
using Adjunct = WindowPageManager::Adjunct;
using Parent = WindowPageManager::ParentType;

// A page with motion needs several frames to fade in or out. Tests that look at a half-finished
// opening or closing pass true; the others avoid the wait.
engine::Ref<WindowCreatePage> MakePage(PageWorld& w, const std::string& name, bool withMotion = false) {
  auto go = engine::GameObject::Create(name, w.pages->GetWindowParent());
  if (withMotion) {
    auto motion = go->AddComponent<MotionObject>();
    motion->SetFadeInMotion(FadeInOutMotion::PopUp_ScaleIn);
    motion->SetFadeOutMotion(FadeInOutMotion::PopUp_ScaleOut);
  }
  return go->AddComponent<WindowCreatePage>();
}

TEST(WindowPageManagerTest, ATopLevelPageOpenedWhileAnotherIsQueuedLandsAboveIt) {
  PageWorld w;
  auto a = MakePage(w, "A");
  auto b = MakePage(w, "B");
  w.pages->OpenPage(a, 0, Adjunct::None, Parent::Main);
  // Without an explicit level the page goes one above the highest known one. A is still queued at
  // level 0, and B must count it and get 0 + 1 = 1.
  w.pages->OpenPage(b, Adjunct::None, Parent::Main);
  EXPECT_EQ(a->PageData().Hierarchy, 0);
  EXPECT_EQ(b->PageData().Hierarchy, 1);
  // Levels are given out at the call, but neither page has opened before a frame runs.
  EXPECT_FALSE(w.pages->IsAnyOpened());
  EXPECT_TRUE(w.pages->IsAnyOpenStandBy());
  w.Settle();
  EXPECT_EQ(w.pages->controller().pageList().size(), 2u);
  // The direct parent of an opened page is its own container, so the Main object is two steps up.
  EXPECT_EQ(a->transform()->parent()->parent(), w.main->transform());
}

TEST(WindowPageManagerTest, ToastsFindThePagesOnceTheyWakeAndNoneOnceTheyAreGone) {
  PageWorld w;
  EXPECT_EQ(ToastHost::Current(), engine::Ref<engine::Behaviour>(w.pages));
  // The immediate form destroys within the call, so the next check needs no frame in between.
  engine::DestroyImmediate(w.pages->gameObject());
  EXPECT_EQ(ToastHost::Current(), nullptr);
}

TEST(WindowPageManagerTest, AnOpeningWaitsForAPageThatIsClosing) {
  PageWorld w;
  auto a = MakePage(w, "A", true);
  w.pages->OpenPage(a, 0, Adjunct::None, Parent::Main);
  w.Settle();
  a->Close();
  auto b = MakePage(w, "B");
  // B asks for the level that A is still leaving. A's fade-out gives the test a span in which B
  // has to wait.
  w.pages->OpenPage(b, 0, Adjunct::None, Parent::Main);
  w.world.Step(2);  // A's fade-out plays
  // Stops the test here if A is already gone, because the next line reads through the reference.
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->IsClosing());
  EXPECT_TRUE(w.pages->IsOpenStandBy<WindowCreatePage>());
  EXPECT_FALSE(b->IsOpening() || w.pages->controller().IsInStack(b.get()));
  w.Settle();
  EXPECT_FALSE(a);
  EXPECT_TRUE(w.pages->controller().IsInStack(b.get()));
}

TEST(WindowPageManagerTest, AnExplicitLevelClosesThePageAtThatLevelFirst) {
  PageWorld w;
  auto a = MakePage(w, "A");
  auto b = MakePage(w, "B");
  w.pages->OpenPage(a, 1, Adjunct::None, Parent::Main);
  w.Settle();
  // A level that is already taken means replacement, not stacking: A at level 1 is closed, then B
  // opens there, and the list still holds one page.
  w.pages->OpenPage(b, 1, Adjunct::None, Parent::Main);
  w.Settle();
  EXPECT_FALSE(a);
  ASSERT_EQ(w.pages->controller().pageList().size(), 1u);
  EXPECT_EQ(w.pages->controller().pageList()[0], b);
}

TEST(WindowPageManagerTest, ClosingTheTopTwoInOneStepBringsOnlyTheBottomToTheFront) {
  PageWorld w;
  std::vector<engine::Ref<WindowCreatePage>> p = {MakePage(w, "A"), MakePage(w, "B"), MakePage(w, "C")};
  std::vector<int> infront(3, 0);
  std::vector<int> disabled(3, 0);
  for (int i = 0; i < 3; ++i) {
    // The index is captured by copy because the callbacks run after the loop has moved on.
    p[i]->AddOnInfrontFunction([&, i] { ++infront[i]; });
    p[i]->AddOnDisableFunction([&, i] { ++disabled[i]; });
    w.pages->OpenPage(p[i], Adjunct::None, Parent::Main);
    // Settling in each round lets every page reach the front before the next one covers it. A and
    // B are therefore each disabled once, and C, which nothing covers, is not.
    w.Settle();
  }
  // Pages that do not hide what is below still tell it that it went behind.
  EXPECT_EQ(disabled, (std::vector<int>{1, 1, 0}));
  // The disable callback reports a loss of the front only; the object itself stays active.
  EXPECT_TRUE(p[0]->gameObject()->activeInHierarchy());
  p[2]->Close();
  w.Settle();
  EXPECT_EQ(infront, (std::vector<int>{0, 1, 0}));
  auto d = MakePage(w, "D");
  w.pages->OpenPage(d, Adjunct::None, Parent::Main);
  w.Settle();
  // D and B close before a frame runs. If the manager handled them one at a time, B would come to
  // the front between the two closings and its count would rise to 2; only A may gain one.
  d->Close();
  p[1]->Close();
  w.Settle();
  EXPECT_EQ(infront, (std::vector<int>{1, 1, 0}));
}

TEST(WindowPageManagerTest, APageAskedToCloseTwiceClosesOnce) {
  PageWorld w;
  auto a = MakePage(w, "A");
  int closed = 0;
  a->AddFinishCloseFunction([&] { ++closed; });
  w.pages->OpenPage(a, Adjunct::None, Parent::Main);
  w.Settle();
  a->Close();
  a->Close();
  // The third request goes through the manager instead of the page, and must fall under the same
  // guard.
  w.pages->ClosePage(engine::Ref<WindowPage>(a));
  w.Settle();
  EXPECT_EQ(closed, 1);
}

TEST(WindowPageManagerTest, APageThatIsOpenOrWaitingCannotBeRegisteredAgain) {
  PageWorld w;
  auto a = MakePage(w, "A");
  w.pages->OpenPage(a, Adjunct::None, Parent::Main);
  // This repeat arrives while the page is waiting, and the one after Settle arrives while it is on
  // the stack. Both must leave a single entry.
  w.pages->OpenPage(a, Adjunct::None, Parent::Main);
  w.Settle();
  EXPECT_EQ(w.pages->controller().pageList().size(), 1u);
  w.pages->OpenPage(a, Adjunct::None, Parent::Main);
  w.Settle();
  EXPECT_EQ(w.pages->controller().pageList().size(), 1u);
  EXPECT_TRUE(w.world.HasLog("cannot be opened again"));
}

TEST(WindowPageManagerTest, ClosingAllPagesDropsOpeningsStillWaiting) {
  PageWorld w;
  auto a = MakePage(w, "A");
  w.pages->OpenPage(a, Adjunct::None, Parent::Main);
  w.Settle();
  auto late = MakePage(w, "Late");
  w.pages->OpenPage(late, Adjunct::None, Parent::Main);
  w.pages->CloseAllPage();
  w.Settle();
  EXPECT_FALSE(w.pages->IsAnyOpened());
  EXPECT_FALSE(w.pages->IsAnyOpenStandBy());
  // A page dropped from the queue is destroyed as well, so it does not linger unopened under the
  // window parent.
  EXPECT_FALSE(late);
}

TEST(WindowPageManagerTest, TheBlockingCoverIsUpExactlyWhileSomethingAnimates) {
  PageWorld w;
  auto a = MakePage(w, "A", true);
  w.pages->OpenPage(a, Adjunct::None, Parent::Main);
  // Waiting in the queue raises no cover; the first frame starts the fade and raises exactly one.
  EXPECT_FALSE(w.covers->IsAnyCoverCalled());
  w.world.Step();
  EXPECT_TRUE(w.pages->IsPlayingPage());
  EXPECT_EQ(w.covers->GetCoverCount(CanvasCoverManager::Type::CanvasCover), 1);
  w.Settle();
  EXPECT_FALSE(w.pages->IsPlayingPage());
  // The count has to return to zero once the fade ends, or the screen would stay covered.
  EXPECT_FALSE(w.covers->IsAnyCoverCalled());
}

TEST(WindowPageManagerTest, PagesKeepOpeningAtTimeScaleZero) {
  PageWorld w;
  // Scaled time stands still at zero, so an opening that waited on it would never finish. The page
  // has no motion, so this covers the queue and not the fades.
  engine::Time::SetTimeScale(0.f);
  auto a = MakePage(w, "A");
  w.pages->OpenPage(a, Adjunct::None, Parent::Main);
  w.world.Step(2);
  EXPECT_TRUE(w.pages->IsOpened<WindowCreatePage>());
}

TEST(WindowPageManagerTest, ThePanelSitsBehindThePageAndATapOnItWalksBack) {
  PageWorld w;
  auto a = MakePage(w, "A");
  // The page's own sorting order decides the panel's: 700 - 1 = 699 puts the panel directly behind
  // it.
  a->gameObject()->AddComponent<engine::Canvas>()->SetSortingOrder(700);
  w.pages->OpenPage(a, Adjunct::DialogPattern, Parent::Main);
  w.Settle();
  auto panel = w.pages->GetPanelBack(*a);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->gameObject()->name(), "Panel_Bg");
  EXPECT_EQ(panel->gameObject()->GetComponent<engine::Canvas>()->sortingOrder(), 699);
  EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
  auto back = w.pages->GetAdjunct(*a, WindowPageAdjunctBase::BackButton);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->gameObject()->name(), "BackButton");
  engine::PointerEventData e;
  // The click goes straight to the button component, so no hit testing is involved.
  panel->gameObject()->GetComponent<engine::Button>()->OnPointerClick(e);
  w.Settle();
  EXPECT_FALSE(a);
  EXPECT_FALSE(w.pages->IsAnyOpened());
}

TEST(WindowPageManagerTest, ATapOnAPanelWithoutTouchDoesNothing) {
  PageWorld w;
  auto a = MakePage(w, "A");
  w.pages->OpenPage(a, Adjunct::PanelBackNoTouch, Parent::Main);
  w.Settle();
  auto panel = w.pages->GetPanelBack(*a);
  ASSERT_TRUE(panel);
  engine::PointerEventData e;
  // The panel still carries a button, but clicking it must leave the page open.
  panel->gameObject()->GetComponent<engine::Button>()->OnPointerClick(e);
  w.Settle();
  EXPECT_TRUE(a);
}

TEST(WindowPageManagerTest, TheHeaderTitleShowsTheStatesTextOrLogsAMissingRow) {
  PageWorld w;
  // Only id 4 has a text, so the title can read "Quest" only if the current state was looked up as
  // 4.
  UiNeighbourServices::HeaderTitleText() = [](int id) -> std::optional<std::string> {
    if (id == 4) return std::string("Quest");
    return std::nullopt;
  };
  w.pages->SetWindowState(eHomeStateData::Quest);
  auto a = MakePage(w, "A");
  w.pages->OpenPage(a, Adjunct::HeaderTitle, Parent::Main);
  // Adjuncts are built within OpenPage, which is why the header can be read before any frame has
  // run.
  auto header = w.pages->GetAdjunct(*a, WindowPageAdjunctBase::HeaderTitle);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()->text(), "Quest");
  auto b = MakePage(w, "B");
  // A custom id takes precedence over the window state. The state still has a text, yet 77 is
  // looked up and reported as missing.
  b->SetHeaderCustomId(77);
  w.pages->OpenPage(b, Adjunct::HeaderTitle, Parent::Main);
  EXPECT_TRUE(w.world.HasLog("HeaderTextData is not found. id is 77"));
}

TEST(WindowPageManagerTest, ACachedTemplateIsCreatedInsideTheCallAndItsCoverGoesAFrameLater) {
  PageWorld w;
  // With the template already in stock, creation has nothing to wait for and the callback runs
  // before CreateWindowAsync returns.
  cPageTemplateLoader::Preload(WindowPopupPage::PrefabPath);
  engine::Ref<WindowPopupPage> made;
  WindowPageManager::CreateWindowAsync<WindowPopupPage>(
      WindowPopupPage::PrefabPath, [&](engine::Ref<WindowPopupPage> p) { made = p; }, CanvasCoverManager::Type::LoadingText);
  ASSERT_TRUE(made);
  EXPECT_FALSE(made->gameObject()->activeInHierarchy());  // waits under the stock object
  EXPECT_EQ(w.covers->GetCoverCount(CanvasCoverManager::Type::LoadingText), 1);
  w.world.Step();
  EXPECT_EQ(w.covers->GetCoverCount(CanvasCoverManager::Type::LoadingText), 0);
}

TEST(WindowPageManagerTest, AStateChangeBeforeTheTemplateArrivesCreatesNothing) {
  PageWorld w;
  std::function<void()> fire;
  // Keeps the manager's handler so that the test can play the state change itself. Unsubscribing
  // clears it, which makes the end of the subscription visible.
  UiNeighbourServices::SubscribeStateChangeStart() =
      [&](std::function<void()> f) -> std::optional<UiNeighbourServices::Unsubscribe> {
    fire = f;
    return UiNeighbourServices::Unsubscribe([&] { fire = nullptr; });
  };
  bool called = false;
  WindowPageManager::CreateWindowAsync<WindowPopupPage>(
      WindowPopupPage::PrefabPath, [&](engine::Ref<WindowPopupPage>) { called = true; }, CanvasCoverManager::Type::None,
      true);
  ASSERT_TRUE(fire);
  fire();
  // Gives the pending load time to finish; even then the callback must not run.
  w.world.Step(5);
  EXPECT_FALSE(called);
  EXPECT_FALSE(fire);  // the subscription ended with the delivery
}

TEST(WindowPageManagerTest, AMissingTemplateCreatesNothingAndLogsThePath) {
  PageWorld w;
  bool called = false;
  WindowPageManager::CreateWindowAsync<WindowPopupPage>(
      "UI/Common/Nope.prefab", [&](engine::Ref<WindowPopupPage>) { called = true; }, CanvasCoverManager::Type::LoadingText);
  w.world.Step(5);
  EXPECT_FALSE(called);
  EXPECT_TRUE(w.world.HasLog("UI/Common/Nope.prefab is not found."));
  // The cover raised for the load must also come down when the load fails.
  EXPECT_FALSE(w.covers->IsAnyCoverCalled());
}

TEST(WindowPageManagerTest, TheLockFlagSelectorPicksOldOrNewOrTheFirstPage) {
  PageWorld w;
  using Flag = ExtraDefine::Int;
  const auto flag = Flag::Game_Sugoroku_BgmId;
  auto root = engine::GameObject::Create("Template", w.pages->GetWindowParent());
  auto oldPage = engine::GameObject::Create("Old", root->transform());
  auto newPage = engine::GameObject::Create("New", root->transform());
  EXPECT_EQ(WindowPageManager::SelectPageByLockFlag(flag)(*root).get(), newPage.get());  // constant absent reads 0

  Property p;
  p.m_propertyInt = {{flag, 1}};
  auto source = std::make_shared<masterdata_test::MemorySource>();
  source->AddTable("property_sheet.asset", p);
  pav::database::DataBaseManager::SetSource(source);
  auto manager = engine::GameObject::Create("DataBaseManager")->AddComponent<pav::database::DataBaseManager>();
  // The preload is a coroutine and needs frames to run, here at most 200. Init follows it so that
  // the selector then reads the flag as 1 and picks the old page.
  auto runner = CoroutineRunner::Run(manager->PreloadBeforeTitle());
  w.world.StepUntil([&] { return !runner->IsRunning(); }, 200);
  ExtraDefineManager::Instance()->Init();
  EXPECT_EQ(WindowPageManager::SelectPageByLockFlag(flag)(*root).get(), oldPage.get());

  engine::Destroy(oldPage);
  // Destroy takes effect at the end of the frame, so the selector would still find the old object
  // without this step.
  w.world.Step();
  auto page = engine::GameObject::Create("Inner", newPage->transform())->AddComponent<WindowCreatePage>();
  // With no old object left, flag 1 falls back to the first page component below the root. That is
  // the one on Inner, not its parent New.
  EXPECT_EQ(WindowPageManager::SelectPageByLockFlag(flag)(*root).get(), page->gameObject());
}

TEST(WindowPageManagerTest, CopiedAndEmptyWindowsCarryTheirPage) {
  PageWorld w;
  auto original = engine::GameObject::Create("Dialog");
  auto copy = WindowPageManager::CopyWindow<WindowCreatePage>(original);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->transform()->parent(), w.pages->GetWindowParent());
  // The page component is added to the copy, and the source object stays without one.
  EXPECT_FALSE(original->GetComponent<WindowCreatePage>());
  EXPECT_EQ(WindowPageManager::CreateEmptyWindow<WindowCreatePage>("Empty")->gameObject()->name(), "Empty");
  EXPECT_FALSE(WindowPageManager::CreateEmptyWindow<WindowCreatePage>("")->gameObject()->name().empty());
}

}  // namespace
