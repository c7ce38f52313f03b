/*
 * Checks that cloning an object carries over both the sprite renderer's own values and those it
 * inherits from its renderer base.
 */
#include "engine/core/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

TEST(SpriteRendererTest, ACopyKeepsSpriteTintAndSortingOrder) {
  testing::World world;
  auto go = GameObject::Create("icon");
  auto r = go->AddComponent<SpriteRenderer>();
  r->SetSprite("coin", {32.f, 16.f});
  r->SetColor({1.f, 0.5f, 0.5f, 1.f});
  r->SetSortingOrder(7);
  r->SetMaterial("Glow");
  // Every value set above differs from a plain default, so a field missed by the copy would show
  // up below.
  auto copy = Instantiate(go)->GetComponent<SpriteRenderer>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->sprite(), "coin");
  EXPECT_EQ(copy->spriteSize(), (Vector2{32.f, 16.f}));
  EXPECT_EQ(copy->color().g, 0.5f);
  EXPECT_EQ(copy->sortingOrder(), 7);
  EXPECT_EQ(copy->material(), "Glow");
  EXPECT_NE(go->GetComponent<Renderer>(), nullptr);  // found as a renderer too
}

}  // namespace
}  // namespace engine
