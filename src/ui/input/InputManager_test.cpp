/*
 * Tests InputManager and InputTrigger together in a simulated world. Touches injected through
 * engine::Input reach a trigger on a canvas, go on to the manager and end in a Recorder whose
 * entries are counted. Other cases call the manager or the trigger directly, for the back-key
 * guards, the handler order and the dimming of colours.
 */
#include "ui/input/InputManager.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "ui/input/InputTrigger.h"
#include "ui/pages/MotionObject.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowCreatePage.h"

namespace {

using uipages_test::PageWorld;
using Func = InputManager::Func;

// Records every notification the manager hands out, as "<kind>:<sender>".
struct Recorder {
  std::vector<std::string> seen;
  void Attach(InputManager& input) {
    for (Func f : {Func::Up, Func::Down, Func::Pushing, Func::Enter, Func::Exit, Func::Click, Func::LongClick, Func::Back,
                   Func::LongClickMove}) {
      input.AddCall(f, [this, f](const std::string& s) {
        seen.push_back(std::to_string(static_cast<int>(f)) + ":" + s);
        // Never consumes, so handlers added after the recorder are still called.
        return false;
      });
    }
  }
  int Count(Func f) const {
    // The colon closes the number, so kind 1 does not also match entries that begin with "10:".
    const std::string prefix = std::to_string(static_cast<int>(f)) + ":";
    return static_cast<int>(
        std::count_if(seen.begin(), seen.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
  }
};

// A 200x200 tappable square at the screen's lower left.
struct TouchWorld : PageWorld {
  engine::Ref<InputTrigger> trigger;
  Recorder rec;
  TouchWorld() {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    auto square = engine::GameObject::Create("Square", canvas->transform());
    auto rt = square->AddComponent<engine::RectTransform>();
    // Anchors and pivot at 0 pin the square's corner to the canvas corner, so the touches at x 50,
    // 70 and 80 all fall inside its 200 units.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({200, 200});
    square->AddComponent<engine::Image>();
    trigger = square->AddComponent<InputTrigger>();
    rec.Attach(*input);
  }
};

TEST(InputManagerTest, TheBackKeyIsIgnoredUnderACoverDuringARequestAndWhileAPageAnimates) {
  PageWorld w;
  Recorder rec;
  rec.Attach(*w.input);
  // Each guard is raised alone, tried with one press and lowered again, so the count of 0 further
  // down covers every one of them.
  w.covers->SetActiveCover(CanvasCoverManager::Type::Connecting, true);
  w.input->BackKeyPush();
  w.covers->SetActiveCover(CanvasCoverManager::Type::Connecting, false);
  UiNeighbourServices::IsConnecting() = [] { return true; };
  w.input->BackKeyPush();
  UiNeighbourServices::IsConnecting() = [] { return false; };
  UiNeighbourServices::IsTutorialHoldingBack() = [] { return true; };
  w.input->BackKeyPush();
  UiNeighbourServices::IsTutorialHoldingBack() = [] { return false; };
  auto go = engine::GameObject::Create("Faded", w.pages->GetWindowParent());
  auto motion = go->AddComponent<MotionObject>();
  motion->SetFadeInMotion(FadeInOutMotion::PopUp_ScaleIn);
  auto page = go->AddComponent<WindowCreatePage>();
  w.pages->OpenPage(page, WindowPageManager::Adjunct::None, WindowPageManager::ParentType::Main);
  w.world.Step();
  // Proves that the fade-in is still running; otherwise the press below would not test the
  // animation guard.
  ASSERT_TRUE(w.pages->IsPlayingPage());
  w.input->BackKeyPush();
  EXPECT_EQ(rec.Count(Func::Back), 0);
  w.Settle();
  // With every guard lowered, the press goes through the Escape key, which also covers the polling
  // in Update.
  engine::Input::TapKey(engine::KeyCode::Escape);
  w.world.Step();
  EXPECT_EQ(rec.Count(Func::Back), 1);
}

TEST(InputManagerTest, AConsumingHandlerStopsTheChainAndBackNamesRaiseBackFirst) {
  PageWorld w;
  std::vector<std::string> order;
  w.input->AddCall(Func::Click, [&](const std::string& s) {
    order.push_back("first:" + s);
    return true;
  });
  auto second = w.input->AddCall(Func::Click, [&](const std::string& s) {
    order.push_back("second:" + s);
    return false;
  });
  w.input->AddCall(Func::Back, [&](const std::string& s) {
    order.push_back("back:" + s);
    return false;
  });
  w.input->PointerClick("Panel_Bg");
  // "Panel_Bg" is a back name, so the Back chain runs first with an empty sender. The first click
  // handler then consumes the click, and the second is not called.
  EXPECT_EQ(order, (std::vector<std::string>{"back:", "first:Panel_Bg"}));
  order.clear();
  w.input->RemoveCall(Func::Click, second);
  w.input->PointerClick("Ok");
  EXPECT_EQ(order, (std::vector<std::string>{"first:Ok"}));
}

TEST(InputTriggerTest, AShortPressGivesDownPushingUpAndClick) {
  TouchWorld w;
  w.trigger->EnableLongClick();
  engine::Input::BeginTouch(0, {50, 50});
  w.world.Step(3);
  engine::Input::EndTouch(0);
  w.world.Step();
  EXPECT_EQ(w.rec.Count(Func::Down), 1);
  // The routine reports with the press itself and again each time it is resumed, so a press of
  // three steps gives at least three reports.
  EXPECT_GE(w.rec.Count(Func::Pushing), 3);
  EXPECT_EQ(w.rec.Count(Func::Up), 1);
  EXPECT_EQ(w.rec.Count(Func::Click), 1);
  EXPECT_EQ(w.rec.Count(Func::LongClick), 0);
}

TEST(InputTriggerTest, APressHeldPastTheTimeAfterMovingTwentyPixelsGivesNoLongClick) {
  TouchWorld w;
  w.trigger->EnableLongClick();
  engine::Input::BeginTouch(0, {50, 50});
  w.world.Step();
  // From x 50 to x 70 is 20 pixels, more than the 15 of LongClickDistance, so LongClick returns
  // without a report.
  engine::Input::MoveTouch(0, {70, 50});
  w.world.StepSeconds(1.f);
  EXPECT_EQ(w.rec.Count(Func::LongClick), 0);
  EXPECT_EQ(w.rec.Count(Func::LongClickMove), 0);
}

TEST(InputTriggerTest, AStillLongPressGivesALongClickAndSwallowsTheReleaseClick) {
  TouchWorld w;
  w.trigger->EnableLongClick();
  engine::Input::BeginTouch(0, {50, 50});
  w.world.StepSeconds(1.f);
  EXPECT_EQ(w.rec.Count(Func::LongClick), 1);
  // The release still brings a click event, but OnPointerClick finds the long-click mark, clears
  // it and returns.
  engine::Input::EndTouch(0);
  w.world.Step();
  EXPECT_EQ(w.rec.Count(Func::Click), 0);
  // The next short press clicks again.
  w.rec.seen.clear();
  engine::Input::BeginTouch(0, {50, 50});
  w.world.Step();
  engine::Input::EndTouch(0);
  w.world.Step();
  EXPECT_EQ(w.rec.Count(Func::Click), 1);
}

TEST(InputTriggerTest, ALongClickMoveWaitsForTheFingerToLeave) {
  TouchWorld w;
  w.trigger->EnableLongClick();
  w.trigger->EnableLongClickMove();
  engine::Input::BeginTouch(0, {50, 50});
  w.world.StepSeconds(1.f);
  EXPECT_EQ(w.rec.Count(Func::LongClickMove), 0);
  // The hold time is over and the distance is still 0, so the routine waits with this flag raised.
  // Moving from x 50 to x 80 makes the distance 30, above 15, which ends the wait.
  EXPECT_TRUE(w.input->IsLongClickMoveProcessing);
  engine::Input::MoveTouch(0, {80, 50});
  w.world.Step(2);
  EXPECT_EQ(w.rec.Count(Func::LongClickMove), 1);
  EXPECT_FALSE(w.input->IsLongClickMoveProcessing);
}

TEST(InputTriggerTest, APressBegunBeforeCancelClickDoesNotClick) {
  TouchWorld w;
  engine::Input::BeginTouch(0, {50, 50});
  w.world.Step();
  // The press took its token when it began, so this call cancels it and OnPointerClick returns
  // early at the release.
  w.input->CancelClick();
  engine::Input::EndTouch(0);
  w.world.Step();
  EXPECT_EQ(w.rec.Count(Func::Click), 0);
}

TEST(InputTriggerTest, DimmingTwiceDimsOnceAndTheRestoreBringsBackTheColours) {
  TouchWorld w;
  auto image = w.trigger->gameObject()->GetComponent<engine::Image>();
  image->SetColor({1.f, 0.8f, 0.6f, 1.f});
  w.trigger->SetColorEffectiveness(false);
  // If the second call dimmed again, green would go from 0.8 through 0.4 to 0.2, and the halved
  // colours would be remembered as the originals.
  w.trigger->SetColorEffectiveness(false);
  EXPECT_FLOAT_EQ(image->color().r, 0.5f);
  EXPECT_FLOAT_EQ(image->color().g, 0.4f);
  // Alpha changed while dimmed has to survive: the restore takes red, green and blue from memory
  // but keeps the current alpha of 0.25.
  image->SetColor({0.5f, 0.4f, 0.3f, 0.25f});
  w.trigger->SetColorEffectiveness(true);
  EXPECT_FLOAT_EQ(image->color().r, 1.f);
  EXPECT_FLOAT_EQ(image->color().b, 0.6f);
  EXPECT_FLOAT_EQ(image->color().a, 0.25f);
}

TEST(InputManagerTest, EachTouchShowsOneTapEffectThatRemovesItselfInUnscaledTime) {
  TouchWorld w;
  ASSERT_NE(w.input->TapEffect(), nullptr);
  // At time scale 0 a timeline in scaled time would stand still, so the removal awaited below
  // shows that the effect uses unscaled time.
  engine::Time::SetTimeScale(0.f);
  engine::Input::BeginTouch(0, {50, 50});
  w.world.Step();
  ASSERT_EQ(w.input->TapEffects().size(), 1u);
  // This Ref does not keep the effect alive; it turns null on destruction, which is what the wait
  // below looks for.
  engine::Ref<engine::GameObject> effect = w.input->TapEffects().front();
  const engine::Vector3 expected = w.input->GetMousePosition(0);
  EXPECT_FLOAT_EQ(effect->transform()->position().x, expected.x);
  EXPECT_FLOAT_EQ(effect->transform()->position().z, 0.f);
  w.world.Step(3);
  EXPECT_EQ(w.input->TapEffects().size(), 1u) << "a held finger makes no second effect";
  // The effect's timeline runs 0.3 s whatever the time scale.
  EXPECT_TRUE(w.world.StepUntil([&] { return effect == nullptr; }, 30));
  engine::Time::SetTimeScale(1.f);
  // The finger is still down although the effect has gone, so the touch still has a position.
  EXPECT_TRUE(w.input->TryGetMousePosition(0).has_value());
  engine::Input::EndTouch(0);
  w.world.Step(2);
  EXPECT_FALSE(w.input->TryGetMousePosition(0).has_value());
}

}  // namespace
