/*
 * Checks the toggle group, the single toggle, the switching button and the copying of a whole
 * group. Most state checks call OnPressed directly, without stepping the world; the copy test
 * steps it and sends a real pointer click, so that the listeners hooked in Start are covered as
 * well.
 */
#include "foundation/widgets/buttons/cToggleButtonGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "foundation/widgets/buttons/cSwitchingButton.h"
#include "foundation/widgets/buttons/cToggleButton.h"

namespace {

// Members are built in declaration order, so the world exists before the group object is created
// in it and is destroyed after the group reference. Events collects the ids the group reports.
struct ToggleFixture {
  engine::testing::World world;
  engine::Ref<cToggleButtonGroup> group = engine::GameObject::Create("Group")->AddComponent<cToggleButtonGroup>();
  std::vector<int> events;
  engine::Ref<cToggleButton> Make(int id, bool onOnly) {
    auto go = engine::GameObject::Create("Toggle" + std::to_string(id));
    auto button = go->AddComponent<engine::Button>();
    auto toggle = go->AddComponent<cToggleButton>();
    toggle->SetButton(button);
    toggle->SetIsOnOnly(onOnly);
    // Add installs the group's handler itself, so presses reach the group although its Start has
    // not run.
    group->Add(toggle, id, false);
    return toggle;
  }
  ToggleFixture() {
    group->SetPressEvent([this](int id) { events.push_back(id); });
  }
};

TEST(ToggleButtonGroupTest, AnOnOnlyToggleIgnoresPressesWhileOnAndSelectFreesIt) {
  ToggleFixture f;
  auto a = f.Make(1, true);
  auto b = f.Make(2, true);
  a->OnPressed();
  EXPECT_TRUE(a->ButtonState());
  EXPECT_FALSE(a->Button()->enabled());
  // The toggle is already on and on-only, so this press returns early and events stays at {1}.
  a->OnPressed();
  EXPECT_EQ(f.events, (std::vector<int>{1}));
  b->OnPressed();
  EXPECT_FALSE(a->ButtonState());
  EXPECT_EQ(f.group->GetSelectButtonNumber(), 2);
  // Selecting 1 switches toggle 2 off, and for an on-only toggle that enables its button again.
  f.group->Select(1);
  EXPECT_TRUE(a->ButtonState());
  EXPECT_FALSE(b->ButtonState());
  EXPECT_TRUE(b->Button()->enabled());
  EXPECT_EQ(f.events.size(), 2u);  // Select sends nothing
}

TEST(ToggleButtonGroupTest, SwitchingOffLeavesTheOthersAndUnknownIdsSelectNothing) {
  ToggleFixture f;
  auto a = f.Make(1, false);
  auto b = f.Make(2, false);
  // Shares id 2 with b, to show that the group treats equal ids as one choice in Select and
  // SetEnable.
  auto twin = f.Make(2, false);
  a->OnPressed();
  b->OnPressed();
  EXPECT_FALSE(a->ButtonState());
  b->OnPressed();  // switched off by a press: no group event, others untouched
  EXPECT_EQ(f.events, (std::vector<int>{1, 2}));
  f.group->Select(2);
  EXPECT_TRUE(b->ButtonState());
  EXPECT_TRUE(twin->ButtonState());
  f.group->SetEnable(2, false);
  EXPECT_FALSE(b->Button()->interactable());
  EXPECT_FALSE(twin->Button()->interactable());
  // No toggle has id 9, so Select switches all of them off and the selected number falls back to
  // 0.
  f.group->Select(9);
  EXPECT_EQ(f.group->GetSelectButtonNumber(), 0);
  // Both b at index 1 and its twin at index 2 have id 2; the first match is returned.
  EXPECT_EQ(f.group->GetToggleButtonIndex(2), 1);
  EXPECT_EQ(f.group->GetToggleButtonIndex(9), -1);
}

TEST(ToggleButtonTest, AnEmptyPathHidesTheImageAndAPictureKeepsItsProportions) {
  engine::testing::World world;
  auto go = engine::GameObject::Create("Toggle");
  auto toggle = go->AddComponent<cToggleButton>();
  auto imageObject = engine::GameObject::Create("Image", go->transform());
  auto rt = imageObject->AddComponent<engine::RectTransform>();
  rt->SetSizeDelta({10, 40});
  toggle->m_image = imageObject->AddComponent<engine::Image>();
  toggle->SetImage(std::string());
  EXPECT_FALSE(imageObject->activeSelf());
  imageObject->SetActive(true);
  engine::Sprite picture("banner", nullptr, {0, 0, 200, 100}, {});
  toggle->SetImage(picture);
  // The height of 40 is kept and the width follows the picture's 200 by 100 shape: 40 * 200 / 100
  // = 80.
  EXPECT_FLOAT_EQ(rt->sizeDelta().x, 80.f);
  EXPECT_EQ(toggle->m_image->sprite(), "banner");
}

TEST(SwitchingButtonTest, CyclesItsTargetsKeepsASetupStartAndDoesNothingWithoutTargets) {
  engine::testing::World world;
  auto go = engine::GameObject::Create("Switch");
  auto sw = go->AddComponent<cSwitchingButton>();
  for (int i = 0; i < 3; ++i) sw->m_targets.push_back(engine::GameObject::Create("T" + std::to_string(i)));
  // Differs from the index given to Setup, so the check after the step shows that Start does not
  // replace an explicit setup with m_startId.
  sw->m_startId = 2;
  sw->Setup(1);
  world.Step();  // started: the set-up target stays
  EXPECT_EQ(sw->Counter(), 1);
  std::vector<int> seen;
  for (int i = 0; i < 3; ++i) {
    sw->OnPressed();
    seen.push_back(sw->Counter());
  }
  // Starting from 1 with three targets, the counter goes to 2, wraps to 0 and comes back to 1,
  // which leaves only target 1 of the two checked below active.
  EXPECT_EQ(seen, (std::vector<int>{2, 0, 1}));
  EXPECT_TRUE(sw->m_targets[1]->activeSelf());
  EXPECT_FALSE(sw->m_targets[0]->activeSelf());

  auto empty = engine::GameObject::Create("Empty")->AddComponent<cSwitchingButton>();
  world.Step();
  empty->OnPressed();  // no targets: no modulo by zero, nothing changes
  EXPECT_EQ(empty->Counter(), 0);
  // A length of 0 gives 0, and stepping back from 0 in a length of 3 wraps to 2.
  EXPECT_EQ(cSwitchingButton::Repeat(5, 1, 0), 0);
  EXPECT_EQ(cSwitchingButton::Repeat(0, -1, 3), 2);
}

}  // namespace

namespace {

TEST(ToggleButtonGroupTest, ACopiedGroupAndItsTogglesPointIntoTheCopy) {
  engine::testing::World world;
  auto root = engine::GameObject::Create("Tabs");
  auto group = root->AddComponent<cToggleButtonGroup>();
  auto go = engine::GameObject::Create("Tab", root->transform());
  auto toggle = go->AddComponent<cToggleButton>();
  toggle->SetButton(go->AddComponent<engine::Button>());
  toggle->m_image = engine::GameObject::Create("Icon", go->transform())->AddComponent<engine::Image>();
  toggle->m_texts = {engine::GameObject::Create("Text", go->transform())->AddComponent<engine::Text>()};
  // The list is filled directly instead of through Add, so the handler comes from the group's
  // Start and the toggle keeps its default id 0.
  group->m_toggleButtonList = {toggle};

  const auto copy = engine::Instantiate(group);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->Buttons().size(), 1u);
  const auto copied = engine::RefCast<cToggleButton>(copy->Buttons()[0]);
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, toggle);
  EXPECT_EQ(copied->Button()->gameObject(), copied->gameObject());
  EXPECT_EQ(copied->m_image->transform()->parent(), copied->transform());
  EXPECT_EQ(copied->m_texts[0]->transform()->parent(), copied->transform());

  // Pressing the copy's button reports through the copy's group only.
  std::vector<int> original, copiedEvents;
  group->SetPressEvent([&](int id) { original.push_back(id); });
  copy->SetPressEvent([&](int id) { copiedEvents.push_back(id); });
  // Lets Start run on the copies, which hooks the copied button's click and the copied group's
  // handler before the click below.
  world.Step(2);
  engine::PointerEventData e;
  copied->Button()->OnPointerClick(e);
  EXPECT_TRUE(copied->ButtonState());
  EXPECT_FALSE(toggle->ButtonState());
  // The reported id is the untouched default 0.
  EXPECT_EQ(copiedEvents, (std::vector<int>{0}));
  EXPECT_TRUE(original.empty());
}

}  // namespace
