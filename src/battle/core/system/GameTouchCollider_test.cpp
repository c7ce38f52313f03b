/*
 * Checks how a touch collider is built, how it moves in depth and how it passes on an entering
 * collider. Each test makes its own world first, then creates colliders in it. The tap maker is
 * shared by the whole thread, so the first test sets one midway and takes it away again, which
 * lets it compare colliders made with and without one.
 */
#include "battle/core/system/GameTouchCollider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/testing/World.h"

namespace {

TEST(GameTouchColliderTest, CreateMakesANamedChildWithItsColliderAndATapOnlyWithAMaker) {
  engine::testing::World world;
  auto parent = engine::GameObject::Create("SummonPoint_4");
  // Off the origin on purpose: a child that kept its world position of 0 would get a local x of
  // -3, not 0.
  parent->transform()->SetLocalPosition({3.f, 2.f, 0.f});
  auto touch = GameTouchCollider::Create<engine::BoxCollider2D>(parent->transform());
  ASSERT_NE(touch, nullptr);
  EXPECT_EQ(touch->gameObject()->name(), "SummonPoint_4");
  EXPECT_EQ(touch->transform()->parent(), parent->transform());
  EXPECT_EQ(touch->transform()->localPosition().x, 0.f);  // not kept at its world position
  EXPECT_NE(engine::RefCast<engine::BoxCollider2D>(touch->GetTouchCollider()), nullptr);
  EXPECT_FALSE(touch->IsTappable()) << "no maker named: the collider only hits";

  auto lone = GameTouchCollider::Create<engine::CircleCollider2D>(nullptr);
  EXPECT_EQ(lone->gameObject()->name(), "GameTouchCollider");
  lone->SetActiveCollider(false);
  EXPECT_FALSE(lone->GetTouchCollider()->enabled());
  lone->SetActiveCollider(true);
  EXPECT_TRUE(lone->GetTouchCollider()->enabled());

  // A named maker makes each new collider's tap, which hears the long-press settings.
  struct Seen {
    int made = 0;
    std::string settings;
  } seen;
  struct RecordingTap : GameTouchCollider::Tap {
    explicit RecordingTap(Seen& s) : seen(s) {}
    void EnableLongClick() override { seen.settings += "long "; }
    void EnableLongClickMove() override { seen.settings += "move "; }
    void SetLongClickTime(float seconds, bool unscaled) override {
      // std::to_string gives six decimals, so 0.1 arrives as "0.100000" and is cut to its first
      // three characters.
      seen.settings += std::to_string(seconds).substr(0, 3) + (unscaled ? " unscaled" : " scaled");
    }
    Seen& seen;
  };
  // The maker refers to the local seen, so it must be taken away before this test ends.
  GameTouchCollider::SetTapMaker([&seen](GameTouchCollider&) -> std::unique_ptr<GameTouchCollider::Tap> {
    ++seen.made;
    return std::make_unique<RecordingTap>(seen);
  });
  auto tapped = GameTouchCollider::Create<engine::CircleCollider2D>(parent->transform());
  // Only later colliders are affected; the one just made owns its tap and goes on using it.
  GameTouchCollider::SetTapMaker(nullptr);
  EXPECT_EQ(seen.made, 1);
  EXPECT_TRUE(tapped->IsTappable());
  tapped->EnableLongClick();
  tapped->EnableLongClickMove();
  tapped->SetLongClickTime(0.1f, false);
  EXPECT_TRUE(tapped->IsLongClickEnabled());
  EXPECT_EQ(seen.settings, "long move 0.1 scaled");
  lone->EnableLongClick();  // made without a tap: kept, nothing to tell
  EXPECT_TRUE(lone->IsLongClickEnabled());
}

TEST(GameTouchColliderTest, APickedUpColliderLiesInFrontAndDropsBackToItsBaseDepth) {
  engine::testing::World world;
  auto touch = GameTouchCollider::Create<engine::BoxCollider2D>(nullptr);
  touch->transform()->SetLocalPosition({0.f, 0.f, 5.f});
  // 5 + (10 - 0) = 15: the 5 stays as an offset above the new base.
  touch->SetBaseDepth(10.f);  // moved by the difference to the old base depth
  EXPECT_FLOAT_EQ(touch->transform()->localPosition().z, 15.f);
  // Goes to 10 - 200 = -190 whatever z was, so the offset of 5 is gone and dropping off gives 10,
  // not 15.
  touch->PickUp();
  EXPECT_FLOAT_EQ(touch->transform()->localPosition().z, 10.f + GameTouchCollider::PickUpAdjustDepth);
  touch->DropOff();
  EXPECT_FLOAT_EQ(touch->transform()->localPosition().z, 10.f);
}

TEST(GameTouchColliderTest, AnEnteringColliderReachesTheTriggerFunction) {
  engine::testing::World world;
  auto touch = GameTouchCollider::Create<engine::CircleCollider2D>(nullptr);
  auto other = engine::GameObject::Create("Enemy");
  auto otherCollider = other->AddComponent<engine::CircleCollider2D>();
  // The hook is called directly, so the test needs no physics step.
  touch->OnTriggerEnter2D(otherCollider.get());  // no function yet: nothing happens
  std::string entered;
  touch->SetOnTriggerCollider([&entered](engine::GameObject& object) { entered = object.name(); });
  touch->OnTriggerEnter2D(otherCollider.get());
  // The function is given the object of the collider that entered, not the touch collider's own.
  EXPECT_EQ(entered, "Enemy");
}

}  // namespace
