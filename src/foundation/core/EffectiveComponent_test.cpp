/*
 * Checks the dimming of UI parts and the platform conditions that decide whether an object stays
 * active. The dimming tests build small object trees, let EffectiveComponent or
 * ManualEffectiveComponent switch them, and read colours and active flags back. The platform tests
 * ask the conditions directly or through an activator that wakes with its object, and read the
 * captured log where an unknown value must be reported.
 */
#include "foundation/core/EffectiveComponent.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "foundation/core/ManualEffectiveComponent.h"
#include "foundation/core/PlatformConditionalActivator.h"
#include "foundation/core/cTargetPlatformExpand.h"

namespace {

using engine::Color;
using engine::GameObject;

class EffectiveTest : public ::testing::Test {
 protected:
  engine::testing::World world;
};

TEST_F(EffectiveTest, DimsAndRestoresCollectedColoursKeepingCurrentAlpha) {
  auto root = GameObject::Create("root");
  auto child = GameObject::Create("child", root->transform());
  child->SetActive(false);  // inactive graphics are collected too
  auto top = root->AddComponent<engine::Image>();
  auto inner = child->AddComponent<engine::Image>();
  top->SetColor(Color(0.8f, 0.6f, 0.4f, 1.f));
  inner->SetColor(Color(1.f, 0.2f, 0.f, 0.5f));
  // Added last, since it collects on Awake and stores the colours found then; the count of 2 shows
  // that the inactive child was included.
  auto effective = root->AddComponent<EffectiveComponent>();
  EXPECT_EQ(effective->GraphicCount(), 2u);

  effective->SetEffective(false);
  EXPECT_EQ(top->color(), Color(0.4f, 0.3f, 0.2f, 1.f));
  EXPECT_EQ(inner->color(), Color(0.5f, 0.1f, 0.f, 0.5f));
  // Only alpha differs from the dimmed colour; restoring must bring back 1, 0.2 and 0 but keep
  // 0.25.
  inner->SetColor(Color(0.5f, 0.1f, 0.f, 0.25f));  // faded meanwhile
  effective->SetEffective(true);
  EXPECT_EQ(top->color(), Color(0.8f, 0.6f, 0.4f, 1.f));
  EXPECT_EQ(inner->color(), Color(1.f, 0.2f, 0.f, 0.25f));
}

TEST_F(EffectiveTest, AddedObjectsDimLikeTheOthersEvenWhenAddedTwice) {
  auto root = GameObject::Create("root");
  auto effective = root->AddComponent<EffectiveComponent>();
  EXPECT_EQ(effective->GraphicCount(), 0u);
  auto later = GameObject::Create("later");
  auto image = later->AddComponent<engine::Image>();
  image->SetColor(Color(0.6f, 0.6f, 0.6f, 1.f));
  effective->Add(later.get());
  // Both entries store 0.6 because nothing is dimmed yet, so each writes 0.3 and the double entry
  // does not halve twice.
  effective->Add(later.get());
  EXPECT_EQ(effective->GraphicCount(), 2u);
  effective->SetEffective(false);
  EXPECT_EQ(image->color(), Color(0.3f, 0.3f, 0.3f, 1.f));
  effective->SetEffective(true);
  EXPECT_EQ(image->color(), Color(0.6f, 0.6f, 0.6f, 1.f));
  engine::DestroyImmediate(later);
  effective->SetEffective(false);  // a destroyed graphic is skipped
}

TEST_F(EffectiveTest, ManualComponentSwitchedOffShowsItsInvertTargets) {
  auto host = GameObject::Create("host");
  auto manual = host->AddComponent<ManualEffectiveComponent>();
  auto onObject = GameObject::Create("on");
  auto offObject = GameObject::Create("off");
  auto onImage = GameObject::Create("onImage")->AddComponent<engine::Image>();
  auto offImage = GameObject::Create("offImage")->AddComponent<engine::Image>();
  auto nestedRoot = GameObject::Create("nested");
  auto nestedImage = nestedRoot->AddComponent<engine::Image>();
  auto nested = nestedRoot->AddComponent<EffectiveComponent>();
  manual->m_targets.activeObjects = {onObject};
  manual->m_targets.canvasRenderers = {onImage};
  manual->m_targets.effectiveBehaviours = {nested};
  manual->m_invertTargets.activeObjects = {offObject};
  manual->m_invertTargets.canvasRenderers = {offImage};

  // Off turns m_targets inactive, gray or not effective in turn, and gives m_invertTargets the
  // opposite state.
  manual->SetEffective(false);
  EXPECT_FALSE(onObject->activeSelf());
  EXPECT_EQ(onImage->color(), Color::gray());
  // The nested component halves the white it stored; the gray above is set by the manual component
  // itself.
  EXPECT_EQ(nestedImage->color(), Color(0.5f, 0.5f, 0.5f, 1.f));
  EXPECT_TRUE(offObject->activeSelf());
  EXPECT_EQ(offImage->color(), Color::white());

  manual->SetEffective(true);
  EXPECT_TRUE(onObject->activeSelf());
  EXPECT_EQ(onImage->color(), Color::white());
  EXPECT_FALSE(offObject->activeSelf());
  EXPECT_EQ(offImage->color(), Color::gray());
}

TEST_F(EffectiveTest, PlatformConditionParts) {
  using C = PlatformCondition;
  // The expected answers are those of a run that counts as Android, not R18 and without the store
  // flag.
  EXPECT_TRUE(C::IsOk(C::Target::Any));
  EXPECT_TRUE(C::IsOk(C::Target::Android));
  EXPECT_TRUE(C::IsOk(C::Target::AndroidOrIOS));
  EXPECT_FALSE(C::IsOk(C::Target::IOS));
  EXPECT_FALSE(C::IsOk(C::Target::WebGL));
  EXPECT_TRUE(C::IsOk(C::R18::No));
  EXPECT_FALSE(C::IsOk(C::R18::Yes));
  EXPECT_TRUE(C::IsOk(C::Store::Any));
  EXPECT_FALSE(C::IsOk(C::Store::Yes));
}

// Builds an inactive object, gives it the conditions and activates it, as a template does.
bool ActiveWith(std::optional<std::vector<PlatformCondition>> conditions) {
  auto obj = GameObject::Create("gated");
  obj->SetActive(false);
  // Added to an active object, it would wake before its conditions were assigned; here it first
  // wakes in SetActive(true).
  auto activator = obj->AddComponent<PlatformConditionalActivator>();
  activator->conditions = std::move(conditions);
  obj->SetActive(true);
  return obj->activeSelf();
}

TEST_F(EffectiveTest, ActivatorNeedsOneConditionThatHolds) {
  using C = PlatformCondition;
  // The first two each fail by one part, ios by its target and adult by its R18, while mobile
  // holds in all three.
  const C ios{C::Target::IOS, C::R18::Any, C::Store::Any};
  const C adult{C::Target::Any, C::R18::Yes, C::Store::Any};
  const C mobile{C::Target::AndroidOrIOS, C::R18::No, C::Store::Any};
  EXPECT_FALSE(ActiveWith(std::vector<C>{ios}));
  EXPECT_FALSE(ActiveWith(std::vector<C>{adult}));
  EXPECT_FALSE(ActiveWith(std::vector<C>{ios, adult}));
  // One condition that holds is enough, even at the end of the list.
  EXPECT_TRUE(ActiveWith(std::vector<C>{ios, adult, mobile}));
  // An empty list and no list both keep the object inactive; neither means "no restriction".
  EXPECT_FALSE(ActiveWith(std::vector<C>{}));
  EXPECT_FALSE(ActiveWith(std::nullopt));
}

TEST_F(EffectiveTest, TargetEnvironmentOfEveryPlatform) {
  struct Case {
    int platform;
    bool expected;
  } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}, {4, false}, {5, true}, {6, false}};
  // Entries logged earlier would upset the check for an empty log at the end.
  engine::Debug::ClearCaptured();
  for (const auto& c : cases) {
    EXPECT_EQ(cTargetPlatformExpand::IsTargetEnvironment(static_cast<TargetPlatform>(c.platform)), c.expected) << c.platform;
  }
  // Platforms answered with false are still known ones, so they log nothing.
  EXPECT_TRUE(engine::Debug::Captured().empty());
}

TEST_F(EffectiveTest, UnknownPlatformLogsAndDoesNotApply) {
  engine::Debug::ClearCaptured();
  // 7 is the first number past the known 0 to 6.
  EXPECT_FALSE(cTargetPlatformExpand::IsTargetEnvironment(static_cast<TargetPlatform>(7)));
  ASSERT_EQ(engine::Debug::Captured().size(), 1u);
  EXPECT_EQ(engine::Debug::Captured()[0].type, engine::LogType::Error);
  EXPECT_EQ(engine::Debug::Captured()[0].message, "未ハンドルのPlatform: 7");
}

}  // namespace

namespace {

TEST(ManualEffectiveCopy, ACopySwitchesItsOwnTargetsAndLeavesTheTemplatesAlone) {
  engine::testing::World world;
  auto root = engine::GameObject::Create("row");
  auto mark = engine::GameObject::Create("mark", root->transform());
  auto dim = engine::GameObject::Create("dim", root->transform());
  auto image = dim->AddComponent<engine::Image>();
  auto manual = root->AddComponent<ManualEffectiveComponent>();
  manual->m_targets.activeObjects.push_back(mark);
  manual->m_targets.canvasRenderers.push_back(image);

  auto copy = engine::Instantiate(root);
  ASSERT_NE(copy, nullptr);
  auto copied = copy->GetComponent<ManualEffectiveComponent>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FALSE(world.HasLog("has no clone hook"));
  copied->SetEffective(false);
  // Looked up by name in the copy, since `mark` and `dim` still refer to the template's own
  // children.
  EXPECT_FALSE(copy->transform()->Find("mark")->gameObject()->activeSelf());
  EXPECT_EQ(copy->transform()->Find("dim")->gameObject()->GetComponent<engine::Image>()->color(), engine::Color::gray());
  // If the copy had kept the template's references, these would have changed instead.
  EXPECT_TRUE(mark->activeSelf());
  EXPECT_EQ(image->color(), engine::Color::white());
}

}  // namespace
