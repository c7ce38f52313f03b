/*
 * Runs the transform helpers on small object hierarchies inside a test world. The cases cover
 * setters in local and world space, the relative matrix against the two-step point mapping, a
 * scaled child rectangle seen from its parent, and the walk over ancestors followed by the removal
 * of children. Each test creates its World before its objects.
 */
#include "foundation/utils/cTransformUtl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

namespace {

using engine::Vector3;

// Compares within a tolerance, because the values pass through float transforms.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(cTransformUtlTest, PartialSettersKeepTheOtherComponents) {
  engine::testing::World world;
  auto parent = engine::GameObject::Create("parent");
  // The parent's shift of 10 in x makes world and local positions differ, so a setter that mixed
  // up the two spaces would fail below.
  parent->transform()->SetLocalPosition({10.f, 0.f, 0.f});
  auto obj = engine::GameObject::Create("obj", parent->transform());
  engine::Transform& t = *obj->transform();
  t.SetLocalPosition({1.f, 2.f, 3.f});
  t.SetLocalScale({2.f, 3.f, 4.f});

  cTransformUtl::SetLocalPositionXY(t, engine::Vector2{5.f, 6.f});
  // z stays 3 although the Vector2 overload passes a z of 0 along.
  ExpectNear(t.localPosition(), {5.f, 6.f, 3.f});
  cTransformUtl::SetLocalPositionX(t, 7.f);
  cTransformUtl::AddLocalPositionZ(t, 1.f);
  ExpectNear(t.localPosition(), {7.f, 6.f, 4.f});
  cTransformUtl::SetPositionXY(t, 20.f, 1.f);  // world: the parent's offset comes off locally
  ExpectNear(t.localPosition(), {10.f, 1.f, 4.f});
  cTransformUtl::AddPositionX(t, 1.f);
  cTransformUtl::SetPositionZ(t, 9.f);
  // World x was set to 20 and then raised by 1; y still comes from SetPositionXY.
  ExpectNear(t.position(), {21.f, 1.f, 9.f});
  cTransformUtl::SetLocalScaleXY(t, 5.f);
  ExpectNear(t.localScale(), {5.f, 5.f, 4.f});
  cTransformUtl::SetLocalScaleZ(t, 1.f);
  cTransformUtl::SetLocalScaleY(t, 2.f);
  ExpectNear(t.localScale(), {5.f, 2.f, 1.f});
}

TEST(cTransformUtlTest, TheRelativeMatrixMapsLocalPointsIntoTheOtherSpace) {
  engine::testing::World world;
  auto a = engine::GameObject::Create("a");
  a->transform()->SetLocalPosition({1.f, 2.f, 0.f});
  a->transform()->SetLocalScale({2.f, 2.f, 1.f});
  auto b = engine::GameObject::Create("b");
  b->transform()->SetLocalPosition({-3.f, 0.f, 0.f});
  b->transform()->SetLocalRotationZ(90.f);
  // The two objects differ in position, scale and rotation, so a matrix built in the wrong order
  // would not match.
  const cMatrix4x4 m = cTransformUtl::GetRelativeMatrix(*a->transform(), *b->transform());
  for (Vector3 p : {Vector3{0.f, 0.f, 0.f}, Vector3{1.f, 0.f, 0.f}, Vector3{0.5f, -2.f, 0.f}}) {
    // The point (1, 0, 0) scales to (2, 0, 0) and lands at (3, 2, 0) in the world, which is (6, 2,
    // 0) from b before b's rotation is undone.
    ExpectNear(m.MultiplyPoint3x4(p), b->transform()->InverseTransformPoint(a->transform()->TransformPoint(p)));
  }
}

TEST(cTransformUtlTest, ALocalRectInAnotherSpaceRunsFromCornerZeroToCornerTwo) {
  engine::testing::World world;
  auto root = engine::GameObject::Create("root");
  auto rect = root->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({100.f, 50.f});
  auto childObject = engine::GameObject::Create("child", root->transform());
  auto child = childObject->AddComponent<engine::RectTransform>();
  child->SetSizeDelta({10.f, 20.f});
  child->SetAnchoredPosition({5.f, 5.f});
  child->SetLocalScale({2.f, 2.f, 1.f});
  EXPECT_EQ(cRectTransformUtl::GetLocalRect(*child, *child), child->rect());
  const engine::Rect inRoot = cRectTransformUtl::GetLocalRect(*child, *rect);
  // The child spans -5..5 by -10..10 around its pivot; scale 2 makes that -10..10 by -20..20, and
  // the anchored position adds 5 to both axes.
  EXPECT_NEAR(inRoot.xMin(), 5.f - 10.f, 1e-4f);
  EXPECT_NEAR(inRoot.yMin(), 5.f - 20.f, 1e-4f);
  EXPECT_NEAR(inRoot.width, 20.f, 1e-4f);
  EXPECT_NEAR(inRoot.height, 40.f, 1e-4f);
}

// The label records which component a handler call reached.
struct Probe : engine::Behaviour {
  std::string label;
};

TEST(cTransformUtlTest, AncestorHandlersRunNearestFirstAndSelfIsSkipped) {
  engine::testing::World world;
  auto top = engine::GameObject::Create("top");
  top->AddComponent<Probe>()->label = "top";
  auto mid = engine::GameObject::Create("mid", top->transform());
  // Two probes on one object check the order of components within a single ancestor.
  mid->AddComponent<Probe>()->label = "mid1";
  mid->AddComponent<Probe>()->label = "mid2";
  auto self = engine::GameObject::Create("self", mid->transform());
  self->AddComponent<Probe>()->label = "self";
  std::vector<std::string> calls;
  cTransformUtl::DoParentEventSystemHandler<Probe>(*self->transform(), calls,
                                                   [](Probe& p, std::vector<std::string>& out) { out.push_back(p.label); });
  EXPECT_EQ(calls, (std::vector<std::string>{"mid1", "mid2", "top"}));

  // The direct child of top is mid; the child count is read after the world has stepped once.
  cTransformUtl::DestroyChildAll(*top->transform());
  world.Step(1);
  EXPECT_EQ(top->transform()->childCount(), 0);
}

}  // namespace
