/*
 * Builds small canvases with buttons and checks which button a name or path finds, and what a
 * press sets off. The search test changes one state at a time (active, interactable, group) and
 * asks again, so its steps depend on their order. The press tests count clicks through a listener.
 */
#include "engine/ui/ButtonPress.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using uitest::UiWorld;

struct Pressing : UiWorld {
  Ref<Canvas> canvas = MakeCanvas("Canvas");
  // The button sits on a graphic of its own, named as the search should find it.
  Ref<Button> Make(const std::string& name, Transform* parent) {
    return MakeGraphic(name, parent, 0, 0, 100, 40)->gameObject()->AddComponent<Button>();
  }
};

TEST(ButtonPressTest, FindsByNameOrPathEndOnlyWhatCanBePressed) {
  Pressing w;
  auto footer = GameObject::Create("Footer", w.canvas->transform());
  auto menu = GameObject::Create("Menu", w.canvas->transform());
  auto inMenu = w.Make("ButtonQuest", menu->transform());
  auto inFooter = w.Make("ButtonQuest", footer->transform());
  // Menu was made first, so only the Footer segment can lead to this button.
  EXPECT_EQ(ButtonPress::Find("Footer/ButtonQuest"), inFooter);
  EXPECT_EQ(ButtonPress::Find("Canvas/Footer/ButtonQuest"), inFooter);
  // A leading slash is dropped before the search.
  EXPECT_EQ(ButtonPress::Find("/Canvas/Menu/ButtonQuest"), inMenu);
  EXPECT_EQ(ButtonPress::Find("Other/ButtonQuest"), nullptr);
  EXPECT_EQ(ButtonPress::Find(""), nullptr);
  // A template's copy answers to the template's name, and only with the exact suffix.
  auto popup = GameObject::Create("Popup(Clone)", w.canvas->transform());
  auto ok = w.Make("Ok", popup->transform());
  EXPECT_EQ(ButtonPress::Find("Popup/Ok"), ok);
  EXPECT_EQ(ButtonPress::Find("Popup(Clone)/Ok"), ok);
  // Segments must match whole names; a mere prefix is not enough.
  EXPECT_EQ(ButtonPress::Find("Pop/Ok"), nullptr);
  // An inactive, switched-off or group-blocked button is passed over for the next one by that name.
  menu->SetActive(false);
  // The Menu branch is inactive, so the search goes on to the one in Footer.
  EXPECT_EQ(ButtonPress::Find("ButtonQuest"), inFooter);
  inFooter->SetInteractable(false);
  EXPECT_EQ(ButtonPress::Find("ButtonQuest"), nullptr);
  inFooter->SetInteractable(true);
  footer->AddComponent<CanvasGroup>()->SetInteractable(false);
  // The button itself is interactable again; the group on its parent is what blocks it.
  EXPECT_EQ(ButtonPress::Find("ButtonQuest"), nullptr);
  menu->SetActive(true);
  EXPECT_EQ(ButtonPress::Find("ButtonQuest"), inMenu);
  // Footer's button is still blocked by the group, so it is not listed, and a copy is listed under
  // its full name with the suffix.
  EXPECT_EQ(ButtonPress::PressablePaths(), (std::vector<std::string>{"Canvas/Menu/ButtonQuest", "Canvas/Popup(Clone)/Ok"}));
}

TEST(ButtonPressTest, APressClicksOnceThroughThePointerHandlers) {
  Pressing w;
  auto button = w.Make("Ok", w.canvas->transform());
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  // With this transition the button records its triggers, which lets the test see the pressed
  // state after the press is over.
  button->SetTransition(Selectable::Transition::Animation);
  EXPECT_TRUE(ButtonPress::Press("Ok"));
  EXPECT_EQ(clicks, 1);
  // The button went through pressed and back, as a tap shows it.
  const auto& triggers = button->triggeredAnimations();
  EXPECT_NE(std::find(triggers.begin(), triggers.end(), "Pressed"), triggers.end());
  button->SetInteractable(false);
  EXPECT_FALSE(ButtonPress::Press(button));
  EXPECT_FALSE(ButtonPress::Press("Missing"));
  // Neither refused press may reach the listener.
  EXPECT_EQ(clicks, 1);
}

TEST(ButtonPressTest, AClickThatDestroysItsButtonEndsThePressSafely) {
  Pressing w;
  auto button = w.Make("Close", w.canvas->transform());
  Ref<GameObject> go(button->gameObject());
  int clicks = 0;
  button->onClick().AddListener([&] {
    ++clicks;
    // Destroyed at once, in the middle of the press, with the exit event still to be sent.
    DestroyImmediate(go.get());
  });
  // The result is still true, because the button could be pressed when the tap began.
  EXPECT_TRUE(ButtonPress::Press(button));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(go, nullptr);
}

}  // namespace
}  // namespace engine
