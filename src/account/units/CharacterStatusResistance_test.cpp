/*
 * Checks how resistance percentages reduce values, when an ailment or buff target counts as fully
 * resisted, and when the revision moves. The revision tests compare the number before and after an
 * action and never expect a particular value. They also cover copies, destruction and a second
 * thread, since a cached reading is only good while the revision stands still.
 */
#include "account/units/CharacterStatusResistance.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <utility>

namespace {

using Type = CharacterStatusResistance::Type;

TEST(CharacterStatusResistanceTest, CalcValueLetsThroughTheRest) {
  CharacterStatusResistance r;
  EXPECT_EQ(r.CalcValue(Type::Poison, 30), 30);
  r.Set(Type::Poison, 50);
  // 50 percent gets through: 50 * 30 / 100 = 15.
  EXPECT_EQ(r.CalcValue(Type::Poison, 30), 15);
  EXPECT_EQ(r.CalcValue(Type::Poison, -31), -15);  // toward zero
  r.Set(Type::Poison, 100);
  EXPECT_EQ(r.CalcValue(Type::Poison, 30), 0);
}

TEST(CharacterStatusResistanceTest, IsMaxForAnAilmentCountsEveryResistanceTypeOfIt) {
  constexpr int64_t kPoison = 16384;
  for (Type t : {Type::Poison, Type::PoisonDamage}) {
    // A fresh object for each type, so that each is shown to be enough without the other.
    CharacterStatusResistance r;
    EXPECT_FALSE(r.IsMaxStatus(kPoison));
    r.Set(t, 100);
    EXPECT_TRUE(r.IsMaxStatus(kPoison));
  }
  CharacterStatusResistance r;
  r.Set(Type::Stun, 100);
  EXPECT_FALSE(r.IsMaxStatus(1));  // no entry
}

TEST(CharacterStatusResistanceTest, IsMaxForABuffTarget) {
  CharacterStatusResistance r;
  r.Set(Type::BaseStatus, 100);
  EXPECT_TRUE(r.IsMaxBuffTarget(0));
  EXPECT_TRUE(r.IsMaxBuffTarget(3));
  // Target 4 belongs to MoveSpeed, which is still 0; target 7 has no resistance type, and -1 and
  // 52 lie just outside the range.
  EXPECT_FALSE(r.IsMaxBuffTarget(4));
  EXPECT_FALSE(r.IsMaxBuffTarget(7));
  EXPECT_FALSE(r.IsMaxBuffTarget(-1));
  EXPECT_FALSE(r.IsMaxBuffTarget(52));
}

TEST(CharacterStatusResistanceTest, MaxBuffTargetsHoldsABitForEachFullyResistedTarget) {
  // Stun protects no buff target, so its mask has to stay empty at each value. 99 lies just under
  // the limit and 150 well over it.
  for (Type t : {Type::BaseStatus, Type::MoveSpeed, Type::AttackSpeed, Type::AttackInterval, Type::Stun}) {
    for (int value : {99, 100, 150}) {
      CharacterStatusResistance r;
      r.Set(t, value);
      const uint64_t targets = r.MaxBuffTargets();
      for (int target = 0; target < CharacterStatusResistance::kBuffTargetCount; ++target) {
        EXPECT_EQ((targets >> target & 1u) != 0, r.IsMaxBuffTarget(target))
            << static_cast<int>(t) << " " << value << " " << target;
      }
    }
  }
}

TEST(CharacterStatusResistanceTest, EveryChangeOfAnyResistanceMovesTheRevision) {
  using R = CharacterStatusResistance;
  R r;
  R other;
  other.Set(Type::MoveSpeed, 100);
  // One held across steps (made in one, gone in a later one) and one moved from.
  static std::optional<R> held;
  // Static, like held, because the steps are lambdas converted to plain function pointers: they
  // cannot capture, but they may use static locals.
  static R spare;
  spare = other;
  // Makes spare differ from other, so that moving it in after other was copied in is a real
  // change.
  spare.Set(Type::Stun, 5);
  struct Step {
    const char* what;
    void (*run)(R& r, const R& other);
    bool moves;
  };
  // The order matters, as each step starts from what the one before left in r, held and spare. The
  // class declares copy operations and no move, so std::move ends in the copy assignment and spare
  // keeps its values; that is why moving it in a second time changes nothing.
  const Step steps[] = {
      {"set", [](R& x, const R&) { x.Set(Type::BaseStatus, 100); }, true},
      {"set again", [](R& x, const R&) { x.Set(Type::BaseStatus, 100); }, false},
      {"set outside", [](R& x, const R&) { x.Set(Type::Max, 100); }, false},
      {"copy in", [](R& x, const R& o) { x = o; }, true},
      {"copy the same in", [](R& x, const R& o) { x = o; }, false},
      {"move in", [](R& x, const R&) { x = std::move(spare); }, true},
      {"move the same in", [](R& x, const R&) { x = std::move(spare); }, false},
      // Nothing can have been read at a new one's address since the one there before was gone.
      {"make one", [](R&, const R&) { held.emplace(); }, false},
      {"destroy it", [](R&, const R&) { held.reset(); }, true},
      {"copy one", [](R&, const R& o) { held.emplace(o); }, true},
      {"remake it where it was", [](R&, const R&) { held.emplace(); }, true},
  };
  for (const Step& step : steps) {
    const uint64_t before = R::Revision();
    step.run(r, other);
    EXPECT_EQ(R::Revision() != before, step.moves) << step.what;
  }
  held.reset();
  EXPECT_TRUE(r.IsMaxBuffTarget(4)) << "the copy carried the values";
  // The first step set this to 100, but copying other in replaced the whole table.
  EXPECT_FALSE(r.IsMaxBuffTarget(0));
  EXPECT_EQ(r.Get(Type::Stun), 5) << "the move carried the values";
}

// Battles side by side each run on a thread of their own: one's changes leave another's revision
// alone, and no revision seen on one thread is ever current on another (a battle moved between
// threads reads its resistances afresh).
TEST(CharacterStatusResistanceTest, EachThreadCountsRevisionsOfItsOwn) {
  using R = CharacterStatusResistance;
  R here;
  here.Set(Type::Stun, 10);
  const uint64_t mine = R::Revision();
  uint64_t fresh = 0;
  uint64_t afterChange = 0;
  std::thread([&] {
    // Read before this thread makes any change, so it is still the initial 0; mine is not, because
    // here was already changed.
    fresh = R::Revision();
    R there;
    // Same type and value as on the main thread: only the separate thread bases keep the two
    // revisions apart.
    there.Set(Type::Stun, 10);
    afterChange = R::Revision();
  }).join();
  EXPECT_EQ(R::Revision(), mine) << "another thread's change moved this one's revision";
  EXPECT_NE(afterChange, fresh);
  EXPECT_NE(afterChange, mine);
  EXPECT_NE(fresh, mine) << "a thread that changed nothing shares no revision with one that did";
  here.Set(Type::Stun, 20);
  EXPECT_NE(R::Revision(), afterChange);
}

}  // namespace
