/*
 * Checks the list helpers on small literal containers whose answers can be worked out by hand.
 * Several tests count functor calls through a captured counter, which pins down where a search
 * stops as well as what it gives. The rest cover ties, empty input, null pointers, index limits,
 * capacity growth and pointer conversion. Each test builds its own data, so they can run in any
 * order.
 */
#include "foundation/utils/cListUtl.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// id repeats the row's position in the lists built here, so a result shows which of several rows
// with equal keys was picked.
struct Row {
  int id = 0;
  int key = 0;
  bool operator==(const Row&) const = default;
};

TEST(cListUtlTest, EmptyListAnswersTheNeutralResults) {
  const std::vector<int> empty;
  const auto yes = [](int) { return true; };
  const auto yesState = [](int, int) { return true; };
  EXPECT_FALSE(cListUtl::Any(empty));
  EXPECT_FALSE(cListUtl::Any(empty, yes));
  EXPECT_FALSE(cListUtl::AnyWithState(empty, 0, yesState));
  EXPECT_FALSE(cListUtl::Exist(empty, yes));
  // The predicate rejects everything, so true can only come from there being no element to test.
  EXPECT_TRUE(cListUtl::All(empty, [](int) { return false; }));
  EXPECT_EQ(cListUtl::Count(empty, yes), 0);
  EXPECT_EQ(cListUtl::CountOf(empty, 0), 0);
  EXPECT_EQ(cListUtl::FindIndex(empty, yes), -1);
  EXPECT_EQ(cListUtl::FindIndexWithState(empty, 0, yesState), -1);
  EXPECT_EQ(cListUtl::IndexOfMin(empty), -1);
  EXPECT_EQ(cListUtl::BinarySearch(empty, 1, [](int v) { return v; }), -1);
  EXPECT_FALSE(cListUtl::FindOptIndexWithState(empty, 0, yesState).has_value());
  EXPECT_EQ(cListUtl::FirstOrDefault(empty), 0);
  EXPECT_EQ(cListUtl::LastOrDefault(empty), 0);
  EXPECT_EQ(cListUtl::GetMaxValueData(empty, [](int v) { return v; }), 0);
  EXPECT_EQ(cListUtl::GetMinValueData(empty, [](int v) { return v; }), 0);
  // A lambda with two parameters selects the indexed overload, while the one-parameter lambda
  // above selects the key overload; both need their own empty check.
  EXPECT_EQ(cListUtl::GetMaxValueData(empty, [](int a, int b) { return a - b; }), 0);
}

TEST(cListUtlTest, ExtremesKeepTheFirstOfEqualElements) {
  // Rows 1 and 2 tie on the greatest key, so an id of 2 would mean that a later equal element had
  // replaced the first.
  const std::vector<Row> maxRows = {{0, 3}, {1, 5}, {2, 5}};
  EXPECT_EQ(cListUtl::GetMaxValueData(maxRows, [](const Row& r) { return r.key; }).id, 1);
  // The differences are 5 - 3 = 2, which moves the best to row 1, and 5 - 5 = 0, which leaves it
  // there.
  EXPECT_EQ(cListUtl::GetMaxValueData(maxRows, [](const Row& c, const Row& b) { return c.key - b.key; }).id, 1);

  const std::vector<Row> minRows = {{0, 2}, {1, 1}, {2, 1}};
  EXPECT_EQ(cListUtl::GetMinValueData(minRows, [](const Row& r) { return r.key; }).id, 1);

  EXPECT_EQ(cListUtl::IndexOfMin(std::vector<int>{4, 2, 2}), 1);
  // A custom comparison decides: here the largest counts as the minimum.
  EXPECT_EQ(cListUtl::IndexOfMin(std::vector<int>{4, 9, 9}, [](int m, int c) { return c > m ? 1 : 0; }), 1);
}

TEST(cListUtlTest, KeySelectorRunsOncePerElement) {
  const std::list<int> src = {3, 1, 2};  // a plain sequence, not indexed
  int calls = 0;
  EXPECT_EQ(cListUtl::GetMinValueData(src,
                                      [&](int v) {
                                        ++calls;
                                        return v;
                                      }),
            1);
  // Three elements give three calls. Computing both keys anew for each of the two comparisons
  // would give 4.
  EXPECT_EQ(calls, 3);
}

TEST(cListUtlTest, LastOrDefaultWalksFromTheEnd) {
  const std::vector<Row> rows = {{0, 1}, {1, 2}, {2, 3}, {3, 2}};
  // Key 2 sits at ids 1 and 3; a walk from the front would give 1.
  EXPECT_EQ(cListUtl::LastOrDefault(rows, [](const Row& r) { return r.key == 2; }).id, 3);
  EXPECT_EQ(cListUtl::LastOrDefaultWithState(rows, 3, [](const Row& r, int k) { return r.key == k; }).id, 2);
  // No row has key 9, so the result is a default Row with id 0 and key 0, which differs from the
  // stored row 0 in its key.
  EXPECT_EQ(cListUtl::LastOrDefault(rows, [](const Row& r) { return r.key == 9; }), Row{});
  EXPECT_EQ(cListUtl::LastOrDefault(rows).id, 3);
}

// GCC 12 at -O3 warns about the out-of-range reads these calls guard against.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
TEST(cListUtlTest, ElementAtOrDefaultOutsideTheListIsDefault) {
  const std::vector<std::string> list = {"a", "b"};
  // The indexes -1 and 2 are the nearest ones outside the valid range 0..1.
  EXPECT_EQ(cListUtl::ElementAtOrDefault(list, -1), "");
  EXPECT_EQ(cListUtl::ElementAtOrDefault(list, 2), "");
  EXPECT_EQ(cListUtl::ElementAtOrDefault(list, 1), "b");
  const std::vector<std::shared_ptr<Row>> ptrs = {std::make_shared<Row>()};
  // The default of a shared pointer is null, so callers can test the result directly.
  EXPECT_EQ(cListUtl::ElementAtOrDefault(ptrs, 5), nullptr);
}
#pragma GCC diagnostic pop

TEST(cListUtlTest, FindIndexWithStateHonoursTheStartIndex) {
  const std::vector<int> list = {5, 7, 5, 7};
  int calls = 0;
  const auto eq = [&](int v, int s) {
    ++calls;
    return v == s;
  };
  EXPECT_EQ(cListUtl::FindIndexWithState(list, 7, eq), 1);
  // Starting at 2 skips the 7 at index 1 and finds the one at 3, counted from the start of the
  // list.
  EXPECT_EQ(cListUtl::FindIndexWithState(list, 2, 7, eq), 3);
  calls = 0;
  // Start 4 equals the size: it is accepted, and the zero call count shows that no element was
  // tested.
  EXPECT_EQ(cListUtl::FindIndexWithState(list, 4, 7, eq), -1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(cListUtl::FindOptIndexWithState(list, 5, eq), std::optional<int>(0));
  EXPECT_EQ(cListUtl::FirstOrDefaultWithState(list, 7, eq), 7);
  // No element is 9, so the int default 0 comes back.
  EXPECT_EQ(cListUtl::FirstOrDefaultWithState(list, 9, eq), 0);
  // Start 5 is the first value past the size of 4, so it throws instead of giving -1.
  EXPECT_THROW(cListUtl::FindIndexWithState(list, 5, 7, eq), std::out_of_range);
}

TEST(cListUtlTest, SearchesStopAtTheFirstDecisiveElement) {
  const std::vector<int> list = {1, 2, 3, 4};
  int calls = 0;
  EXPECT_TRUE(cListUtl::Any(list, [&](int v) {
    ++calls;
    return v == 2;
  }));
  EXPECT_EQ(calls, 2);
  calls = 0;
  // 1 passes and 2 fails v < 2, so the walk ends after two calls.
  EXPECT_FALSE(cListUtl::All(list, [&](int v) {
    ++calls;
    return v < 2;
  }));
  EXPECT_EQ(calls, 2);
  calls = 0;
  EXPECT_EQ(cListUtl::FindIndex(list,
                                [&](int v) {
                                  ++calls;
                                  return v == 3;
                                }),
            2);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(cListUtl::Count(list, [](int v) { return v % 2 == 0; }), 2);
  EXPECT_EQ(cListUtl::CountOf(std::vector<int>{1, 2, 1}, 1), 2);
  // Only the element 2 satisfies e >= 2. With the arguments swapped all three elements would
  // match, so this fixes the order as element, then value.
  EXPECT_EQ(cListUtl::CountOf(std::vector<int>{1, 2, 1}, 2, [](int e, int v) { return e >= v; }), 1);
  EXPECT_EQ(cListUtl::IndexOf(list, 4), 3);
  EXPECT_EQ(cListUtl::IndexOf(list, 9), -1);
  EXPECT_TRUE(cListUtl::Contains(list, 1));
  EXPECT_FALSE(cListUtl::Contains(list, 0));
}

TEST(cListUtlTest, AbsentSequenceIsAnArgumentError) {
  // The typed pointer selects the overloads that take a sequence by address; a bare nullptr would
  // give the template no type to deduce.
  const std::vector<int>* none = nullptr;
  const auto yes = [](int) { return true; };
  const auto yesState = [](int, int) { return true; };
  try {
    cListUtl::Exist(none, yes);
    // Reached only if Exist returns normally, so a missing exception cannot pass unnoticed.
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), cListUtl::kNullArgumentMessage);
  }
  EXPECT_THROW(cListUtl::FindIndex(none, yes), std::invalid_argument);
  EXPECT_THROW(cListUtl::FindIndexWithState(none, 0, yesState), std::invalid_argument);
  EXPECT_THROW(cListUtl::FindIndexWithState(none, 0, 0, yesState), std::invalid_argument);
  const std::vector<int> list = {3};
  // A valid pointer must reach the same search as the reference form.
  EXPECT_TRUE(cListUtl::Exist(&list, yes));
}

TEST(cListUtlTest, BinarySearchFindsKeysAndGivesMinusOneWhenMissing) {
  struct Case {
    std::vector<int> keys;
    int item;
    int expected;
  };
  // The lists cover both ends, the middle, gaps, single elements and an even count. For item 4 in
  // 1, 3, 5 the search moves past 3, ends on 5 and gives -1.
  const Case cases[] = {
      {{1, 3, 5}, 4, -1},
      {{1, 3, 5}, 5, 2},
      {{1, 3, 5}, 1, 0},
      {{1, 3, 5}, 3, 1},
      {{1, 3, 5}, 0, -1},
      {{1, 3, 5}, 6, -1},
      {{7}, 7, 0},
      {{7}, 8, -1},
      {{1, 2, 3, 4, 5, 6, 7, 8}, 8, 7},
      {{1, 2, 3, 4, 5, 6, 7, 8}, 1, 0},
  };
  for (const Case& c : cases) {
    std::vector<Row> rows;
    // The size before each push becomes the id, while only the key takes part in the search.
    for (int k : c.keys) rows.push_back({static_cast<int>(rows.size()), k});
    EXPECT_EQ(cListUtl::BinarySearch(rows, c.item, [](const Row& r) { return r.key; }), c.expected) << "item " << c.item;
  }
  // A descending comparer searches a list sorted the other way.
  const std::vector<int> desc = {9, 5, 1};
  // The swapped subtraction matches the descending order: item 1 against 5 gives 4, so the search
  // moves right and ends at index 2.
  EXPECT_EQ(cListUtl::BinarySearch(
                desc, 1, [](int v) { return v; }, [](int a, int b) { return b - a; }),
            2);
}

TEST(cListUtlTest, SequenceEqualComparesCountsFirst) {
  int calls = 0;
  const auto eq = [&](int a, int b) {
    ++calls;
    return a == b;
  };
  EXPECT_FALSE(cListUtl::SequenceEqual(std::vector<int>{1, 2}, std::vector<int>{1}, eq));
  // Sizes 2 and 1 differ, so the comparer must not run at all.
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(cListUtl::SequenceEqual(std::vector<int>{}, std::vector<int>{}));
  EXPECT_TRUE(cListUtl::SequenceEqual(std::vector<int>{1, 2}, std::vector<int>{1, 2}));
  EXPECT_FALSE(cListUtl::SequenceEqual(std::vector<int>{1, 2}, std::vector<int>{1, 3}));
}

TEST(cListUtlTest, AddUniqueAddsOnlyNewValues) {
  std::vector<int> list;
  // A vector does not convert to int, so this picks the overload for many values; the second 7 is
  // already present and is not counted.
  EXPECT_EQ(cListUtl::AddUnique(list, std::vector<int>{7, 7, 8}), 2);
  EXPECT_EQ(list, (std::vector<int>{7, 8}));
  EXPECT_FALSE(cListUtl::AddUnique(list, 8));
  EXPECT_TRUE(cListUtl::AddUnique(list, 9));
  EXPECT_EQ(list, (std::vector<int>{7, 8, 9}));

  std::set<int> set;
  // Exercises the branch that relies on the result of the set's own insert instead of a scan.
  EXPECT_EQ(cListUtl::AddUnique(set, std::list<int>{3, 3, 4}), 2);
  EXPECT_EQ(set.size(), 2u);
}

TEST(cListUtlTest, EnsureCapacityDoublesFromFour) {
  struct Case {
    int start;
    int min;
    size_t expected;
  };
  // In order: growth from nothing to 4, doubling to 8, a minimum beyond the doubled 8, and two
  // cases where the capacity already suffices.
  const Case cases[] = {{0, 3, 4}, {4, 5, 8}, {4, 20, 20}, {8, 8, 8}, {8, 2, 8}};
  for (const Case& c : cases) {
    std::vector<int> list;
    list.reserve(static_cast<size_t>(c.start));
    // reserve may give more than asked for, and the expected values hold only for this exact
    // start, so the test stops here if it differs.
    ASSERT_EQ(list.capacity(), static_cast<size_t>(c.start));
    cListUtl::EnsureCapacity(list, c.min);
    EXPECT_EQ(list.capacity(), c.expected) << c.start << " to " << c.min;
  }
}

TEST(cListUtlTest, SafeAddRangeIgnoresAnAbsentSide) {
  std::vector<int> list = {1};
  const std::vector<int> values = {2, 3};
  // The casts give the null pointers a type, without which the template arguments could not be
  // deduced.
  EXPECT_EQ(cListUtl::SafeAddRange(&list, static_cast<const std::vector<int>*>(nullptr)), &list);
  EXPECT_EQ(list, std::vector<int>{1});
  EXPECT_EQ(cListUtl::SafeAddRange(static_cast<std::vector<int>*>(nullptr), &values), nullptr);
  EXPECT_EQ(cListUtl::SafeAddRange(&list, &values), &list);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
}

// The virtual destructor makes the type polymorphic, which the checked downcast in AddSequential
// requires.
struct Base {
  virtual ~Base() = default;
};
struct Derived : Base {};
struct Other : Base {};

TEST(cListUtlTest, AddSequentialConvertsWithACheck) {
  std::vector<std::shared_ptr<Derived>> target;
  const std::vector<std::shared_ptr<Base>> good = {std::make_shared<Derived>(), std::make_shared<Derived>()};
  cListUtl::AddSequential(target, good);
  EXPECT_EQ(target.size(), 2u);
  // The converted pointer still refers to the same object; only its static type changed.
  EXPECT_EQ(target[1], good[1]);

  // Other shares the base but is not a Derived, so the downcast yields null and the helper throws.
  const std::vector<std::shared_ptr<Base>> bad = {std::make_shared<Other>()};
  EXPECT_THROW(cListUtl::AddSequential(target, bad), std::bad_cast);

  // Derived to Base converts implicitly, so this direction takes the branch without a runtime
  // check.
  std::vector<std::shared_ptr<Base>> up;
  cListUtl::AddSequential(up, target);
  EXPECT_EQ(up.size(), 2u);
}

TEST(cListUtlTest, PopRemovesAndGives) {
  std::vector<std::string> list = {"a", "b", "c"};
  EXPECT_EQ(cListUtl::PopIndex(list, 1), "b");
  // After "b" is removed, "c" has moved to index 1 and is now the last element.
  EXPECT_EQ(cListUtl::PopLast(list), "c");
  EXPECT_EQ(list, std::vector<std::string>{"a"});
  EXPECT_THROW(cListUtl::PopIndex(list, 1), std::out_of_range);
  list.clear();
  // On an empty list PopLast asks for index -1, which has to throw as any other bad index does.
  EXPECT_THROW(cListUtl::PopLast(list), std::out_of_range);
}

TEST(cListUtlTest, PredicateErrorsPassThrough) {
  const std::list<int> src = {1, 2};
  // The helper catches nothing, so an exception from the predicate reaches the caller with its
  // type intact.
  EXPECT_THROW(cListUtl::Exist(src, [](int) -> bool { throw std::logic_error("boom"); }), std::logic_error);
}

}  // namespace
