/*
 * Places colliders in a test world and checks trigger callbacks and queries against positions
 * worked out by hand. Contact tests move, switch or destroy colliders and then call world.Step, as
 * enters come only from a fixed step, while some exits must arrive without one. Query tests need
 * no step, because shapes are read at the call.
 */
#include "engine/physics2d/Physics2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/TriggerReceiver2D.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

// Records the trigger calls its object receives.
class Recorder : public Behaviour, public TriggerReceiver2D {
 public:
  std::vector<std::string> calls;
  // Stores the name, not the pointer, which is valid only during the call.
  void OnTriggerEnter2D(Collider2D* other) override { calls.push_back("enter " + other->gameObject()->name()); }
  void OnTriggerExit2D(Collider2D* other) override { calls.push_back("exit " + other->gameObject()->name()); }
};

// A new fixture, and so a new world, is made for each test; colliders do not carry over.
class Physics2DTest : public ::testing::Test {
 protected:
  Ref<CircleCollider2D> Circle(const std::string& name, Vector3 pos, float radius) {
    auto go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    auto c = go->AddComponent<CircleCollider2D>();
    // Set after AddComponent, which works because the radius is read whenever a shape is computed.
    c->SetRadius(radius);
    return c;
  }
  Ref<BoxCollider2D> Box(const std::string& name, Vector3 pos, Vector2 size) {
    auto go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    auto b = go->AddComponent<BoxCollider2D>();
    b->SetSize(size);
    return b;
  }
  static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.collider->gameObject()->name());
    return out;
  }
  testing::World world;
};

TEST_F(Physics2DTest, TriggerEnterFiresOnceWhenACircleEntersABoxAndExitWhenItLeaves) {
  auto area = Box("Area", {0, 0, 0}, {2, 2});
  area->SetIsTrigger(true);
  auto areaLog = area->gameObject()->AddComponent<Recorder>();
  auto ball = Circle("Ball", {-3, 0, 0}, 0.5f);
  auto ballLog = ball->gameObject()->AddComponent<Recorder>();

  // The ball's right edge is at -2.5 and the box begins at -1.
  world.Step(2);
  EXPECT_TRUE(areaLog->calls.empty());
  ball->transform()->SetPosition({-1.2f, 0, 0});  // edge at -0.7: inside the box's -1
  world.Step(1);
  EXPECT_EQ(areaLog->calls, std::vector<std::string>{"enter Ball"});
  EXPECT_EQ(ballLog->calls, std::vector<std::string>{"enter Area"});
  ball->transform()->SetPosition({0.3f, 0.2f, 0});
  // Five steps inside the area must add no second enter.
  world.Step(5);
  EXPECT_EQ(areaLog->calls.size(), 1u);
  // The ball's left edge is now 2.5, past the box's right edge at 1.
  ball->transform()->SetPosition({3, 0, 0});
  world.Step(1);
  EXPECT_EQ(areaLog->calls, (std::vector<std::string>{"enter Ball", "exit Ball"}));
}

TEST_F(Physics2DTest, NoContactBetweenTwoSolidColliders) {
  auto a = Circle("A", {0, 0, 0}, 1.f);
  auto aLog = a->gameObject()->AddComponent<Recorder>();
  // Centers 0.5 apart with radii adding up to 2 overlap clearly; only the lack of a trigger
  // prevents a contact.
  Circle("B", {0.5f, 0, 0}, 1.f);
  world.Step(2);
  EXPECT_TRUE(aLog->calls.empty());
}

TEST_F(Physics2DTest, DisablingOrDestroyingAColliderEndsItsContactAtOnce) {
  auto area = Circle("Area", {0, 0, 0}, 1.f);
  area->SetIsTrigger(true);
  auto log = area->gameObject()->AddComponent<Recorder>();
  auto a = Circle("A", {0.5f, 0, 0}, 0.2f);
  auto b = Circle("B", {-0.5f, 0, 0}, 0.2f);
  world.Step(1);
  ASSERT_EQ(log->calls.size(), 2u);
  // No step runs between this and the check: the exit has to come from disabling itself.
  a->SetEnabled(false);
  EXPECT_EQ(log->calls.back(), "exit A");
  DestroyImmediate(b->gameObject());
  EXPECT_EQ(log->calls.back(), "exit B");
  world.Step(2);
  // Two enters and two exits; the steps must not report the exits again.
  EXPECT_EQ(log->calls.size(), 4u);
  // The ended contact is forgotten, so the overlap counts as new and enters again.
  a->SetEnabled(true);
  world.Step(1);
  EXPECT_EQ(log->calls.back(), "enter A");
}

// The step skips its search while no trigger is registered: a collider that becomes one later,
// a copied one, and one that stops being one must still make and end their contacts.
TEST_F(Physics2DTest, ContactsFollowTriggersTurnedOnAndOffAfterRegistration) {
  auto a = Circle("A", {0, 0, 0}, 1.f);
  auto aLog = a->gameObject()->AddComponent<Recorder>();
  Circle("B", {0.5f, 0, 0}, 1.f);
  world.Step(2);
  EXPECT_TRUE(aLog->calls.empty());
  a->SetIsTrigger(true);
  world.Step(1);
  EXPECT_EQ(aLog->calls, std::vector<std::string>{"enter B"});
  // The trigger count drops to zero here, yet the step must still run because the old contact
  // remains to be ended.
  a->SetIsTrigger(false);
  world.Step(1);
  EXPECT_EQ(aLog->calls, (std::vector<std::string>{"enter B", "exit B"}));

  auto original = Circle("Original", {3, 0, 0}, 1.f);
  original->SetIsTrigger(true);
  auto copy = Instantiate(original->gameObject());
  // With the original gone, the copy is the only trigger left, so the step works only if the copy
  // was counted when it registered.
  DestroyImmediate(original->gameObject());
  auto cLog = copy->AddComponent<Recorder>();
  ASSERT_TRUE(copy->GetComponent<CircleCollider2D>()->isTrigger());
  world.Step(1);
  // The copy reaches from 2 to 4 and B ends at 1.5, so nothing touches it yet.
  EXPECT_TRUE(cLog->calls.empty());
  Circle("C", {3.5f, 0, 0}, 1.f);
  world.Step(1);
  EXPECT_EQ(cLog->calls, std::vector<std::string>{"enter C"});
}

// Destroys the other object from its enter callback.
class Destroyer : public Behaviour, public TriggerReceiver2D {
 public:
  void OnTriggerEnter2D(Collider2D* other) override { DestroyImmediate(other->gameObject()); }
};

// One step finds both contacts, and each callback destroys a collider while the step is still
// reporting. The second half of each pair then has nobody to tell.
TEST_F(Physics2DTest, CallbacksMayDestroyTheOtherSide) {
  auto area = Circle("Area", {0, 0, 0}, 1.f);
  area->SetIsTrigger(true);
  area->gameObject()->AddComponent<Destroyer>();
  auto a = Circle("A", {0.2f, 0, 0}, 0.2f);
  auto b = Circle("B", {-0.2f, 0, 0}, 0.2f);
  world.Step(1);
  EXPECT_TRUE(a == nullptr);
  EXPECT_TRUE(b == nullptr);
  // A further step must cope with both colliders being gone.
  world.Step(1);
}

TEST_F(Physics2DTest, RaycastReturnsCollidersNearestFirstWithHitPoints) {
  Circle("Far", {6, 0, 0}, 1.f);
  Box("Near", {2, 0, 0}, {1, 1});
  Circle("Mid", {4, 0.5f, 0}, 1.f);
  Circle("Off", {4, 5, 0}, 1.f);
  // The direction has length 2, so these distances also prove that it is normalised.
  const auto hits = Physics2D::RaycastAll({0, 0}, {2, 0});
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"Near", "Mid", "Far"}));
  ASSERT_EQ(hits.size(), 3u);
  // The box is 1 wide around x = 2, so its near face is at 1.5.
  EXPECT_FLOAT_EQ(hits[0].distance, 1.5f);
  EXPECT_FLOAT_EQ(hits[0].point.x, 1.5f);
  // The center lies 0.5 off the ray, so the entry is sqrt(1 - 0.25) before x = 4, at about 3.134.
  EXPECT_NEAR(hits[1].distance, 4.f - std::sqrt(0.75f), 1e-5f);
  EXPECT_FLOAT_EQ(hits[2].distance, 5.f);

  // Far begins at 5, beyond the limit of 4.
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 4.f)), (std::vector<std::string>{"Near", "Mid"}));
  // The segment ends inside Far, which counts as crossing it.
  const auto line = Physics2D::LinecastAll({0, 0}, {5.5f, 0});
  EXPECT_EQ(Names(line), (std::vector<std::string>{"Near", "Mid", "Far"}));
  EXPECT_NEAR(line[0].fraction, 1.5f / 5.5f, 1e-6f);
}

// Back and Front are both entered at 2, so depth decides: -5 comes before 5, against their
// creation order. Around contains the origin and reports 0.
TEST_F(Physics2DTest, RaycastTiesGoToTheLowerDepthAndAStartInsideHitsAtZero) {
  Circle("Back", {3, 0, 5}, 1.f);
  Circle("Front", {3, 0, -5}, 1.f);
  Circle("Around", {0, 0, 0}, 1.f);
  const auto hits = Physics2D::RaycastAll({0, 0}, {1, 0}, 10.f);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"Around", "Front", "Back"}));
  EXPECT_FLOAT_EQ(hits[0].distance, 0.f);
}

TEST_F(Physics2DTest, RaycastHonoursLayersScaleRotationAndBadInput) {
  auto hidden = Circle("Hidden", {2, 0, 0}, 0.5f);
  hidden->gameObject()->SetLayer(Physics2D::kIgnoreRaycastLayer);
  auto wide = Box("Wide", {5, 3, 0}, {1, 1});
  wide->transform()->SetLocalScale({1, 8, 1});  // reaches down to y = -1
  auto turned = Box("Turned", {8, 2.5f, 0}, {6, 0.2f});
  turned->transform()->SetRotationZ(90.f);  // now tall: y from -0.5 to 5.5
  auto otherLayer = Circle("Layer5", {10, 0, 0}, 0.5f);
  otherLayer->gameObject()->SetLayer(5);

  // Hidden is nearest but sits on the layer the default mask leaves out.
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0})), (std::vector<std::string>{"Wide", "Turned", "Layer5"}));
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 100.f, 1 << 5)), std::vector<std::string>{"Layer5"});
  // With all layers the hidden circle counts too, making four.
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 100.f, Physics2D::kAllLayers).size(), 4u);
  EXPECT_FALSE(Physics2D::InMask(40, Physics2D::kAllLayers));
  EXPECT_FALSE(Physics2D::InMask(-1, Physics2D::kAllLayers));

  // A zero direction logs an error, while the negative distance below just gives no hits.
  EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {0, 0}).empty());
  EXPECT_TRUE(world.HasLog(LogType::Error, "RaycastAll"));
  EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {1, 0}, -1.f).empty());
}

TEST_F(Physics2DTest, OverlapPointPicksTheLowestDepthAndSkipsWhatDoesNotTakePart) {
  auto back = Box("Back", {0, 0, 10}, {4, 4});
  auto front = Circle("Front", {0, 0, -200}, 1.f);
  auto offset = Circle("Offset", {0, 0, 0}, 0.5f);
  offset->SetOffset({3, 0});
  // Back and Front both contain the point; Front wins with z = -200 against 10.
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}), Ref<Collider2D>(front));
  // About 2.55 from the center: outside Front's radius of 1 but within Back's half size of 2.
  EXPECT_EQ(Physics2D::OverlapPoint({1.8f, 1.8f}), Ref<Collider2D>(back));
  // The offset moves this circle's center to x = 3, so it covers 2.5 to 3.5.
  EXPECT_EQ(Physics2D::OverlapPoint({3.2f, 0}), Ref<Collider2D>(offset));
  EXPECT_TRUE(Physics2D::OverlapPoint({9, 9}) == nullptr);
  const auto all = Physics2D::OverlapPointAll({0.5f, 0});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1], Ref<Collider2D>(back));

  front->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}), Ref<Collider2D>(back));
  // The collider itself stays enabled; an inactive object is enough to leave it out.
  back->gameObject()->SetActive(false);
  EXPECT_TRUE(Physics2D::OverlapPoint({0.5f, 0}) == nullptr);
}

TEST_F(Physics2DTest, DestroyingCollidersKeepsTheOthersInRegistrationOrder) {
  // Equal depths: OverlapPointAll answers them in registration order.
  struct Case {
    // Indices in creation order, destroyed in the order listed, so {3, 0} removes the last one
    // first.
    std::vector<int> destroyed;
    std::vector<std::string> left;
  };
  const std::vector<Case> cases = {
      {{0}, {"C1", "C2", "C3"}}, {{2}, {"C0", "C1", "C3"}}, {{3}, {"C0", "C1", "C2"}},
      {{1, 2}, {"C0", "C3"}},    {{3, 0}, {"C1", "C2"}},
  };
  for (const Case& c : cases) {
    std::vector<Ref<CircleCollider2D>> circles;
    for (int i = 0; i < 4; ++i) circles.push_back(Circle("C" + std::to_string(i), {0, 0, 0}, 1.f));
    for (int i : c.destroyed) DestroyImmediate(circles[static_cast<std::size_t>(i)]->gameObject());
    std::vector<std::string> names;
    for (const auto& r : Physics2D::OverlapPointAll({0, 0})) names.push_back(r->gameObject()->name());
    EXPECT_EQ(names, c.left);
    // A collider made after the destroys comes last.
    auto late = Circle("Late", {0, 0, 0}, 1.f);
    const auto all = Physics2D::OverlapPointAll({0, 0});
    ASSERT_EQ(all.size(), c.left.size() + 1);
    EXPECT_EQ(all.back(), Ref<Collider2D>(late));
    // The cases share one world, so each must remove its circles before the next begins.
    for (auto& r : circles)
      if (r) DestroyImmediate(r->gameObject());
    DestroyImmediate(late->gameObject());
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}).empty());
  }
}

TEST_F(Physics2DTest, LinecastOfNoLengthAnswersWhatContainsThePoint) {
  Circle("Here", {0, 0, 0}, 1.f);
  // Without a direction there is no ray to cast; the answer comes from the point query, with
  // distance 0.
  const auto hits = Physics2D::LinecastAll({0.2f, 0}, {0.2f, 0});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_FLOAT_EQ(hits[0].distance, 0.f);
}

}  // namespace
}  // namespace engine
