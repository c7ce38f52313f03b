/*
 * Exercises the buttons, the event system and its observer together in a stepped world. Some tests
 * send touches through the input layer, which shows the effect of a disabled event system; others
 * call OnPointerClick directly, which bypasses the event system's input and reaches the button's
 * own checks. Frames matter throughout, since the observer counts them in LateUpdate and a test
 * moves on only by calling Step.
 */
#include "ui/scroll/ExpandButton.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/widgets/buttons/cLongPressComponent.h"

namespace {

using engine::uitest::UiWorld;
using ExpandComponent::ExpandButton;
using ExpandComponent::ExpandEventSystem;
using ExpandComponent::ExpandEventSystemObserver;
using ExpandComponent::ExpandGrayOutButton;

// A canvas and an event system with its observer, made anew for each test that declares one.
struct ButtonWorld {
  engine::testing::World world;
  engine::Ref<ExpandEventSystemObserver> observer;
  engine::Ref<ExpandEventSystem> system;
  engine::Ref<engine::Canvas> canvas;

  ButtonWorld() {
    engine::Screen::SetResolution(1280, 720);
    auto go = engine::GameObject::Create("EventSystem");
    // The observer is added first because the event system looks for it on its own object in
    // Awake.
    observer = go->AddComponent<ExpandEventSystemObserver>();
    system = go->AddComponent<ExpandEventSystem>();
    canvas = UiWorld::MakeCanvas("Canvas");
  }
  engine::Ref<ExpandButton> MakeButton(const std::string& name, float x, int* clicks) {
    auto image = UiWorld::MakeGraphic(name, canvas->transform(), x, 0, 100, 100);
    auto button = image->gameObject()->AddComponent<ExpandButton>();
    if (clicks != nullptr) button->onClick().AddListener([clicks] { ++*clicks; });
    return button;
  }
  // A tap takes two frames: the press is seen in the first and the release, which makes the click,
  // in the second.
  void Tap(engine::Vector2 p, int finger = 0) {
    engine::Input::BeginTouch(finger, p);
    world.Step();
    engine::Input::EndTouch(finger);
    world.Step();
  }
};

TEST(ExpandButtonTest, ASecondClickWithinFiveFramesReachesNoButton) {
  ButtonWorld w;
  int first = 0;
  int second = 0;
  w.MakeButton("A", 0, &first);
  w.MakeButton("B", 200, &second);
  // A lies around x 50 and B around x 250, so each tap can reach one button only.
  w.Tap({50, 50});
  ASSERT_EQ(first, 1);
  EXPECT_TRUE(w.observer->IsLocked());
  // The click's LateUpdate has already disabled the system, although the click came earlier in the
  // same frame.
  EXPECT_FALSE(w.system->enabled()) << "no input at the end of the click's frame";
  w.Tap({250, 50});
  EXPECT_EQ(second, 0);
  // The rejected tap on B used up two frames after the click, so counting goes on from 2. The
  // limit of 20 ends the loop if the system stays off.
  int frames = 2;
  while (!w.system->enabled() && frames < 20) {
    w.world.Step();
    ++frames;
  }
  EXPECT_EQ(frames, ExpandEventSystemObserver::MAX_LOCK_COUNT) << "five frames after the click";
  EXPECT_FALSE(w.observer->IsLocked());
  // The same tap that was lost before now arrives, so it was the lock that stopped it and not the
  // position.
  w.Tap({250, 50});
  EXPECT_EQ(second, 1);
}

TEST(ExpandButtonTest, TheClickLockRejectsClicksCausedByAListenerAndSurvivesItsErrors) {
  ButtonWorld w;
  int inner = 0;
  auto other = w.MakeButton("Other", 200, &inner);
  auto button = w.MakeButton("Main", 0, nullptr);
  // The listener runs while the shared flag is held, so the nested click on the other button is
  // refused. It then throws, which tests the release of the flag as well.
  button->onClick().AddListener([&] {
    EXPECT_TRUE(ExpandButton::IsButtonLocked());
    engine::PointerEventData e;
    other->OnPointerClick(e);
    throw std::runtime_error("listener failed");
  });
  engine::PointerEventData e;
  button->OnPointerClick(e);
  // The inner listener did not run, and the warning below shows that the click was refused by the
  // lock.
  EXPECT_EQ(inner, 0);
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Warning, "PointerUpClick Other button process is working"));
  EXPECT_TRUE(w.world.HasLog("listener failed"));
  EXPECT_FALSE(ExpandButton::IsButtonLocked()) << "an error leaves no lock";
}

TEST(ExpandButtonTest, ATapAfterALongPressDoesNothing) {
  ButtonWorld w;
  auto image = UiWorld::MakeGraphic("Held", w.canvas->transform(), 0, 0, 100, 100);
  // Added before the button, which looks up the long press component once, in its Awake.
  auto longPress = image->gameObject()->AddComponent<cLongPressComponent>();
  int clicks = 0;
  auto button = image->gameObject()->AddComponent<ExpandButton>();
  button->onClick().AddListener([&] { ++clicks; });
  // Sets the flag directly in place of holding a finger down for the needed time.
  longPress->SetHasTriggered(true);
  engine::PointerEventData e;
  button->OnPointerClick(e);
  EXPECT_EQ(clicks, 0);
  // With the flag cleared the same event counts, which also shows that the swallowed click left no
  // lock behind.
  longPress->SetHasTriggered(false);
  button->OnPointerClick(e);
  EXPECT_EQ(clicks, 1);
}

TEST(ExpandButtonTest, WhilePinchScalingTheLockRejectsAndASecondFingerIsReported) {
  ButtonWorld w;
  w.system->IsScaling = true;
  int clicks = 0;
  auto button = w.MakeButton("A", 0, &clicks);
  engine::PointerEventData e;
  // The multi tap warning needs a pointer id above 0, so this stands for a second finger. It is a
  // report only: the click still goes through.
  e.pointerId = 1;
  button->OnPointerClick(e);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Warning, "Multi Tap is not enable"));
  EXPECT_TRUE(w.system->IsLock());
  // No frame has passed, so the observer is still locked from the first click; with scaling on,
  // that is enough to refuse this one.
  button->OnPointerClick(e);
  EXPECT_EQ(clicks, 1);
  w.system->IsScaling = false;
  EXPECT_FALSE(w.system->IsLock()) << "the lock counts only while scaling";
  // The observer is still locked although IsLock is now false, so a second StartLock logs the
  // warning.
  w.observer->StartLock();
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Warning, "event system is already locked"));
}

TEST(ExpandEventSystemObserverTest, AnEventSystemSwitchedOffIsRestoredOnTheNextUnlockedFrame) {
  ButtonWorld w;
  w.system->SetEnabled(false);
  // One step is enough: LateUpdate finds no current system and no lock, and enables its own
  // system.
  w.world.Step();
  EXPECT_TRUE(w.system->enabled());
  EXPECT_EQ(engine::EventSystem::current(), w.system.get());
  EXPECT_TRUE(w.world.HasLog("event system is unEnabled! I will recover."));
}

TEST(ExpandButtonTest, GreyPointsTheTransitionsAtTheDisabledLook) {
  ButtonWorld w;
  auto button = w.MakeButton("A", 0, nullptr);
  auto grayButton =
      UiWorld::MakeGraphic("G", w.canvas->transform(), 200, 0, 100, 100)->gameObject()->AddComponent<ExpandGrayOutButton>();
  using T = engine::Selectable::AnimationTriggers;
  auto names = [](const T& t) {
    return std::vector<std::string>{t.normalTrigger, t.highlightedTrigger, t.pressedTrigger, t.selectedTrigger,
                                    t.disabledTrigger};
  };
  // The order is normal, highlighted, pressed, selected, disabled. The last name is "Disabled" in
  // either look.
  const std::vector<std::string> grey = {"Disabled", "Disabled", "Disabled", "Disabled", "Disabled"};
  button->SetGrayout(true);
  grayButton->SetGrayOut(true);
  EXPECT_TRUE(button->IsGrayOut());
  EXPECT_EQ(names(button->animationTriggers()), grey);
  EXPECT_EQ(names(grayButton->animationTriggers()), grey);
  button->SetGrayoutImmediate(false);
  grayButton->SetGrayOut(false);
  EXPECT_FALSE(grayButton->IsGrayOut());
  // The two classes differ in one place when grey is taken off: selected becomes "Highlighted" on
  // this button and "Selected" on the other.
  EXPECT_EQ(names(button->animationTriggers()),
            (std::vector<std::string>{"Normal", "Highlighted", "Pressed", "Highlighted", "Disabled"}));
  EXPECT_EQ(names(grayButton->animationTriggers()),
            (std::vector<std::string>{"Normal", "Highlighted", "Pressed", "Selected", "Disabled"}));
  EXPECT_TRUE(button->enabled()) << "switched off and on again";
  EXPECT_TRUE(button->IsInteractable()) << "grey stays clickable";
}

}  // namespace
