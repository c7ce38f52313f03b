/*
 * Builds small object trees in a fresh test world and checks placement, re-parenting, walking and
 * hierarchy stamps. Placement tests compare world and local values with hand-worked numbers,
 * hierarchy tests follow child order and activity through edits, and stamp tests compare values
 * taken before and after a change. The RectTransform tests replace a transform that is already
 * linked in, then check that links, derived positions and component pointers follow it. Steps
 * inside a test often build on the ones before them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyStamp.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

// Rotations go through float sine and cosine, where 90 degrees does not give an exact 0, so each
// axis is allowed 1e-4.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
 protected:
  testing::World world;
};

TEST_F(TransformTest, WorldPlacementComposesParentRotationAndScale) {
  auto p = GameObject::Create("p");
  p->transform()->SetLocalPosition({10, 0, 0});
  p->transform()->SetLocalRotationZ(90);
  p->transform()->SetLocalScale({2, 2, 1});
  auto c = GameObject::Create("c", p->transform());
  c->transform()->SetLocalPosition({1, 0, 0});
  // {1, 0, 0} is scaled to {2, 0, 0}, turned to {0, 2, 0} and moved by the parent's {10, 0, 0}.
  ExpectNear(c->transform()->position(), {10, 2, 0});
  EXPECT_FLOAT_EQ(c->transform()->rotationZ(), 90);
  ExpectNear(c->transform()->lossyScale(), {2, 2, 1});
  c->transform()->SetPosition({10, 4, 0});
  // The way back: {10, 4, 0} less {10, 0, 0} is {0, 4, 0}, turned by -90 degrees it is {4, 0, 0},
  // and halved {2, 0, 0}.
  ExpectNear(c->transform()->localPosition(), {2, 0, 0});
  ExpectNear(p->transform()->InverseTransformPoint(p->transform()->TransformPoint({3, -1, 0})), {3, -1, 0});
}

// InverseTransformPoint keeps 16 levels in a fixed array. Depth 16 just fills it, 17 leaves the
// root to one recursive call, and 40 splits into 16, 16 and 8.
TEST_F(TransformTest, ChainsOfEveryDepthMapFromTheRootDownAndBack) {
  // Offsets by whole numbers and scales by powers of two keep every step exact, so the answers are
  // compared bit for bit; the scales differ by level, so a chain taken in the wrong order shows.
  for (const int depth : {1, 2, 5, 16, 17, 40}) {
    std::vector<Ref<GameObject>> chain;
    Transform* parent = nullptr;
    for (int i = 0; i < depth; ++i) {
      chain.push_back(GameObject::Create("level", parent));
      Transform* t = chain.back()->transform();
      t->SetLocalPosition({static_cast<float>(i % 7) - 3.f, static_cast<float>(i % 3), 1.f});
      const float scale = i % 4 == 1 ? 2.f : (i % 4 == 3 ? 0.5f : 1.f);
      // At i = 2 only y is scaled, by 4, so x and y mixed up would show as well.
      t->SetLocalScale({scale, i % 5 == 2 ? 4.f : scale, 1.f});
      parent = t;
    }
    const Vector3 world{96.f, -64.f, 8.f};
    Vector3 expected = world;
    // The reference answer goes from the root to the leaf, taking off each level's offset before
    // its scale. No level is rotated, so RotateZ has no part in it.
    for (const auto& level : chain) {
      const Transform* t = level->transform();
      const Vector3 local = t->localPosition();
      const Vector3 scale = t->localScale();
      expected = {(expected.x - local.x) / scale.x, (expected.y - local.y) / scale.y, (expected.z - local.z) / scale.z};
    }
    const Transform* leaf = chain.back()->transform();
    const Vector3 inverse = leaf->InverseTransformPoint(world);
    EXPECT_EQ(inverse.x, expected.x) << depth;
    EXPECT_EQ(inverse.y, expected.y) << depth;
    EXPECT_EQ(inverse.z, expected.z) << depth;
    const Vector3 back = leaf->TransformPoint(inverse);
    EXPECT_EQ(back.x, world.x) << depth;
    EXPECT_EQ(back.y, world.y) << depth;
    EXPECT_EQ(back.z, world.z) << depth;
  }
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
  auto a = GameObject::Create("a");
  a->transform()->SetLocalPosition({5, 5, 0});
  a->transform()->SetLocalScale({2, 2, 2});
  auto kept = GameObject::Create("kept");
  kept->transform()->SetLocalPosition({7, 1, 0});
  kept->transform()->SetParent(a->transform(), true);
  ExpectNear(kept->transform()->position(), {7, 1, 0});
  // ({7, 1} - {5, 5}) / 2 is {1, -2}. The local scale becomes 0.5, which cancels the parent's 2 in
  // the lossy scale.
  ExpectNear(kept->transform()->localPosition(), {1, -2, 0});
  ExpectNear(kept->transform()->lossyScale(), {1, 1, 1});

  auto local = GameObject::Create("local");
  local->transform()->SetLocalPosition({7, 1, 0});
  local->transform()->SetParent(a->transform(), false);
  ExpectNear(local->transform()->localPosition(), {7, 1, 0});
  // The stored {7, 1} is now read in the parent's space: 7 * 2 + 5 = 19 and 1 * 2 + 5 = 7.
  ExpectNear(local->transform()->position(), {19, 7, 0});
}

TEST_F(TransformTest, RefusesCycles) {
  auto a = GameObject::Create("a");
  auto b = GameObject::Create("b", a->transform());
  EXPECT_FALSE(a->transform()->SetParent(b->transform()));
  EXPECT_EQ(b->transform()->parent(), a->transform());
  EXPECT_TRUE(world.HasLog(LogType::Error, "own descendant"));
}

TEST_F(TransformTest, SiblingOrderFindAndWalk) {
  auto root = GameObject::Create("root");
  auto x = GameObject::Create("x", root->transform());
  auto y = GameObject::Create("y", root->transform());
  auto z = GameObject::Create("z", root->transform());
  auto deep = GameObject::Create("deep", y->transform());
  deep->SetActive(false);
  EXPECT_EQ(z->transform()->GetSiblingIndex(), 2);
  z->transform()->SetAsFirstSibling();
  // The order is z, x, y by now. Without x it is z, y; 99 is clamped to that size, 2, so x goes
  // last.
  x->transform()->SetSiblingIndex(99);
  std::vector<std::string> order;
  for (Transform* t : root->transform()->children()) order.push_back(t->gameObject()->name());
  EXPECT_EQ(order, (std::vector<std::string>{"z", "y", "x"}));

  EXPECT_EQ(root->transform()->Find("y/deep"), deep->transform());  // inactive found too
  EXPECT_EQ(root->transform()->Find("y/none"), nullptr);
  EXPECT_EQ(root->transform()->Find("x"), x->transform());
  EXPECT_EQ(GameObject::Find("/root/y"), y);
  EXPECT_EQ(GameObject::Find("/y"), nullptr);    // not a root
  EXPECT_EQ(GameObject::Find("deep"), nullptr);  // inactive objects are not found by name
  EXPECT_EQ(GameObject::Find("y"), y);

  std::vector<std::string> walked;
  root->transform()->Walk([&](Transform& t) { walked.push_back(t.gameObject()->name()); });
  // deep is visited though inactive, and right after its parent y, before the next sibling x.
  EXPECT_EQ(walked, (std::vector<std::string>{"root", "z", "y", "deep", "x"}));
}

TEST_F(TransformTest, ChildrenMadeAndMovedInPastTheFirstRoomKeepTheirOrder) {
  // Made under the parent and moved under it, in turns, beyond the few the first child makes room for.
  auto root = GameObject::Create("root");
  auto away = GameObject::Create("away");
  std::vector<Ref<GameObject>> kids;
  for (int i = 0; i < 9; ++i) {
    const std::string name = "c" + std::to_string(i);
    // Even numbers are created under root; odd ones start as scene roots and are moved in. Both
    // ways must append at the end.
    if (i % 2 == 0) {
      kids.push_back(GameObject::Create(name, root->transform()));
    } else {
      kids.push_back(GameObject::Create(name));
      kids.back()->transform()->SetParent(root->transform(), false);
    }
  }
  // Coming back counts as a new arrival: c2 loses its third place and is appended last.
  kids[2]->transform()->SetParent(away->transform(), false);
  kids[2]->transform()->SetParent(root->transform(), false);
  std::vector<std::string> order;
  for (Transform* t : root->transform()->children()) order.push_back(t->gameObject()->name());
  EXPECT_EQ(order, (std::vector<std::string>{"c0", "c1", "c3", "c4", "c5", "c6", "c7", "c8", "c2"}));
  for (int i = 0; i < root->transform()->childCount(); ++i) {
    EXPECT_EQ(root->transform()->GetChild(i)->GetSiblingIndex(), i);
    EXPECT_EQ(root->transform()->GetChild(i)->parent(), root->transform());
  }
  EXPECT_EQ(away->transform()->childCount(), 0);
}

// Each level is walked as it stood when the walk reached it: a child added or moved away by the
// visitor is not walked there, and a visitor may walk another tree in the middle of the walk.
TEST_F(TransformTest, AWalkVisitsEachLevelAsItStoodAndMayNestAnother) {
  auto root = GameObject::Create("root");
  auto a = GameObject::Create("a", root->transform());
  auto b = GameObject::Create("b", root->transform());
  GameObject::Create("a1", a->transform());
  auto other = GameObject::Create("other");
  GameObject::Create("o1", other->transform());
  GameObject::Create("o2", other->transform());
  std::vector<std::string> walked;
  std::vector<std::string> nested;
  root->transform()->Walk([&](Transform& t) {
    const std::string name = t.gameObject()->name();
    walked.push_back(name);
    // At this point root's children are already copied, so late is missed. Those of a are read
    // only after this visit returns, and a1 is still walked.
    if (name == "a") {
      GameObject::Create("late", root->transform());
      b->transform()->SetParent(other->transform(), false);
      other->transform()->Walk([&](Transform& u) { nested.push_back(u.gameObject()->name()); });
    }
  });
  // b was in root's list when the walk took it: it is still walked, where it now hangs.
  EXPECT_EQ(walked, (std::vector<std::string>{"root", "a", "a1", "b"}));
  // b was appended to other before the nested walk began, so that walk sees it after o1 and o2.
  EXPECT_EQ(nested, (std::vector<std::string>{"other", "o1", "o2", "b"}));
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
  auto off = GameObject::Create("off");
  off->SetActive(false);
  auto c = GameObject::Create("c");
  // c's own active flag stays on; only the inactive parent switches it off in the hierarchy, so
  // unparenting brings it back.
  c->transform()->SetParent(off->transform());
  EXPECT_FALSE(c->activeInHierarchy());
  c->transform()->SetParent(nullptr);
  EXPECT_TRUE(c->activeInHierarchy());
  EXPECT_EQ(c->scene(), off->scene());
}

TEST_F(TransformTest, RectTransformReplacesTheTransformKeepingHierarchy) {
  auto p = GameObject::Create("p");
  auto c = GameObject::Create("c", p->transform());
  auto g = GameObject::Create("g", c->transform());
  c->transform()->SetLocalPosition({3, 4, 0});
  Ref<RectTransform> rt = c->AddComponent<RectTransform>();
  ASSERT_TRUE(rt);
  EXPECT_EQ(c->transform(), rt.get());
  EXPECT_EQ(rt->parent(), p->transform());
  // Links into the replaced transform must be redirected from both sides: the parent's child slot
  // and the grandchild's parent link.
  EXPECT_EQ(p->transform()->GetChild(0), rt.get());
  EXPECT_EQ(g->transform()->parent(), rt.get());
  // p is still a plain transform here, so there is no parent rectangle to offset the position.
  EXPECT_EQ(rt->localPosition(), Vector3(3, 4, 0));
  EXPECT_EQ(c->AddComponent<RectTransform>(), rt);

  auto rp = p->AddComponent<RectTransform>();
  rp->SetSizeDelta({200, 100});
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeDelta({-20, -10});
  rt->SetPivot({0, 0});
  // The anchors span the whole 200 by 100 parent: 200 - 20 = 180 and 100 - 10 = 90. The pivot {0,
  // 0} puts the rectangle's corner at the origin.
  EXPECT_EQ(rt->rect(), Rect(0, 0, 180, 90));
  auto copy = Instantiate(Ref<GameObject>(c));
  auto copyRect = copy->GetComponent<RectTransform>();
  ASSERT_TRUE(copyRect);
  EXPECT_EQ(copyRect->sizeDelta(), Vector2(-20, -10));
}

// Every change that can alter what a search below an object finds gives the object (and every
// object above it) a new stamp; placement, activity and changes elsewhere do not.
TEST_F(TransformTest, AHierarchyStampChangesWithWhatLiesBelow) {
  auto root = GameObject::Create("root");
  auto mid = GameObject::Create("mid", root->transform());
  auto leaf = GameObject::Create("leaf", mid->transform());
  auto other = GameObject::Create("other");
  // Asking for both stamps before the step matters: a stamp is assigned on first request, and only
  // one already assigned can show a change. Checking root as well as mid shows that the change
  // climbs the chain.
  const auto changes = [&](const char* what, auto&& step) {
    const uint64_t rootBefore = HierarchyStamp(*root->transform());
    const uint64_t midBefore = HierarchyStamp(*mid->transform());
    step();
    EXPECT_NE(HierarchyStamp(*root->transform()), rootBefore) << what;
    EXPECT_NE(HierarchyStamp(*mid->transform()), midBefore) << what;
  };
  // The steps run in order and lean on each other: the component marked for destruction is the one
  // just added, world.Step() then removes it, and the child moved back is the one moved away.
  changes("component added below", [&] { leaf->AddComponent<SpriteRenderer>(); });
  changes("component marked for destruction below", [&] { Destroy(leaf->GetComponent<SpriteRenderer>()); });
  changes("destroyed component removed", [&] { world.Step(); });
  changes("child added below", [&] { GameObject::Create("leaf2", mid->transform()); });
  changes("children reordered", [&] { leaf->transform()->SetAsLastSibling(); });
  changes("child moved away", [&] { leaf->transform()->SetParent(other->transform()); });
  changes("child moved back", [&] { leaf->transform()->SetParent(mid->transform()); });
  changes("object below destroyed", [&] { DestroyImmediate(leaf); });
  changes("component added here", [&] { mid->AddComponent<SpriteRenderer>(); });

  // One stamp is held across all of the following steps, so a single touch of root's chain by any
  // of them would fail the test.
  const uint64_t stamp = HierarchyStamp(*root->transform());
  mid->transform()->SetLocalPosition({3, 4, 0});
  mid->SetActive(false);
  mid->SetActive(true);
  other->AddComponent<SpriteRenderer>();
  GameObject::Create("elsewhere", other->transform());
  EXPECT_EQ(HierarchyStamp(*root->transform()), stamp);
}

TEST_F(TransformTest, AHierarchyStampIsNeverGivenTwice) {
  auto a = GameObject::Create("a");
  const uint64_t first = HierarchyStamp(*a->transform());
  DestroyImmediate(a);
  world.Step();
  // A new object, perhaps where the old one was, never shows the old stamp.
  for (int i = 0; i < 8; ++i) {
    auto b = GameObject::Create("b");
    // Strictly greater, not just different: the counter only rises, whatever was destroyed in
    // between.
    EXPECT_GT(HierarchyStamp(*b->transform()), first);
  }
}

// The stamp lives in the transform: one changed below before it was first asked for still
// changes afterwards, and an ancestor's stamp follows a change deep below it.
TEST_F(TransformTest, AStampTakenAfterAnEarlierChangeStillFollowsLaterOnes) {
  auto root = GameObject::Create("root");
  auto mid = GameObject::Create("mid", root->transform());
  GameObject::Create("leaf", mid->transform());
  const uint64_t rootStamp = HierarchyStamp(*root->transform());
  const uint64_t midStamp = HierarchyStamp(*mid->transform());
  GameObject::Create("leaf2", mid->transform());
  const uint64_t midAfter = HierarchyStamp(*mid->transform());
  EXPECT_NE(midAfter, midStamp);
  EXPECT_NE(HierarchyStamp(*root->transform()), rootStamp);
  // Asking again must not hand out a new stamp; HierarchyStamp assigns one only while the value is
  // 0.
  EXPECT_EQ(HierarchyStamp(*mid->transform()), midAfter);
}

// A RectTransform's local position is derived from its anchors; every placement path (local,
// world, translate, the parent's conversions) goes through that derivation.
TEST_F(TransformTest, RectTransformPlacementGoesThroughItsAnchors) {
  auto p = GameObject::Create("p");
  auto rp = p->AddComponent<RectTransform>();
  rp->SetSizeDelta({200, 100});
  auto c = GameObject::Create("c", p->transform());
  auto rc = c->AddComponent<RectTransform>();
  rc->SetAnchorMin({1, 1});
  rc->SetAnchorMax({1, 1});
  rc->SetAnchoredPosition({5, 6});
  const Vector3 local = rc->localPosition();
  // The centred 200 by 100 parent has its far corner at {100, 50}, where both anchors lie; the
  // anchored position is added to that.
  EXPECT_EQ(local, Vector3(100 + 5, 50 + 6, 0));
  EXPECT_EQ(rc->position(), p->transform()->TransformPoint(local));
  rc->Translate({1, 1, 0});
  // Translate reads {105, 56}, stores {106, 57}, and taking off the anchor point leaves {6, 7}.
  EXPECT_EQ(rc->anchoredPosition(), Vector2(6, 7));
  rc->SetPosition(p->transform()->TransformPoint({100, 50, 0}));
  EXPECT_EQ(rc->anchoredPosition(), Vector2(0, 0));
  auto g = GameObject::Create("g", c->transform());
  g->transform()->SetLocalPosition({1, 2, 0});
  // g is a plain transform below c, so its walk must pick up c's derived position: {100, 50} + {1,
  // 2}.
  EXPECT_EQ(g->transform()->position(), Vector3(101, 52, 0));
}

// Components keep their transform's address: one added before a RectTransform replaced the
// transform reads the new one, as do copies and components added afterwards.
TEST_F(TransformTest, ComponentsFollowTheTransformThatReplacedTheirs) {
  auto g = GameObject::Create("g");
  auto early = g->AddComponent<SpriteRenderer>();
  EXPECT_EQ(early->transform(), g->transform());
  EXPECT_EQ(g->transform()->transform(), g->transform());
  auto rt = g->AddComponent<RectTransform>();
  EXPECT_EQ(early->transform(), rt.get());
  EXPECT_EQ(rt->transform(), rt.get());
  auto late = g->AddComponent<SpriteRenderer>();
  EXPECT_EQ(late->transform(), rt.get());
  auto copy = Instantiate(g);
  // The copy holds two SpriteRenderers, one from before the replacement and one from after; both
  // must point at the copy's own transform, not the source's.
  for (const auto& r : copy->GetComponents<SpriteRenderer>()) EXPECT_EQ(r->transform(), copy->transform());
  EXPECT_NE(copy->transform(), rt.get());
}

}  // namespace
}  // namespace engine
