#include "battle/core/ranges/BattleSizedObjects.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/core/ranges/BattleSizeRate.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/testing/World.h"
#include "foundation/draw/ParticleDrawObject.h"
#include "foundation/draw/art/DrawnSizes.h"

namespace {

// The rules size what they place by the battle's rate alone, with no camera: a large object's scale
// and collider, its immutable children undoing the rate. A zoom-following child goes to the
// listener when there is one, and is sized without the zoom when there is none.
TEST(BattleSizedObjects, TheRateSizesLargeObjectsTheirCollidersAndChildrenAndTheZoomIsTheListeners) {
  engine::testing::World w;
  BattleSizeRate::Set(2.f);
  auto large = engine::GameObject::Create("Large");
  large->AddComponent<engine::BoxCollider2D>();
  auto kept = engine::GameObject::Create("Kept", large->transform());
  auto zoomed = engine::GameObject::Create("Zoomed", large->transform());
  kept->SetTag(BattleSizedObjects::ImmutableSizeTagName);
  zoomed->SetTag(BattleSizedObjects::ImmutableSizeIncludeZoomTagName);

  BattleSizedObjects::RegisterSize(large);
  EXPECT_TRUE(BattleSizedObjects::IsRegistered(large));
  EXPECT_FLOAT_EQ(large->transform()->localScale().x, 2.f);
  EXPECT_FLOAT_EQ(large->GetComponent<engine::BoxCollider2D>()->size().x, 0.5f);
  EXPECT_FLOAT_EQ(kept->transform()->localScale().y, 0.5f);
  EXPECT_FLOAT_EQ(zoomed->transform()->localScale().x, 0.5f) << "no listener: no zoom";

  std::vector<engine::GameObject*> heard;
  BattleSizedObjects::OnZoomedChild([&heard](engine::GameObject& obj) {
    heard.push_back(&obj);
    BattleSizedObjects::UpdateImmutableSize(obj, 3.f);
  });
  BattleSizeRate::Set(4.f);
  BattleSizedObjects::UpdateLargeSize(*large);
  EXPECT_EQ(heard, (std::vector<engine::GameObject*>{zoomed.get()}));
  EXPECT_FLOAT_EQ(zoomed->transform()->localScale().x, 0.75f);
  EXPECT_FLOAT_EQ(kept->transform()->localScale().x, 0.25f);
  EXPECT_FLOAT_EQ(large->GetComponent<engine::BoxCollider2D>()->size().y, 0.25f);

  BattleSizedObjects::OnZoomedChild(nullptr);
  BattleSizedObjects::ResetTag(large);
  EXPECT_FALSE(BattleSizedObjects::IsRegistered(large));
  BattleSizedObjects::RegisterImmutableSize(kept);
  EXPECT_TRUE(BattleSizedObjects::IsImmutable(kept));
  EXPECT_FLOAT_EQ(kept->transform()->localScale().x, 1.f) << "no large ancestor left";
  BattleSizeRate::Set(1.f);
}

// The particle drawings below the battle reach its sizing through the register it names as the
// library loads: a particle made anywhere is sized by the battle's rate.
TEST(BattleSizedObjects, ParticleDrawingsAreRegisteredWithTheBattlesSizingAsTheyAreMade) {
  engine::testing::World w;
  EXPECT_EQ(DrawnSizes::Current(), &BattleSizedObjects::RegisterSize);
  BattleSizeRate::Set(2.f);
  auto burst = engine::GameObject::Create("Burst");
  burst->AddComponent<engine::ParticleSystem>();
  ASSERT_NE(ParticleDrawObject::Create(burst), nullptr);
  EXPECT_TRUE(BattleSizedObjects::IsRegistered(burst));
  EXPECT_FLOAT_EQ(burst->transform()->localScale().x, 2.f);
  BattleSizeRate::Set(1.f);
}

}  // namespace
