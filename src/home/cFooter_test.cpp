/*
 * Checks how the footer reacts to menu selections, show and hide requests and light changes. The
 * fixture builds a footer with an animator on a child object and buttons for Home, Quest, Gacha
 * and Deck, then passes Setup a callback that appends each reported state to a list. Tests call
 * the footer or a button directly and read back that list, the sent triggers or the image alphas.
 * Fades need the world to be stepped, so the light tests advance it before they compare.
 */
#include "home/cFooter.h"

#include <gtest/gtest.h>

#include "home/HomeTestSupport.h"
#include "home/tutorial/TutorialManager.h"

namespace {

using home_test::HomeWorld;

class FooterTest : public ::testing::Test {
 protected:
  // Shop gets no button here, which lets the tests use it as a state the footer cannot find.
  FooterTest() {
    obj = engine::GameObject::Create("Footer");
    footer = obj->AddComponent<cFooter>();
    animatorObj = engine::GameObject::Create("Animator", obj->transform());
    engine::Ref<engine::Animator> animator = animatorObj->AddComponent<engine::Animator>();
    animator->SetController(ShowHideTriggers::Controller());
    footer->SetAnimation(animator);
    for (eHomeStateData s : {eHomeStateData::Home, eHomeStateData::Quest, eHomeStateData::Gacha, eHomeStateData::Deck}) {
      engine::Ref<engine::GameObject> b = engine::GameObject::Create("Button", obj->transform());
      buttons[s] = b->AddComponent<engine::Button>();
      footer->AddFooterObject(cFooter::cFooterObject(s, buttons[s], ImageDrawObject::Create(b)));
    }
    footer->Setup([this](eHomeStateData s) { pressed.push_back(s); });
  }

  // Declared first, so it is built before the engine references below and destroyed after them.
  HomeWorld w;
  engine::Ref<engine::GameObject> obj;
  engine::Ref<engine::GameObject> animatorObj;
  engine::Ref<cFooter> footer;
  std::map<eHomeStateData, engine::Ref<engine::Button>> buttons;
  std::vector<eHomeStateData> pressed;
};

TEST_F(FooterTest, TheTutorialLeavesOnlyItsButtonUsable) {
  struct Case {
    int progress;  // of the account, giving the step
    std::vector<eHomeStateData> reacting;
  };
  using S = eHomeStateData;
  // The expected states stand in the order of the selecting loop below, because the vector
  // comparison is sensitive to order.
  const Case cases[] = {
      {500, {S::Gacha}},                               // step 600
      {600, {S::Deck}},                                // step 700
      {900, {S::Home}},                                // step 1000
      {0, {S::Quest}},                                 // step 100
      {350, {S::Quest}},                               // step 400
      {9999, {S::Home, S::Quest, S::Gacha, S::Deck}},  // over
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    HomeWorld::SetProgress(c.progress);
    // The cases share one footer and one list. Without the clear, the second case would compare
    // Gacha and Deck with Deck alone.
    pressed.clear();
    for (S s : {S::Home, S::Quest, S::Gacha, S::Deck}) footer->OnSelectMenu(s);
    EXPECT_EQ(pressed, c.reacting);
  }
}

TEST_F(FooterTest, AButtonPressGoesThroughTheBlock) {
  // At 9999 the tutorial is over, so the press must reach the callback.
  HomeWorld::SetProgress(9999);
  buttons[eHomeStateData::Gacha]->onClick().Invoke();
  EXPECT_EQ(pressed, (std::vector<eHomeStateData>{eHomeStateData::Gacha}));
  EXPECT_EQ(footer->FindCategoryButton(eHomeStateData::Shop), nullptr);
  EXPECT_EQ(footer->FindCategoryButton(eHomeStateData::Deck), buttons[eHomeStateData::Deck]);
}

TEST_F(FooterTest, ShowAndHideTriggersFollowTheShownState) {
  footer->PlayShowAnimation(false);
  // The footer is already hidden by the first call, so this one must add no second Hide.
  footer->PlayShowAnimation(false);
  EXPECT_EQ(footer->SentTriggers(), (std::vector<std::string>{"Hide"}));
  // Disabled, the footer counts as hidden; a show asked for then plays at the enabling.
  obj->SetActive(false);
  footer->PlayShowAnimation(false);
  // The request is only remembered while the object is inactive: the count stays at 1 until
  // SetActive(true) sends Show.
  footer->PlayShowAnimation(true);
  EXPECT_EQ(footer->SentTriggers().size(), 1u);
  obj->SetActive(true);
  EXPECT_EQ(footer->SentTriggers(), (std::vector<std::string>{"Hide", "Show"}));
  // With only the animator's object inactive, a hide sets no trigger and the footer stays shown.
  animatorObj->SetActive(false);
  footer->PlayShowAnimation(false);
  EXPECT_TRUE(footer->IsShow());
  EXPECT_FALSE(footer->IsWaitShow());
  EXPECT_EQ(footer->SentTriggers().size(), 2u);
}

TEST_F(FooterTest, LightUpFadesTheShownButtonInAndTheOthersOut) {
  footer->LightUp(eHomeStateData::Quest);
  // One step beyond the fade length lets it finish, so the alphas can be compared with exactly 1
  // and 0.
  w.scenes.world.Step(cFooter::LightUpSteps + 1);
  for (const auto& object : footer->FooterObjects()) {
    EXPECT_EQ(object.DrawObject()->CurrentColor().a, object.Category() == eHomeStateData::Quest ? 1.f : 0.f);
  }
  // No button belongs to Shop, so Quest fades out and nothing takes its place.
  footer->LightUp(eHomeStateData::Shop);
  w.scenes.world.Step(cFooter::LightUpSteps + 1);
  for (const auto& object : footer->FooterObjects()) EXPECT_EQ(object.DrawObject()->CurrentColor().a, 0.f);
}

TEST_F(FooterTest, TheLightSettlesOnTheLastStateAfterItsFade) {
  w.scenes.world.Step(2);
  EXPECT_TRUE(footer->IsLightSettled());
  EXPECT_EQ(footer->LitCategory(), eHomeStateData::None);
  footer->LightUp(eHomeStateData::Quest);
  w.scenes.world.Step(cFooter::LightUpSteps + 1);
  footer->LightUp(eHomeStateData::Home);
  // The lit category changes with the call itself, while the alphas need steps to follow.
  EXPECT_EQ(footer->LitCategory(), eHomeStateData::Home);
  w.scenes.world.Step(1);
  EXPECT_FALSE(footer->IsLightSettled()) << "the old light still shows while it fades";
  // An assertion, since the alphas below say nothing about the end state unless the fade has
  // finished within the limit.
  ASSERT_TRUE(w.scenes.world.StepUntil([this] { return footer->IsLightSettled(); }, cFooter::LightUpSteps + 1));
  for (const auto& object : footer->FooterObjects()) {
    EXPECT_EQ(object.DrawObject()->CurrentColor().a, object.Category() == eHomeStateData::Home ? 1.f : 0.f);
  }
  // A hidden footer does not fade: its light is where LightUp left it and nothing waits for it.
  obj->SetActive(false);
  footer->LightUp(eHomeStateData::Gacha);
  EXPECT_TRUE(footer->IsLightSettled());
}

}  // namespace
