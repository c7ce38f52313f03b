/*
 * Pins down the order of the key stream: the turn at each end, the independence of streams, the
 * single cycle as a list, and keys of one or no value.
 */
#include "foundation/save/cKeyRapper.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Takes at most count values; the count is what ends the loop for a key that is not empty, while
// an empty key gives an empty list.
std::vector<int> Take(const cKeyRapper<int>& rapper, int count) {
  std::vector<int> out;
  auto e = rapper.GetEnumerator();
  for (int i = 0; i < count && e.MoveNext(); ++i) out.push_back(e.Current());
  return out;
}

TEST(cKeyRapperTest, StreamRunsForwardBackwardForward) {
  const cKeyRapper<int> rapper({10, 11, 12, 13});
  EXPECT_EQ(Take(rapper, 14), (std::vector<int>{10, 11, 12, 13, 13, 12, 11, 10, 10, 11, 12, 13, 13, 12}));
}

TEST(cKeyRapperTest, EveryStreamStartsAfresh) {
  const cKeyRapper<int> rapper({1, 2});
  auto first = rapper.GetEnumerator();
  ASSERT_TRUE(first.MoveNext());
  ASSERT_TRUE(first.MoveNext());
  auto second = rapper.GetEnumerator();
  ASSERT_TRUE(second.MoveNext());
  EXPECT_EQ(second.Current(), 1);
  // The third step of {1, 2} is position 2, which maps to index 2 * 2 - 1 - 2 = 1, so the 2 comes
  // again. A position shared with the second stream would break both expectations.
  ASSERT_TRUE(first.MoveNext());
  EXPECT_EQ(first.Current(), 2);
}

TEST(cKeyRapperTest, OneCycleHoldsTheForwardAndBackwardPass) {
  const ExEnumerator<int> ex = cKeyRapper<int>({5, 6, 7}).GetEnumeratorEx();
  EXPECT_EQ(ex.Length, 6);
  EXPECT_EQ(ex.GetKeys(), (std::vector<int>{5, 6, 7, 7, 6, 5}));
}

TEST(cKeyRapperTest, SingleAndEmptyKeys) {
  // With one value, positions 0 and 1 both map to index 0.
  EXPECT_EQ(Take(cKeyRapper<int>({4}), 3), (std::vector<int>{4, 4, 4}));
  const cKeyRapper<int> empty({});
  auto e = empty.GetEnumerator();
  EXPECT_FALSE(e.MoveNext());
  EXPECT_EQ(empty.GetEnumeratorEx().Length, 0);
}

}  // namespace
