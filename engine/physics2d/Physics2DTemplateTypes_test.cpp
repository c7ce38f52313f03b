/*
 * Builds a template holding both collider types and checks that their fields reach the colliders
 * and that point queries find them.
 */
#include "engine/physics2d/Physics2DTemplateTypes.h"

#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

TEST(Physics2DTemplateTypesTest, TemplateCollidersTakePartInQueries) {
  testing::World world;
  RegisterPhysics2DTemplateTypes();
  std::string error;
  auto t = Template::ParseText("Map", "UI/Map.prefab", R"({"name": "Map", "children": [
      {"name": "Touch", "transform": {"localPosition": [5, 0, 0]}, "components": [
        {"type": "CircleCollider2D", "fields": {"radius": 2, "offset": [1, 0], "isTrigger": true}}]},
      {"name": "Back", "components": [{"type": "BoxCollider2D", "fields": {"size": [4, 2]}}]}]})",
                               &error);
  ASSERT_TRUE(t) << error;
  auto root = t->Instantiate();
  ASSERT_TRUE(root);
  auto circle = root->GetComponentInChildren<CircleCollider2D>();
  ASSERT_TRUE(circle);
  EXPECT_FLOAT_EQ(circle->radius(), 2.f);
  EXPECT_TRUE(circle->isTrigger());
  // Position 5 plus offset 1 puts the center at x = 6, so radius 2 covers 4 to 8.
  EXPECT_EQ(Physics2D::OverlapPoint({7.5f, 0}), Ref<Collider2D>(circle));
  // Size [4, 2] around the origin ends at x = 2 and y = 1: this point is just inside, the next
  // just outside.
  EXPECT_TRUE(Physics2D::OverlapPoint({1.9f, 0.9f}));
  EXPECT_TRUE(Physics2D::OverlapPoint({2.1f, 0}) == nullptr);
}

}  // namespace
}  // namespace engine
