/*
 * Tests one page on its own, without the manager: the open and close functions, back handling and
 * named input actions are called directly. A page without motions finishes opening or closing
 * within the call, while a faded one needs frames from the world. Once opened, the page sits in a
 * container object named Page, which is activated with it and takes it along when destroyed.
 */
#include "ui/pages/WindowPage.h"

#include <gtest/gtest.h>

#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/pages/WindowPageObjectData.h"

namespace {

using uipages_test::PageWorld;

engine::Ref<WindowCreatePage> MakePage(const std::string& name, bool withMotion = false) {
  auto go = engine::GameObject::Create(name);
  if (withMotion) {
    auto motion = go->AddComponent<MotionObject>();
    motion->SetFadeInMotion(FadeInOutMotion::PopUp_ScaleIn);
    motion->SetFadeOutMotion(FadeInOutMotion::PopUp_ScaleOut);
  }
  return go->AddComponent<WindowCreatePage>();
}

TEST(WindowPageTest, APageWithoutMotionsHasFinishedOpeningWhenTheCallReturns) {
  PageWorld w;
  auto page = MakePage("Plain");
  int finished = 0;
  std::vector<std::string> order;
  page->AddOnEnableFunction([&] { order.push_back("enable"); });
  page->AddStartOpenFunction([&] { order.push_back("start"); });
  page->AddFinishOpenFunction([&] { ++finished; });
  page->StartOpenFunction();
  EXPECT_FALSE(page->IsOpening());
  EXPECT_EQ(finished, 1);
  // Enable callbacks run before start callbacks, so a start callback can rely on what enabling
  // prepared.
  EXPECT_EQ(order, (std::vector<std::string>{"enable", "start"}));
  ASSERT_NE(page->transform()->parent(), nullptr);
  EXPECT_EQ(page->transform()->parent()->gameObject()->name(), "Page");
  EXPECT_TRUE(page->gameObject()->activeInHierarchy());
}

TEST(WindowPageTest, AThreeFrameFadeKeepsTheOpeningForThreeFrames) {
  PageWorld w;
  auto page = MakePage("Faded", true);
  int finished = 0;
  page->AddFinishOpenFunction([&] { ++finished; });
  page->StartOpenFunction();
  EXPECT_TRUE(page->IsOpening());
  EXPECT_TRUE(page->IsAnimating());
  constexpr float kFrame = 0.07f;  // the shipped fade lasts 0.2 s: three such frames
  // Two frames make 0.14 s, short of the fade's 0.2 s; the third brings it to 0.21 s and ends the
  // opening.
  w.world.Step(2, kFrame);
  EXPECT_TRUE(page->IsOpening());
  EXPECT_EQ(finished, 0);
  w.world.Step(1, kFrame);
  EXPECT_FALSE(page->IsOpening());
  EXPECT_EQ(finished, 1);
}

TEST(WindowPageTest, ShowTwicePlaysOnceAndAnInstantSwitchPlaysNothing) {
  PageWorld w;
  auto page = MakePage("Faded", true);
  auto data = page->MyWindowPage();
  data->Show(true);
  // The current motion serves as a mark: if the second Show started the fade again, a different
  // one would be found here.
  auto wrapper = page->gameObject()->GetComponent<MotionObject>()->NowMotionObject();
  ASSERT_TRUE(wrapper);
  data->Show(true);
  EXPECT_EQ(page->gameObject()->GetComponent<MotionObject>()->NowMotionObject(), wrapper);
  w.world.Step(10);
  data->SetActiveInstant(false);
  EXPECT_FALSE(data->IsPlaying());
  EXPECT_FALSE(page->gameObject()->activeSelf());
  // Only Show writes the shown state, so the instant switch leaves it true on an inactive object.
  EXPECT_TRUE(data->IsShow());
}

TEST(WindowPageTest, ABackActionDecidesAndFalseKeepsThePageOpen) {
  PageWorld w;
  auto page = MakePage("P");
  page->SetBackAction([] { return false; });
  // The action's own result is what Back returns; setting a null action brings the default
  // handling back.
  EXPECT_FALSE(page->Back());
  page->SetBackAction(nullptr);
  EXPECT_TRUE(page->Back());  // never opened: no close action, still consumed
}

TEST(WindowPageTest, AnExactNameWinsAndEveryContainedKeyRuns) {
  PageWorld w;
  auto page = MakePage("P");
  std::vector<std::string> ran;
  page->AddActionByMatchCase("Icon_1", [&] { ran.push_back("exact"); });
  page->AddActionByContain(InputFunc::Click, "Icon", [&](const std::string& s) { ran.push_back("icon:" + s); });
  page->AddActionByContain(InputFunc::Click, "_2", [&](const std::string& s) { ran.push_back("two:" + s); });
  // An exact match ends the search, so the "Icon" key does not run although the name contains it.
  EXPECT_TRUE(page->Action(InputFunc::Click, "Icon_1"));
  EXPECT_EQ(ran, std::vector<std::string>{"exact"});
  ran.clear();
  // No exact entry fits, and the name contains both keys, so both run and each receives the full
  // name.
  EXPECT_TRUE(page->Action(InputFunc::Click, "Icon_2"));
  EXPECT_EQ(ran, (std::vector<std::string>{"icon:Icon_2", "two:Icon_2"}));
  EXPECT_FALSE(page->Action(InputFunc::Click, ""));
  // Exact entries are not consulted for Down, and the partial keys were registered for Click.
  EXPECT_FALSE(page->Action(InputFunc::Down, "Icon_1"));
  ran.clear();
  page->OnButton("Icon_2");  // buttons run exact entries only
  EXPECT_TRUE(ran.empty());
  page->RemoveActionByMatchCase("Icon_1");
  EXPECT_TRUE(page->Action(InputFunc::Click, "Icon_1"));  // now only the partial key answers
  EXPECT_EQ(ran, std::vector<std::string>{"icon:Icon_1"});
}

TEST(WindowPageTest, HoldingPlusStepsOnTheSixteenthEighteenthAndTwentiethReport) {
  PageWorld w;
  auto page = MakePage("Count");
  std::vector<int> asked;
  page->SettingOperationCountFunction(5, 1, 99, [&](int c) {
    asked.push_back(c);
    return c;
  });
  page->Action(InputFunc::Down, "Plus");
  for (int i = 0; i < 20; ++i) page->Action(InputFunc::Pushing, "Plus");
  // The first fifteen reports change nothing. Reports 16, 18 and 20 each add one, taking the
  // starting count of 5 to 6, 7 and 8.
  EXPECT_EQ(asked, (std::vector<int>{6, 7, 8}));
  page->Action(InputFunc::Click, "Max");
  // Asking for the maximum again at the ceiling must keep the count at 99; Minus then gives 98.
  page->Action(InputFunc::Click, "Max");
  EXPECT_EQ(page->OperationCount(), 99);
  EXPECT_EQ(asked.back(), 99);
  page->OnButton("Minus");
  EXPECT_EQ(page->OperationCount(), 98);
}

TEST(WindowPageTest, TheContainerGoesAtTheEndOfTheFrameAndTheCloseCallbacksStillSeeThePage) {
  PageWorld w;
  auto page = MakePage("P");
  page->StartOpenFunction();
  auto container = page->GetPageObject();
  bool sawPage = false;
  page->AddFinishCloseFunction([&] { sawPage = page != nullptr && page->gameObject()->name() == "P"; });
  page->StartCloseFunction();
  // With no fade to wait for, the finish callbacks have already run inside the close call.
  // Destruction waits for the end of the frame, so they could still read the page's name.
  EXPECT_TRUE(sawPage);
  EXPECT_TRUE(container);
  w.world.Step();
  EXPECT_FALSE(container);
  EXPECT_FALSE(page);
}

TEST(WindowPageTest, AContainerThatWentAwayIsMadeAfresh) {
  PageWorld w;
  auto page = MakePage("P");
  auto first = page->GetPageObject();
  engine::DestroyImmediate(first);
  auto second = page->GetPageObject();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->name(), "Page");
  // A new container starts inactive and stays so until the page opens.
  EXPECT_FALSE(second->activeSelf());
}

}  // namespace
