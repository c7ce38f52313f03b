/*
 * Checks a battle ledger of character buffs by driving it through ticks: a clear, then the record
 * calls, then reads of buffed values, effects and floating texts. The fixture holds one ledger, a
 * set of buff identities and the resistance passed with each record made through its helper.
 * Identity is an address, so an index recorded twice without a clear between counts once, and
 * tests reuse indices only after clearing. Several tests target the ledger's shortcuts (unwritten
 * targets, remembered resistances, fills that repeat) and require the same answers as the long
 * way. The last ones check the static reference calculations and tables.
 */
#include "account/battle/BuffParamData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "account/battle/EnemyData.h"
#include "account/units/CharacterStatistics.h"
#include "account/units/UnitTablesTestSupport.h"
#include "engine/testing/World.h"

namespace {

using B = BuffParamData;
using T = B::BuffTarget;
using L = B::BuffTiming;
using K = B::BuffType;

// Distinct buff objects are told apart by address.
struct Buffs {
  // Sixteen addresses bound the index. The longest fills made through this type use 0 to 11; a
  // larger fill needs an array of its own, as the one with 50 records has.
  int ids[16] = {};
  const void* operator[](int i) const { return &ids[i]; }
};

// Returns no character data, so it suits only the reference kinds computed from the owner's
// current life or life percentage, which a test changes through the two public fields.
class FakeOwner : public IBuffOwner {
 public:
  const CharacterDataBase* Data() const override { return nullptr; }
  int CurrentLife() const override { return life; }
  int CurrentPower() const override { return 0; }
  int CurrentDefense() const override { return 0; }
  int LifePercent() const override { return percent; }
  int life = 0;
  int percent = 100;
};

class LedgerTest : public ::testing::Test {
 protected:
  // The reference type stays None and the owner null, so param counts as given. The fixture's
  // resistance is read at this call: a test must point it at the wanted object before adding, not
  // before calculating.
  void Add(int buff, T target, K kind, bool plus, int param, L layer = L::Normal, int effect = 0, int flyText = 0) {
    B::Params p;
    p.Timing = layer;
    p.Param = param;
    p.EffectId = effect;
    p.FlyText = flyText;
    ledger.SetParamBuff(buffs[buff], {target, kind, plus}, p, nullptr, resistance);
  }
  // Declared before the ledger, so it is constructed first and destroyed last.
  engine::testing::World world;
  B ledger;
  Buffs buffs;
  const CharacterStatusResistance* resistance = nullptr;
};

// Within one layer 20 and 30 sum to 50 %, so 1000 becomes 1500. In two layers the factors
// multiply: 1000 x 1.2 x 1.3 = 1560.
TEST_F(LedgerTest, RatesAddWithinALayerAndMultiplyAcrossLayers) {
  Add(0, T::Power, K::Rate, true, 20);
  Add(1, T::Power, K::Rate, true, 30);
  EXPECT_EQ(ledger.CalcParamNum(1000, T::Power), 1500);
  // Needed before indices 0 and 1 are used again: in the same tick they would count as already
  // recorded and the new layer would never be written.
  ledger.Clear();
  Add(0, T::Power, K::Rate, true, 20);
  Add(1, T::Power, K::Rate, true, 30, L::Map);
  EXPECT_EQ(ledger.CalcParamNum(1000, T::Power), 1560);
}

// Opposite rates of a layer are netted before they scale the base: 20 - 50 = -30 %, so 1000 gives
// 700, where multiplying 1.2 by 0.5 would give 600. Actual amounts are added to the base: 1000 +
// 100 - 30 = 1070.
TEST_F(LedgerTest, PlusAndMinusRatesAndActualAmounts) {
  Add(0, T::Defense, K::Rate, true, 20);
  Add(1, T::Defense, K::Rate, false, 50);
  EXPECT_EQ(ledger.CalcParamNum(1000, T::Defense), 700);
  Add(2, T::Life, K::Actual, true, 100);
  Add(3, T::Life, K::Actual, false, 30);
  EXPECT_EQ(ledger.CalcParamNum(1000, T::Life), 1070);
}

// The 50 % rate alone would give 150, and the range's lower limit is 0, yet the fixed -7 comes out
// untouched. A fixed value in the Status layer has no effect even when the caller asks for that
// layer, so the base 100 remains.
TEST_F(LedgerTest, FixedValuesWinOutsideLimitsButTheStatusLayerIsIgnored) {
  Add(0, T::AttackRange, K::Rate, true, 50);
  Add(1, T::AttackRange, K::Fixed, true, -7, L::Map);
  EXPECT_EQ(ledger.CalcParamNum(100, T::AttackRange), -7);
  ledger.Clear();
  Add(1, T::AttackRange, K::Fixed, true, 5, L::Status);
  EXPECT_EQ(ledger.CalcParamNum(100, T::AttackRange, nullptr, CharacterStatusResistance::Type::None, true), 100);
}

// Move speed combines rates of a layer by maximum, so the cell holds 30 rather than the sum 50,
// and 100 becomes 130.
TEST_F(LedgerTest, MaxRateTargetsKeepTheLargerRate) {
  Add(0, T::MoveSpeed, K::Rate, true, 20);
  Add(1, T::MoveSpeed, K::Rate, true, 30);
  EXPECT_EQ(*ledger.Cell(K::Rate, true, T::MoveSpeed, L::Normal), 30);
  EXPECT_EQ(ledger.CalcParamNum(100, T::MoveSpeed), 130);
}

// The joined layers combine by the target's own rule. Power adds, 20 + 10 = 30 %, giving 130; move
// speed takes the larger of 20 and 50, giving 150 and not 170.
TEST_F(LedgerTest, StatusLayerJoinsTheNormalLayerOnlyWhenAskedFor) {
  Add(0, T::Power, K::Rate, true, 20);
  Add(1, T::Power, K::Rate, true, 10, L::Status);
  Add(2, T::MoveSpeed, K::Rate, true, 20);
  Add(3, T::MoveSpeed, K::Rate, true, 50, L::Status);
  EXPECT_EQ(ledger.CalcParamNum(100, T::Power), 120);
  EXPECT_EQ(ledger.CalcParamNum(100, T::Power, nullptr, CharacterStatusResistance::Type::None, true), 130);
  EXPECT_EQ(ledger.CalcParamNum(100, T::MoveSpeed, nullptr, CharacterStatusResistance::Type::None, true), 150);
}

// Here the resistance is given to the calculation, not to the record call, so the cells keep the
// full debuff and it shrinks on reading. A 25 % resistance leaves 30 of the 40 % loss: 700. For
// the attack interval the plus side is the unfavourable one, so half of the 10 is added: 35.
TEST_F(LedgerTest, ResistanceReducesTheUnfavourableSide) {
  CharacterStatusResistance r;
  r.Set(CharacterStatusResistance::Type::BaseStatus, 25);
  Add(0, T::Power, K::Rate, false, 40);
  EXPECT_EQ(ledger.CalcParamNum(1000, T::Power, &r, CharacterStatusResistance::Type::BaseStatus), 700);
  r.Set(CharacterStatusResistance::Type::AttackInterval, 50);
  Add(1, T::AttackInterval, K::Actual, true, 10);
  EXPECT_EQ(ledger.CalcParamNum(30, T::AttackInterval, &r, CharacterStatusResistance::Type::AttackInterval), 35);
}

// At 100 the debuff is dropped while recording, so the later calculations pass no resistance at
// all. The interval loses its +10 and keeps -5, giving 25; power loses its -5 and keeps +7, giving
// 37.
TEST_F(LedgerTest, FullResistanceIgnoresTheUnfavourableBuff) {
  CharacterStatusResistance r;
  r.Set(CharacterStatusResistance::Type::AttackInterval, 100);
  r.Set(CharacterStatusResistance::Type::BaseStatus, 100);
  resistance = &r;
  Add(0, T::AttackInterval, K::Actual, true, 10);
  Add(1, T::AttackInterval, K::Actual, false, 5);
  Add(2, T::Power, K::Actual, false, 5);
  Add(3, T::Power, K::Actual, true, 7);
  EXPECT_EQ(ledger.CalcParamNum(30, T::AttackInterval), 25);
  EXPECT_EQ(ledger.CalcParamNum(30, T::Power), 37);
}

// The ledger remembers which targets the last resistance holds off, keyed by its address and a
// revision that moves when resistances change. Each step here would give a wrong sum if a stale
// answer were used.
TEST_F(LedgerTest, AResistanceChangedBetweenTicksIsSeenAtOnce) {
  using RT = CharacterStatusResistance::Type;
  // An optional lets a step destroy the object and build another in the same storage, so the
  // address alone cannot tell the ledger that the resistance is a new one.
  std::optional<CharacterStatusResistance> held(std::in_place);
  CharacterStatusResistance full;
  full.Set(RT::BaseStatus, 100);
  // Each tick: a change to the resistance (or to which one is asked), then one favourable and
  // one unfavourable power buff; a fully resisted tick keeps only the favourable one.
  struct Tick {
    const char* what;
    void (*change)(std::optional<CharacterStatusResistance>& held, const CharacterStatusResistance& full);
    // Tells whether the base status resistance is at least 100 after the change. That holds for
    // 120 as well, and after a change to another type only, since the 100 copied in before stays.
    bool resisted;
  };
  const Tick ticks[] = {
      {"none", [](auto&, const auto&) {}, false},
      {"set full", [](auto& h, const auto&) { h->Set(RT::BaseStatus, 100); }, true},
      {"unchanged", [](auto&, const auto&) {}, true},
      {"set below", [](auto& h, const auto&) { h->Set(RT::BaseStatus, 99); }, false},
      {"copied in", [](auto& h, const auto& f) { *h = f; }, true},
      {"other type", [](auto& h, const auto&) { h->Set(RT::MoveSpeed, 100); }, true},
      {"remade in place", [](auto& h, const auto&) { h.emplace(); }, false},
      {"set again", [](auto& h, const auto&) { h->Set(RT::BaseStatus, 120); }, true},
  };
  for (const Tick& tick : ticks) {
    tick.change(held, full);
    // Taken after the change, because a step may have replaced the object held.
    resistance = &*held;
    ledger.Clear();
    Add(0, T::Power, K::Actual, true, 7);
    Add(1, T::Power, K::Actual, false, 5);
    // A resisted tick keeps only the +7, giving 107; otherwise the -5 counts too, giving 102.
    EXPECT_EQ(ledger.CalcParamNum(100, T::Power), tick.resisted ? 107 : 102) << tick.what;
  }
  // Another resistance asked in the same tick is read for itself.
  CharacterStatusResistance none;
  // No resistance is changed between these two records, so only the differing address shows that
  // the remembered targets do not apply. Defense takes its -5, while life, recorded under the full
  // resistance, does not.
  resistance = &none;
  Add(2, T::Defense, K::Actual, false, 5);
  resistance = &full;
  Add(3, T::Life, K::Actual, false, 5);
  EXPECT_EQ(ledger.CalcParamNum(100, T::Defense), 95);
  EXPECT_EQ(ledger.CalcParamNum(100, T::Life), 100);
}

// Limits apply after the sums: 100 - 200 is raised to 0 for the range, and 10 + 50 is lowered to 0
// for the knock-back speed, whose upper limit is 0.
TEST_F(LedgerTest, LimitsClampTheResult) {
  Add(0, T::AttackRange, K::Actual, false, 200);
  EXPECT_EQ(ledger.CalcParamNum(100, T::AttackRange), 0);
  Add(1, T::KnockBackSpeed, K::Actual, true, 50);
  EXPECT_EQ(ledger.CalcParamNum(10, T::KnockBackSpeed), 0);
  EXPECT_EQ(ledger.CalcParamNum(-5, T::Power), -5);  // a negative base stays when the floor is 0
  // Max is one past the last target, outside the table, so the result is 0 rather than the base.
  EXPECT_EQ(ledger.CalcParamNum(5, T::Max), 0);
  Add(2, T::Power, K::Rate, true, 2000000000);
  EXPECT_EQ(ledger.CalcParamNum(2000000000, T::Power), ledger.CalcParamNum(2000000000, T::Power));  // defined, no trap
}

TEST_F(LedgerTest, ATargetWithoutBuffsGivesItsBaseAndClearForgetsEveryTargetWritten) {
  // Unbuffed: the base through the same 32-bit steps (a base past int / 100 wraps, then is clamped,
  // as a buffed one is).
  EXPECT_EQ(ledger.CalcParamNum(250, T::Defense), 250);
  EXPECT_EQ(ledger.CalcParamNum(-7, T::Hate), -7);
  EXPECT_EQ(ledger.CalcParamNum(-7, T::Defense), -7);
  // 30000000 x 100 = 3000000000 wraps to -1294967296 in 32 bits, and a hundredth of it is
  // -12949672. Defense has a floor of 0 and is clamped; hate has no floor and shows the wrapped
  // value. The base itself is positive, so the early return for negative bases does not apply.
  EXPECT_EQ(ledger.CalcParamNum(30000000, T::Defense), 0);
  EXPECT_EQ(ledger.CalcParamNum(30000000, T::Hate), -12949672);
  // A zero amount leaves the value alone but marks the target as written, which sends the same
  // questions through the full calculation instead of the short path. Both must agree, wrap
  // included.
  Add(0, T::Defense, K::Actual, true, 0);
  Add(3, T::Hate, K::Actual, true, 0);
  EXPECT_EQ(ledger.CalcParamNum(30000000, T::Defense), 0);
  EXPECT_EQ(ledger.CalcParamNum(30000000, T::Hate), -12949672);
  Add(1, T::Power, K::Rate, true, 50, L::Status);
  Add(2, T::AttackRange, K::Fixed, true, 77, L::Map);
  EXPECT_EQ(ledger.CalcParamNum(100, T::AttackRange), 77);
  ledger.Clear();
  EXPECT_EQ(ledger.CalcParamNum(100, T::AttackRange), 100);
  // Asks for the Status layer because the power buff was recorded there; without it a leftover 50
  // % would go unnoticed.
  EXPECT_EQ(ledger.CalcParamNum(100, T::Power, nullptr, CharacterStatusResistance::Type::None, true), 100);
  EXPECT_EQ(*ledger.Cell(K::Fixed, true, T::AttackRange, L::Map), B::FixedDefaultValue);
  EXPECT_EQ(*ledger.Cell(K::Rate, true, T::Power, L::Status), 0);
  // The first and the last target, written in one tick, are both reset by the next clear.
  Add(4, T::Life, K::Fixed, true, 5);
  // Written targets are tracked by one bit each, and these are the two ends of the range: bit 0
  // for life and bit 51 for the last target before Max.
  Add(5, T::DarknessResistance, K::Fixed, true, 6);
  EXPECT_EQ(ledger.CalcParamNum(100, T::Life), 5);
  EXPECT_EQ(ledger.CalcParamNum(10, T::DarknessResistance), 6);
  ledger.Clear();
  EXPECT_EQ(ledger.CalcParamNum(100, T::Life), 100);
  EXPECT_EQ(ledger.CalcParamNum(10, T::DarknessResistance), 10);
  EXPECT_EQ(*ledger.Cell(K::Fixed, true, T::DarknessResistance, L::Normal), B::FixedDefaultValue);
  // None is -1 and becomes a huge index when converted to unsigned, so one range check covers both
  // ends.
  EXPECT_EQ(ledger.CalcParamNum(100, T::None), 0);
}

// Kept contents are a copy of the set of written targets and their cells. The match depends on
// those alone, not on which buffs wrote them or in what order.
TEST_F(LedgerTest, KeptContentsMatchOnlyAFillThatLeftEveryCellAlike) {
  B::Contents kept;
  EXPECT_FALSE(kept.IsKept());
  EXPECT_FALSE(ledger.HasContents(kept));  // nothing kept matches nothing, not even an empty ledger
  ledger.KeepContents(kept);
  EXPECT_TRUE(ledger.HasContents(kept));
  // Clears first, so each call is a whole tick and may use buffs 0 and 1 again.
  const auto fill = [this](int power, L layer, bool minusDefense) {
    ledger.Clear();
    Add(0, T::Power, K::Rate, true, power, layer);
    if (minusDefense) Add(1, T::Defense, K::Actual, false, 5);
  };
  fill(20, L::Normal, true);
  EXPECT_FALSE(ledger.HasContents(kept));
  ledger.KeepContents(kept);
  struct Case {
    int power;
    L layer;
    bool minusDefense;
    bool same;
  };
  // Each case fills afresh and is compared with the first fill.
  for (const Case& k : {Case{20, L::Normal, true, true}, Case{21, L::Normal, true, false}, Case{20, L::Map, true, false},
                        Case{20, L::Normal, false, false}, Case{0, L::Normal, true, false}}) {
    // A power of 0 still writes the power target, so that case differs by the cell's value;
    // leaving out the defense buff differs by the set of written targets.
    fill(k.power, k.layer, k.minusDefense);
    EXPECT_EQ(ledger.HasContents(kept), k.same) << k.power << " " << static_cast<int>(k.layer) << k.minusDefense;
  }
  // The same cells written by other buffs in another order still match.
  ledger.Clear();
  Add(3, T::Defense, K::Actual, false, 5);
  Add(4, T::Power, K::Rate, true, 20);
  EXPECT_TRUE(ledger.HasContents(kept));
  // A written cell that came back to its empty value is still a written target.
  ledger.Clear();
  ledger.KeepContents(kept);
  // The cell holds 0 before and after, so only the written-target bit tells this ledger from the
  // empty one that was kept.
  Add(5, T::Hate, K::Actual, true, 0);
  EXPECT_FALSE(ledger.HasContents(kept));
}

// A fill writes 2 targets x 5 kinds x 5 layers = 50 cells. Each of the second target's 25 cells is
// altered once and then restored, so a comparison that skips a cell fails on exactly that one.
TEST_F(LedgerTest, KeptContentsTellEveryGridAndLayerOfEveryWrittenTarget) {
  struct Cell {
    K kind;
    bool plus;
  };
  const Cell cells[] = {{K::Rate, true}, {K::Rate, false}, {K::Actual, true}, {K::Actual, false}, {K::Fixed, true}};
  int kinds[64] = {};  // distinct buff objects: 50 records a fill
  // Two written targets, so a compare that slips to the wrong target's rows shows too.
  const auto fill = [&](std::size_t changedCell, L changedLayer, int value) {
    ledger.Clear();
    int buff = 0;
    for (T target : {T::Power, T::HitRate}) {
      for (std::size_t c = 0; c < std::size(cells); ++c) {
        for (L layer : {L::Normal, L::Map, L::Prayer, L::Extra, L::Status}) {
          // Only the later target is altered: its cells are stored after those of power, where a
          // wrong offset would show.
          const bool changed = target == T::HitRate && c == changedCell && layer == changedLayer;
          B::Params p;
          p.Timing = layer;
          p.Param = changed ? value : 7;
          ledger.SetParamBuff(&kinds[buff++], {target, cells[c].kind, cells[c].plus}, p, nullptr, nullptr);
        }
      }
    }
  };
  B::Contents kept;
  fill(0, L::Normal, 7);
  ledger.KeepContents(kept);
  for (std::size_t c = 0; c < std::size(cells); ++c) {
    for (L layer : {L::Normal, L::Map, L::Prayer, L::Extra, L::Status}) {
      fill(c, layer, 8);
      EXPECT_FALSE(ledger.HasContents(kept)) << c << " " << static_cast<int>(layer);
      fill(c, layer, 7);
      EXPECT_TRUE(ledger.HasContents(kept)) << c << " " << static_cast<int>(layer);
    }
  }
}

// For each of the 25 cells of power, a single write is followed by a read of all 75 cells of three
// adjacent targets. A cell's place is layer x 5 + timing, so the minus rate in Prayer is 1 x 5 + 2
// = 7, and a slip in either factor lands on a neighbour.
TEST_F(LedgerTest, EachBuffWritesItsOwnCellAndNoNeighbour) {
  struct Kind {
    K kind;
    bool plus;
  };
  const Kind kinds[] = {{K::Rate, true}, {K::Rate, false}, {K::Actual, true}, {K::Actual, false}, {K::Fixed, true}};
  const L layers[] = {L::Normal, L::Map, L::Prayer, L::Extra, L::Status};
  // The written target and the targets on either side of it.
  const T targets[] = {T::Life, T::Power, T::Defense};
  // A fixed cell needs an empty value of its own, since 0 is a valid fixed amount; the other kinds
  // are sums or maxima that start at 0.
  const auto empty = [](K kind) { return kind == K::Fixed ? B::FixedDefaultValue : 0; };
  int key = 0;
  for (const Kind& written : kinds) {
    for (L writtenLayer : layers) {
      ledger.Clear();
      B::Params p;
      p.Timing = writtenLayer;
      p.Param = 41;
      // One key serves all rounds because the clear above makes it recordable again.
      ledger.SetParamBuff(&key, {T::Power, written.kind, written.plus}, p, nullptr, nullptr);
      for (T target : targets) {
        for (const Kind& read : kinds) {
          for (L layer : layers) {
            const bool same =
                target == T::Power && read.kind == written.kind && read.plus == written.plus && layer == writtenLayer;
            const int* cell = ledger.Cell(read.kind, read.plus, target, layer);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(*cell, same ? 41 : empty(read.kind))
                << static_cast<int>(written.kind) << written.plus << static_cast<int>(writtenLayer) << " read "
                << static_cast<int>(target) << static_cast<int>(read.kind) << read.plus << static_cast<int>(layer);
          }
        }
      }
    }
  }
  ledger.Clear();
  for (T target : targets) {
    for (const Kind& read : kinds) {
      for (L layer : layers) EXPECT_EQ(*ledger.Cell(read.kind, read.plus, target, layer), empty(read.kind));
    }
  }
  // The minus side of a fixed kind is the same cells as its plus side.
  EXPECT_EQ(ledger.Cell(K::Fixed, false, T::Power, L::Map), ledger.Cell(K::Fixed, true, T::Power, L::Map));
}

// A record of contents holds 100 cells inline, which is four targets of 25. Sizes 4 and 5 sit on
// either side of that edge, where 125 cells move to the separate list.
TEST_F(LedgerTest, KeptContentsOfManyWrittenTargetsMatchAsThoseOfFewDo) {
  const T targets[] = {T::Life, T::Power,    T::Defense, T::MagicDefense,      T::AttackRange,
                       T::Hate, T::Critical, T::HitRate, T::DarknessResistance};
  // Writes the first n targets, the one at changed with another value.
  const auto fill = [&](std::size_t n, std::size_t changed) {
    ledger.Clear();
    for (std::size_t i = 0; i < n; ++i) Add(static_cast<int>(i), targets[i], K::Actual, true, i == changed ? 9 : 3);
  };
  // One past the last index, so no target of the fill is altered.
  const std::size_t none = std::size(targets);
  for (std::size_t n : {1u, 4u, 5u, 9u}) {
    B::Contents kept;
    fill(n, none);
    ledger.KeepContents(kept);
    fill(n, none);
    EXPECT_TRUE(ledger.HasContents(kept)) << n;
    // The targets are listed in rising order, so these two choices alter the first and the last
    // block of kept cells. With one target they are the same block.
    for (std::size_t changed : {std::size_t{0}, n - 1}) {
      fill(n, changed);
      EXPECT_FALSE(ledger.HasContents(kept)) << n << " " << changed;
    }
    // Kept again after a fill of another size: the one kept last is what matches.
    for (std::size_t other : {std::size_t{2}, std::size_t{7}}) {
      fill(other, none);
      ledger.KeepContents(kept);
      fill(n, none);
      EXPECT_FALSE(ledger.HasContents(kept)) << n << " " << other;
      fill(other, none);
      EXPECT_TRUE(ledger.HasContents(kept)) << n << " " << other;
      fill(other, other - 1);
      EXPECT_FALSE(ledger.HasContents(kept)) << n << " " << other;
    }
  }
}

// The ledger compares a fill's writes with those its grids already hold and rewrites the grids
// only when they differ. The steps mix equal, shorter, longer, altered and unread fills, and after
// each one read the ledger must agree with a new one filled once.
TEST_F(LedgerTest, ALedgerRefilledTickAfterTickReadsAsAFreshOneFilledOnce) {
  struct Write {
    T target;
    K kind;
    bool plus;
    int param;
    L layer;
  };
  using Fill = std::vector<Write>;
  // The two move speed rates come larger first: 40 must stay when the 10 follows it, since that
  // target keeps the maximum.
  const Fill a = {{T::Power, K::Rate, true, 20, L::Normal},
                  {T::Power, K::Rate, true, 30, L::Map},
                  {T::MoveSpeed, K::Rate, true, 40, L::Normal},
                  {T::MoveSpeed, K::Rate, true, 10, L::Normal}};
  // Starts with the same write as the fill above, so the difference appears only at the second
  // one.
  const Fill b = {{T::Power, K::Rate, true, 20, L::Normal}, {T::Defense, K::Fixed, true, 9, L::Prayer}};
  // Ticks never read: the grids still hold the last fill read when the next one is.
  const Fill aHead(a.begin(), a.begin() + 2);
  Fill aAltered = a;
  // Same number of writes and same cells, one value apart: only comparing the values reveals it.
  aAltered[1].param = 31;
  // Past the writes kept in the ledger itself, with a Fixed write overwritten by a later one.
  Fill many;
  // Eight writes are held inline, so the last four of these twelve go to the overflow list.
  for (int i = 0; i < 12; ++i) {
    many.push_back({i % 2 == 0 ? T::Life : T::AttackRange, i < 10 ? K::Actual : K::Fixed, i % 3 != 0, i, L::Extra});
  }
  const T read[] = {T::Power, T::MoveSpeed, T::Defense, T::Life, T::AttackRange};
  // The range lets a fill be recorded in two parts with a read between them. Buff identities
  // follow the index, so the second part does not repeat those of the first.
  const auto write = [](B& into, const Buffs& ids, const Fill& fill, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      B::Params p;
      p.Timing = fill[i].layer;
      p.Param = fill[i].param;
      into.SetParamBuff(ids[static_cast<int>(i)], {fill[i].target, fill[i].kind, fill[i].plus}, p, nullptr, nullptr);
    }
  };
  const auto expectAsFresh = [&](const Fill& fill, const char* step) {
    B fresh;
    write(fresh, buffs, fill, 0, fill.size());
    B::Contents freshContents;
    fresh.KeepContents(freshContents);
    // Contents kept from another ledger never bear this one's stamp, so the match has to come from
    // the cells themselves.
    EXPECT_TRUE(ledger.HasContents(freshContents)) << step;
    for (T target : read) {
      EXPECT_EQ(ledger.CalcParamNum(1000, target), fresh.CalcParamNum(1000, target))
          << step << " " << static_cast<int>(target);
    }
  };
  struct Step {
    // Null stands for a tick in which nothing is recorded.
    const Fill* fill;
    // Read once after this many writes, then written on; never read with kUnread.
    std::size_t readAfter;
    const char* name;
  };
  constexpr std::size_t kUnread = ~std::size_t{0};
  B::Contents keptA;
  // The order matters, because each step is judged against the writes left by the steps before it.
  // Reading the long fill after 8 writes splits it exactly where its inline part ends.
  for (const Step& step : {Step{&a, 0, "a"},
                           Step{&a, 4, "a again"},
                           Step{&b, 1, "b"},
                           Step{&a, 2, "back to a"},
                           Step{&many, 8, "many"},
                           Step{&many, 12, "many again"},
                           Step{&a, 3, "a after many"},
                           Step{nullptr, 0, "none"},
                           Step{&a, 4, "a after none"},
                           Step{&b, kUnread, "b unread"},
                           Step{&a, 4, "a after b unread"},
                           Step{&aHead, kUnread, "part of a unread"},
                           Step{&a, 4, "a after part of it unread"},
                           Step{&aAltered, kUnread, "altered a unread"},
                           Step{&a, 4, "a after altered a unread"},
                           Step{&many, kUnread, "many unread"},
                           Step{&aHead, kUnread, "part of a unread after many"},
                           Step{&a, 4, "a after both unread"},
                           Step{&many, 12, "many after a"},
                           Step{&aAltered, kUnread, "altered a unread after many"},
                           Step{&many, 12, "many after altered a unread"}}) {
    ledger.Clear();
    // Both branches yield a temporary copy, which the reference keeps alive until the end of this
    // turn of the loop.
    const Fill& fill = step.fill != nullptr ? *step.fill : Fill{};
    // Skips the comparisons too, since any of them would bring the grids up to date. The next fill
    // then writes over entries the grids never took, and must still be seen as differing from what
    // they hold.
    if (step.readAfter == kUnread) {
      write(ledger, buffs, fill, 0, fill.size());
      continue;
    }
    write(ledger, buffs, fill, 0, std::min(step.readAfter, fill.size()));
    (void)ledger.CalcParamNum(1000, T::Power);
    // Writes after a read must reach the grids as well: a fill settled halfway is unsettled again
    // by its next write.
    write(ledger, buffs, fill, std::min(step.readAfter, fill.size()), fill.size());
    expectAsFresh(fill, step.name);
    // Contents kept at the first fill of a match every later fill of a only.
    if (!keptA.IsKept()) ledger.KeepContents(keptA);
    EXPECT_EQ(ledger.HasContents(keptA), step.fill == &a) << step.name;
  }
}

// Six recorded buffs fit inline and further ones go to a vector, so the counts cover below, at and
// just past that edge, and well past it.
TEST_F(LedgerTest, EveryBuffOfATickCountsOnceAndIsNewOnlyAfterATickWithout) {
  for (int count : {5, 6, 7, 12}) {
    ledger = B();
    // Buff k gives 1 defense and shows effect 100 + k; the last is away in the third tick.
    const auto fill = [&](bool lastPresent) {
      ledger.Clear();
      // The second round repeats every buff in the same tick; it must neither add defense nor show
      // an effect again.
      for (int twice = 0; twice < 2; ++twice) {
        for (int k = 0; k < count; ++k) {
          if (k == count - 1 && !lastPresent) continue;
          Add(k, T::Defense, K::Actual, true, 1, L::Normal, 100 + k);
        }
      }
      const auto effects = ledger.GetEffectList();
      // Copied because the lent span holds only until the next call for effects.
      return std::vector<int>(effects.begin(), effects.end());
    };
    std::vector<int> all;
    for (int k = 0; k < count; ++k) all.push_back(100 + k);
    EXPECT_EQ(fill(true), all) << count;
    EXPECT_EQ(ledger.CalcParamNum(10, T::Defense), 10 + count) << count;
    EXPECT_EQ(fill(true), std::vector<int>{}) << count;
    EXPECT_EQ(fill(false), std::vector<int>{}) << count;
    EXPECT_EQ(ledger.CalcParamNum(10, T::Defense), 10 + count - 1) << count;
    // Newness is judged against the previous tick alone, so the buff that missed one tick shows
    // its effect again while those that stayed do not.
    EXPECT_EQ(fill(true), std::vector<int>{100 + count - 1}) << count;
    EXPECT_EQ(fill(true), std::vector<int>{}) << count;
  }
}

TEST_F(LedgerTest, EffectsAndTextsShowOnlyInTheFirstTick) {
  // Two record lists take turns as current and previous, so repeated ticks check both roles of
  // each.
  for (int tick = 0; tick < 10; ++tick) {
    ledger.Clear();
    Add(0, T::Power, K::Rate, true, 10, L::Normal, 77, 1);
    Add(0, T::Power, K::Rate, true, 10, L::Normal, 77, 1);  // once per tick
    const auto effects = ledger.GetEffectList();
    const auto texts = ledger.GetFlyTextDataList(3);
    if (tick == 0) {
      EXPECT_EQ(std::vector<int>(effects.begin(), effects.end()), std::vector<int>{77});
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts[0].AnimType, 3);
      EXPECT_EQ(texts[0].Buff, B::FlyTextBuff::Buff);
      // The numbers the floating-text layer reads: type Default 1, give type Add 1.
      EXPECT_EQ(static_cast<int>(texts[0].Type), 1);
      EXPECT_EQ(static_cast<int>(texts[0].GiveType), 1);
    } else {
      EXPECT_TRUE(effects.empty()) << tick;
      EXPECT_TRUE(texts.empty()) << tick;
    }
    // The value counts in every tick, also in those where the effect and text no longer show.
    EXPECT_EQ(ledger.CalcParamNum(100, T::Power), 110);
  }
}

TEST_F(LedgerTest, LentListsHoldWhileTheNextTickRecords) {
  // Effects are lent from one list while the next new buffs go to the other: reading them must not
  // see buffs recorded meanwhile, and each read lends only what came since the previous one.
  ledger.Clear();
  Add(0, T::Power, K::Rate, true, 10, L::Normal, 77, 1);
  // Held across the clear and the records below on purpose: the span must stay valid until effects
  // are asked for again.
  const auto first = ledger.GetEffectList();
  const auto firstTexts = ledger.GetFlyTextDataList(2);
  ledger.Clear();
  Add(0, T::Power, K::Rate, true, 10, L::Normal, 77, 1);
  Add(1, T::Defense, K::Actual, false, 3, L::Normal, 88, 1);
  // Checked before the loop, because its first reads end the loan of these two lists.
  EXPECT_EQ(std::vector<int>(first.begin(), first.end()), std::vector<int>{77});
  ASSERT_EQ(firstTexts.size(), 1u);
  EXPECT_EQ(firstTexts[0].AnimType, 2);
  EXPECT_EQ(firstTexts[0].Buff, B::FlyTextBuff::Buff);
  for (int read = 0; read < 3; ++read) {
    const auto effects = ledger.GetEffectList();
    const auto texts = ledger.GetFlyTextDataList(4);
    if (read == 0) {
      EXPECT_EQ(std::vector<int>(effects.begin(), effects.end()), std::vector<int>{88});
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts[0].AnimType, 4);
      // Lowering defense is unfavourable, so the text is marked as a debuff.
      EXPECT_EQ(texts[0].Buff, B::FlyTextBuff::Debuff);
    } else {
      EXPECT_TRUE(effects.empty()) << read;
      EXPECT_TRUE(texts.empty()) << read;
    }
  }
}

TEST_F(LedgerTest, ABuffIsNewAgainAfterATickWithout) {
  // Which ticks buff 0 is recorded in, and whether its effect shows; buff 1 is there throughout,
  // so the lists trading places never lose what the previous tick held.
  struct Tick {
    bool present;
    bool shows;
  };
  const Tick ticks[] = {{true, true},  {true, false},  {false, false}, {true, true},
                        {true, false}, {false, false}, {false, false}, {true, true}};
  for (std::size_t i = 0; i < std::size(ticks); ++i) {
    ledger.Clear();
    Add(1, T::Defense, K::Rate, true, 5, L::Normal, 5);
    if (ticks[i].present) Add(0, T::Power, K::Rate, true, 10, L::Normal, 77);
    const auto effects = ledger.GetEffectList();
    // Buff 1 is recorded first, so its effect 5 leads in the first tick and is not new later on.
    // After that, 77 appears only when buff 0 returns from at least one tick away.
    const std::vector<int> expected = i == 0           ? std::vector<int>{5, 77}
                                      : ticks[i].shows ? std::vector<int>{77}
                                                       : std::vector<int>{};
    EXPECT_EQ(std::vector<int>(effects.begin(), effects.end()), expected) << i;
    EXPECT_EQ(ledger.CalcParamNum(100, T::Power), ticks[i].present ? 110 : 100) << i;
  }
}

TEST_F(LedgerTest, ReferenceValues) {
  FakeOwner owner;
  B::ParamData d;
  d.Owner = &owner;
  d.Param = 50;
  d.ReferenceParam = 30;
  d.ReferenceType = B::ReferenceType::HPRate;
  struct Case {
    int percent;
    int value;
  };
  // The value is full while life is at or below 30 % and falls to nothing at 100 %: at 65 % it is
  // 50 x (100 - 65) / (100 - 30) = 25.
  for (const Case& c : {Case{20, 50}, Case{65, 25}, Case{100, 0}}) {
    owner.percent = c.percent;
    EXPECT_EQ(B::CalcReferenceValue(d), c.value) << c.percent;
  }
  d.ReferenceType = B::ReferenceType::CurrentLife;
  owner.life = 400;
  // The reference parameter is a flat part and the parameter a percentage: 30 + 400 x 50 % = 230.
  EXPECT_EQ(B::CalcReferenceValue(d), 230);
  d.Param = 90;
  d.ReferenceParam = 10;
  // Grows in proportion up to the reference parameter: 90 x 5 / 10 = 45, and the full 90 at 10.
  // With a reference of 0, a value of 0 already gives the full amount and -1 gives none.
  EXPECT_EQ(B::CalcValueByTotal(d, 5), 45);
  EXPECT_EQ(B::CalcValueByTotal(d, 10), 90);
  d.ReferenceParam = 0;
  EXPECT_EQ(B::CalcValueByTotal(d, 0), 90);
  d.ReferenceParam = 0;
  EXPECT_EQ(B::CalcValueByTotal(d, -1), 0);
}

TEST_F(LedgerTest, FixedDamageKeepsTheSmallestUntilClear) {
  ledger.SetFixedDamage(300);
  ledger.SetFixedDamage(500);
  int damage = 0;
  EXPECT_TRUE(ledger.TryGetFixedDamage(damage));
  EXPECT_EQ(damage, 300);
  ledger.Clear();
  EXPECT_FALSE(ledger.TryGetFixedDamage(damage));
  // A failed query writes 0 to the output rather than leaving the earlier 300.
  EXPECT_EQ(damage, 0);
}

// A giver whose data and records the ledger reads.
class DataOwner : public IBuffOwner {
 public:
  explicit DataOwner(const CharacterDataBase* data) : m_data(data) {}
  const CharacterDataBase* Data() const override { return m_data; }
  int CurrentLife() const override { return 0; }
  int CurrentPower() const override { return 0; }
  int CurrentDefense() const override { return 0; }
  int LifePercent() const override { return 100; }

 private:
  // Borrowed, not owned: the data must outlive this giver. Null stands for a giver without data.
  const CharacterDataBase* m_data;
};

TEST(LedgerReferences, ValuesReferringToTheGiversDataAndRecords) {
  account_test::UnitTablesWorld tables;
  ASSERT_TRUE(tables.Load());
  cEnemyData row;
  row.id = 301;
  row.life = 1000;
  row.power = 200;
  row.defense = 60;
  EnemyData data(std::make_shared<const cEnemyData>(row), 100);
  // A reference to the character's own records, so the numbers set below are the ones the ledger
  // reads through the giver.
  CharacterStatistics& records = *data.Statistics();
  for (int tick = 0; tick < 20; ++tick) records.IncrementExistenceTime();
  records.GivenDamage = 90;
  records.TakenDamage = 3;
  records.GivenHealing = 30;
  records.TakenHealing = 0;
  records.SkillCount = 6;
  using R = B::ReferenceType;
  // Stats without data count as 0 and leave the flat 30, while records without data give 0. With
  // it, life gives 30 + 500 = 530, 20 ticks of existence give 20 x 50 / 30 = 33 rounded down, and
  // 3 damage taken gives 5.
  struct Case {
    R type;
    int withData;
    int withoutData;
  };
  // Param 50 and reference parameter 30: the stats give 30 + stat x 50 %, the records their share
  // of 50 below 30 and 50 from 30 on.
  const Case cases[] = {
      {R::None, 50, 50},         {R::Life, 530, 30},      {R::Power, 130, 30},    {R::Defense, 60, 30},
      {R::ExistenceTime, 33, 0}, {R::GivenDamage, 50, 0}, {R::TakenDamage, 5, 0}, {R::GivenHealing, 50, 0},
      {R::TakenHealing, 0, 0},   {R::SkillCount, 10, 0},
  };
  DataOwner withData(&data);
  DataOwner withoutData(nullptr);
  for (const Case& c : cases) {
    B::ParamData d;
    d.Param = 50;
    d.ReferenceParam = 30;
    d.ReferenceType = c.type;
    d.Owner = &withData;
    EXPECT_EQ(B::CalcReferenceValue(d), c.withData) << static_cast<int>(c.type);
    d.Owner = &withoutData;
    EXPECT_EQ(B::CalcReferenceValue(d), c.withoutData) << static_cast<int>(c.type);
    // A missing giver must give the same values as a giver without data.
    d.Owner = nullptr;
    EXPECT_EQ(B::CalcReferenceValue(d), c.withoutData) << static_cast<int>(c.type) << " without a giver";
  }
}

TEST(LedgerTables, TextKeysLimitsAndKinds) {
  const auto& table = B::BuffTextDataDictionary();
  EXPECT_EQ(table.at(1).mMessage, eMessage::FLY_TEXT_1);
  // Keys are target x 4 + change type, so 25 is the attack interval (6) with Plus and 26 the same
  // with Minus.
  EXPECT_EQ(table.at(25).mBuffTyep, B::FlyTextBuff::Debuff);  // a longer interval is worse
  EXPECT_EQ(table.at(26).mBuffTyep, B::FlyTextBuff::Buff);
  EXPECT_EQ(table.at(75).mMessage, static_cast<eMessage>(570));
  EXPECT_EQ(table.at(197).mMessage, eMessage::FLY_TEXT_41);
  // Key 4 would be power with change type None, which has no text.
  EXPECT_FALSE(table.contains(4));
  EXPECT_EQ(B::ParamLimits(T::Hate).first, INT32_MIN);
  EXPECT_EQ(B::ParamLimits(T::StunResistance).second, 100);
  // This target lies outside the run of resistances capped at 100 and is not listed by itself, so
  // it gets the general limits.
  EXPECT_EQ(B::ParamLimits(T::DarknessResistance), (std::pair<int, int>{0, INT32_MAX}));
  EXPECT_EQ(B::ParamLimits(T::AdditiveReflectRate), (std::pair<int, int>{0, 100}));
  EXPECT_TRUE(B::IsMaxType(K::Fixed, T::PoisonDamage));
  EXPECT_FALSE(B::IsMaxType(K::Rate, T::PoisonDamage));
  // 40 x 4 + 1 = 161.
  EXPECT_EQ(B::CalcBuffTextIndex(T::Critical, B::ChangeType::Plus), 161);
  B ledger;
  // Callers must check for null: a kind without a layer, or a target or timing equal to Max, has
  // no cell.
  EXPECT_EQ(ledger.Cell(K::None, true, T::Power, L::Normal), nullptr);
  EXPECT_EQ(ledger.Cell(K::Rate, true, T::Max, L::Normal), nullptr);
  EXPECT_EQ(ledger.Cell(K::Rate, true, T::Power, L::Max), nullptr);
}

}  // namespace
