/*
 * Checks that SpareLists and LentList recycle buffers: a list comes back empty but with its
 * capacity, and nested loans never share one.
 */
#include "engine/core/LentList.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(LentListTest, AGivenBackListComesBackEmptyWithItsRoom) {
  SpareLists<std::string> pool;
  const std::string* room = nullptr;
  {
    LentList<std::string> lent(pool);
    EXPECT_TRUE(lent.Get().empty());
    lent.Get().assign(40, "x");
    // Kept only to compare addresses later; it is not dereferenced once the list is given back.
    room = lent.Get().data();
  }
  EXPECT_EQ(pool.spareCount(), 1u);
  LentList<std::string> again(pool);
  EXPECT_EQ(pool.spareCount(), 0u);
  EXPECT_TRUE(again.Get().empty());
  EXPECT_GE(again.Get().capacity(), 40u);
  // The same address shows the buffer itself travelled through the pool by moves, with no new
  // allocation.
  EXPECT_EQ(again.Get().data(), room);
}

// A pass inside a pass takes a list of its own; both come back and serve later nested passes.
TEST(LentListTest, NestedLendersEachHaveTheirOwnList) {
  SpareLists<int> pool;
  {
    LentList<int> outer(pool);
    outer.Get() = {1, 2, 3};
    {
      LentList<int> inner(pool);
      EXPECT_TRUE(inner.Get().empty());
      inner.Get().push_back(9);
      EXPECT_EQ(outer.Get(), (std::vector<int>{1, 2, 3}));
    }
    EXPECT_EQ(pool.spareCount(), 1u);
    EXPECT_EQ(outer.Get(), (std::vector<int>{1, 2, 3}));
  }
  EXPECT_EQ(pool.spareCount(), 2u);
  std::vector<int> taken = pool.Take();
  EXPECT_TRUE(taken.empty());
  pool.Give(std::vector<int>{4, 5});
  // One list was left after the Take, and giving back {4, 5} makes two; the next Take returns that
  // one, emptied.
  EXPECT_EQ(pool.spareCount(), 2u);
  EXPECT_TRUE(pool.Take().empty());
}

}  // namespace
}  // namespace engine
