#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

class Ticker : public Behaviour {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

// Disabling one component compacts the update list; a component enabled before it must still
// leave the list when it is destroyed later, or the loop would call a freed object.
TEST(UpdateListCompactionTest, ComponentsLeaveTheUpdateListAfterEarlierEntriesWereCompacted) {
  testing::World w;
  auto a = GameObject::Create("a")->AddComponent<Ticker>();
  auto b = GameObject::Create("b")->AddComponent<Ticker>();
  auto c = GameObject::Create("c")->AddComponent<Ticker>();
  w.Step();
  a->SetEnabled(false);
  DestroyImmediate(c->gameObject());
  w.Step(2);
  EXPECT_EQ(c, nullptr);
  EXPECT_EQ(a->updates, 1);
  EXPECT_EQ(b->updates, 3);
  b->SetEnabled(false);
  w.Step();
  EXPECT_EQ(b->updates, 3);
}

}  // namespace
}  // namespace engine
