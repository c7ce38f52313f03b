/*
 * Checks the order, limit and ownership rules of PrefabInstancePool with live game objects.
 * Entries go in by value, so a test keeps its own copy and watches through its Instance what the
 * pool did to the shared object. Destroyed instances are recognised by their Ref comparing equal
 * to null.
 */
#include "foundation/resources/PrefabInstancePool.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

namespace {

class PrefabInstancePoolTest : public ::testing::Test {
 protected:
  // The template is null because the pool looks only at Instance.
  PrefabInstanceInfo Entry(const char* name) { return PrefabInstanceInfo(nullptr, engine::GameObject::Create(name)); }
  engine::testing::World world;
  PrefabInstancePool<PrefabInstanceInfo> pool;
};

TEST_F(PrefabInstancePoolTest, HandsOutTheLastReturnedFirstAndDeactivatesWhatItKeeps) {
  std::optional<PrefabInstanceInfo> rented;
  EXPECT_FALSE(pool.TryRent(rented));
  EXPECT_FALSE(rented.has_value());
  EXPECT_EQ(pool.Peek(), nullptr);

  const PrefabInstanceInfo a = Entry("A");
  const PrefabInstanceInfo b = Entry("B");
  pool.Return(a);
  pool.Return(b);
  EXPECT_FALSE(a.Instance->activeSelf());
  EXPECT_FALSE(b.Instance->activeSelf());
  ASSERT_NE(pool.Peek(), nullptr);
  EXPECT_EQ(pool.Peek()->Instance, b.Instance);
  EXPECT_EQ(pool.Count(), 2);

  // B went in last and comes out first, then A; the third rent finds the pool empty.
  ASSERT_TRUE(pool.TryRent(rented));
  EXPECT_EQ(rented->Instance, b.Instance);
  ASSERT_TRUE(pool.TryRent(rented));
  EXPECT_EQ(rented->Instance, a.Instance);
  EXPECT_FALSE(pool.TryRent(rented));
  // A failed rent also clears the optional, so the entry for A from the rent before does not
  // linger in it.
  EXPECT_FALSE(rented.has_value());
}

TEST_F(PrefabInstancePoolTest, AFullPoolDestroysTheReturnedInstanceAndALimitBelowOneRemovesTheLimit) {
  pool.SetMaxCount(2);
  pool.Return(Entry("A"));
  pool.Return(Entry("B"));
  const PrefabInstanceInfo third = Entry("C");
  pool.Return(third);
  // The world is stepped before the check so that a deferred Destroy has taken effect.
  world.Step();
  EXPECT_EQ(third.Instance, nullptr);
  EXPECT_EQ(pool.Count(), 2);

  // With 2 entries held, a limit of 3 would admit just one more. Setting 0 removes the limit, so
  // all three are kept and the count reaches 5.
  pool.SetMaxCount(3);
  pool.SetMaxCount(0);
  for (const char* name : {"D", "E", "F"}) pool.Return(Entry(name));
  world.Step();
  EXPECT_EQ(pool.Count(), 5);
}

TEST_F(PrefabInstancePoolTest, AnEntryWhoseInstanceIsGoneIsIgnored) {
  const PrefabInstanceInfo gone = Entry("Gone");
  // The instance is gone before Return sees it, so Return must leave before it tries to deactivate
  // the object.
  engine::DestroyImmediate(gone.Instance);
  pool.Return(gone);
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_EQ(pool.Peek(), nullptr);
}

// A derived entry keeps its own data through the pool.
struct LabelledInfo : PrefabInstanceInfo {
  LabelledInfo(engine::Ref<engine::GameObject> instance, int label)
      : PrefabInstanceInfo(nullptr, std::move(instance)), m_label(label) {}
  int m_label;
};

TEST_F(PrefabInstancePoolTest, ADerivedEntryKeepsItsFields) {
  PrefabInstancePool<LabelledInfo> labelled;
  // The pool stores its entries as TInfo by value. With the base type as TInfo, the label would be
  // sliced off.
  labelled.Return(LabelledInfo(engine::GameObject::Create("A"), 7));
  std::optional<LabelledInfo> rented;
  ASSERT_TRUE(labelled.TryRent(rented));
  EXPECT_EQ(rented->m_label, 7);
}

}  // namespace
