/*
 * Checks the buff type table against a list of expected rows, then checks the buffs that
 * CreateBuff makes from it. The table tests read rows only; the fixture tests build a buff, run
 * its Action into a ledger or a character's status, and compare the figure or flags that come out.
 * A failing row test therefore points at the table, while a failing fixture test with sound rows
 * points at the buff classes or at CreateBuff. Expected rows are written out by hand, so a changed
 * row has to be changed here too.
 */
#include "battle/units/buffs/cBuffTypeExpand.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/buffs/BuffCharacterStatus.h"
#include "battle/units/buffs/BuffParam.h"
#include "battle/units/characters/CharacterTestSupport.h"

namespace {

using Target = BuffParamData::BuffTarget;
using Kind = BuffParamData::BuffType;
using Status = CharacterStatus::Type;

// Sets the plain value alone; the other parameters keep their defaults, and a test that needs a
// reference sets it on the result.
BuffParamData::Params Value(int param) {
  BuffParamData::Params p;
  p.Param = param;
  return p;
}

TEST(cBuffTypeExpandTest, TheTableHasARowForEveryBuffTypeButTheMarksAndBlowOff) {
  EXPECT_EQ(cBuffTypeExpand::BuffDataCache().size(), 159u);
  int rows = 0;
  // Counting over 0 to 1000 and getting the table's own size shows that no row is keyed outside
  // that span. A new type numbered above 1000 would make the two counts differ.
  for (int v = 0; v <= 1000; ++v) {
    if (cBuffTypeExpand::GetBuffData(static_cast<eBuffType>(v)) != nullptr) ++rows;
  }
  EXPECT_EQ(rows, 159);
  // The marks only bound ranges of the enum, and 89 and 424 are plain numbers without a row. The
  // lookup has to answer each of them with null instead of inserting an empty row.
  for (eBuffType none : {eBuffType::None, eBuffType::ParamBuffMax, eBuffType::BlowOff, eBuffType::ParamStatusBuffMax,
                         eBuffType::StatusParamBuffMax, static_cast<eBuffType>(89), static_cast<eBuffType>(424)}) {
    SCOPED_TRACE(static_cast<int>(none));
    EXPECT_EQ(cBuffTypeExpand::GetBuffData(none), nullptr);
  }
}

TEST(cBuffTypeExpandTest, ParameterRows) {
  struct Case {
    eBuffType type;
    Target target;
    Kind kind;
    bool isPlus;
  };
  // A sample of the parameter types, not all of them. Target, kind and sign are checked together,
  // since a wrong sign alone would turn a bonus into a loss.
  const Case cases[] = {
      {eBuffType::LifeFixed, Target::Life, Kind::Fixed, true},
      {eBuffType::PowerRateMinus, Target::Power, Kind::Rate, false},
      {eBuffType::MagicResistActualMinus, Target::MagicDefense, Kind::Actual, false},
      {eBuffType::AttackIntervalRatePlus, Target::AttackInterval, Kind::Rate, true},
      {eBuffType::TargetCountFixed, Target::TargetNum, Kind::Fixed, true},
      // The healing-limit pair runs the other way.
      {eBuffType::HealingLimitActualPlus, Target::HealingLimit, Kind::Actual, false},
      {eBuffType::HealingLimitActualMinus, Target::HealingLimit, Kind::Actual, true},
      {eBuffType::HealingLimitFixed, Target::HealingLimit, Kind::Fixed, true},
      {eBuffType::MoveCostActualMinus, Target::MoveCost, Kind::Actual, false},
      {eBuffType::SlipActual, Target::RegenePoint, Kind::Actual, false},
      {eBuffType::NeedBlockFixed, Target::NeedBlockNum, Kind::Fixed, true},
      {eBuffType::AwakeReflectActualPlus, Target::AdditiveReflectRate, Kind::Actual, true},
      {eBuffType::CriticalRatePlus, Target::Critical, Kind::Rate, true},
      {eBuffType::CriticalActualPlus, Target::Critical, Kind::Actual, true},
      {eBuffType::CriticalRateMinus, Target::Critical, Kind::Rate, false},
      {eBuffType::CriticalDamageActualMinus, Target::CriticalDamage, Kind::Actual, false},
      {eBuffType::ClassActionCountUpRate, Target::ClassActionPointUpRate, Kind::Rate, true},
      {eBuffType::HitRateMinus, Target::HitRate, Kind::Rate, false},
      {eBuffType::StunResistanceActualMinus, Target::StunResistance, Kind::Actual, false},
      {eBuffType::DarknessResistanceActualPlus, Target::DarknessResistance, Kind::Actual, true},
      {eBuffType::AttackIntervalResistanceActualMinus, Target::AttackIntervalResistance, Kind::Actual, false},
      {eBuffType::PoisonDamage, Target::PoisonDamage, Kind::Fixed, true},
      {eBuffType::BurnDamage, Target::BurnDamage, Kind::Actual, true},
      {eBuffType::ScratchDamage, Target::ScratchDamage, Kind::Fixed, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const BuffData* row = cBuffTypeExpand::GetBuffData(c.type);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->BuffTarget, c.target);
    EXPECT_EQ(row->BuffType, c.kind);
    EXPECT_EQ(row->IsPlus, c.isPlus);
    // A parameter row names no status and is no immunity, whatever its target.
    EXPECT_EQ(row->CharacterStatusType, Status::None);
    EXPECT_FALSE(row->IsInvalid);
  }
}

TEST(cBuffTypeExpandTest, StatusAndImmunityRows) {
  // Each status type's number gives its flag: 501 is 1 << 0, or 1, and 525 is 1 << 24, or
  // 16777216. Inserting a type in the middle of this run would shift every later flag. 516 is left
  // out of the check.
  for (int v = 501; v <= 525; ++v) {
    if (v == 516) continue;
    SCOPED_TRACE(v);
    const BuffData* row = cBuffTypeExpand::GetBuffData(static_cast<eBuffType>(v));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->CharacterStatusType, static_cast<Status>(1u << (v - 501)));
    EXPECT_FALSE(row->IsInvalid);
    // Status rows hold Life and Rate in the parameter fields. LifeFixed targets Life as well, so
    // the target cannot tell a status row from a parameter row; CharacterStatusType can.
    EXPECT_EQ(row->BuffTarget, Target::Life);
    EXPECT_EQ(row->BuffType, Kind::Rate);
  }
  // The loop works on numbers alone; this ties one of them to its named status.
  EXPECT_EQ(cBuffTypeExpand::GetBuffData(eBuffType::Darkness)->CharacterStatusType, Status::Darkness);
  const std::pair<eBuffType, Status> immunities[] = {
      {eBuffType::StunInvalid, Status::Stun},           {eBuffType::PetrifactionInvalid, Status::Petrifaction},
      {eBuffType::SpiderNetInvalid, Status::SpiderNet}, {eBuffType::PoisonInvalid, Status::Poison},
      {eBuffType::BlowOffInvalid, Status::BlowOff},     {eBuffType::KnockBackInvalid, Status::KnockBack},
      {eBuffType::TentacleInvalid, Status::Tentacle},   {eBuffType::BurnInvalid, Status::Burn},
      {eBuffType::ScratchInvalid, Status::Scratch},     {eBuffType::FrozenInvalid, Status::Frozen},
      {eBuffType::DarknessInvalid, Status::Darkness},
  };
  // An immunity row names the same status as the ailment it stops, so IsInvalid is the one field
  // that separates the two.
  for (const auto& [type, status] : immunities) {
    SCOPED_TRACE(static_cast<int>(type));
    const BuffData* row = cBuffTypeExpand::GetBuffData(type);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->CharacterStatusType, status);
    EXPECT_TRUE(row->IsInvalid);
  }
}

class CreateBuffTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test goes on without the
  // loaded data.
  void SetUp() override { ASSERT_TRUE(world.loaded); }
  chara_test::CharacterWorld world;
};

TEST_F(CreateBuffTest, ParameterTypesMakeParameterBuffsThatKeepOnlyACharacterOwner) {
  auto owner = world.Make();
  auto plain = battle_test::MakeObject();
  auto fromCharacter = cBuffTypeExpand::CreateBuff(eBuffType::PowerActualPlus, Value(30), 4, owner.get(), Status::Flight);
  auto* param = dynamic_cast<BuffParam*>(fromCharacter.get());
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->Owner(), owner.get());
  // A parameter buff reports the status type it was handed, unlike a status buff, which takes its
  // own from the row.
  EXPECT_EQ(param->StatusType(), Status::Flight);
  EXPECT_EQ(param->BuffValue(), 30);
  EXPECT_EQ(param->TerminalTime(), 4);
  EXPECT_EQ(param->Priority(), 0);
  auto fromObject = cBuffTypeExpand::CreateBuff(eBuffType::PowerActualPlus, Value(30), 4, plain.get(), Status::None);
  ASSERT_NE(dynamic_cast<BuffParam*>(fromObject.get()), nullptr);
  // The object is accepted and the buff is still made, but the owner is dropped because it is no
  // character.
  EXPECT_EQ(dynamic_cast<BuffParam*>(fromObject.get())->Owner(), nullptr);
}

TEST_F(CreateBuffTest, AValueReferringToAnOwnerThatIsGoneIsTheValueWithoutAnOwner) {
  using RefType = BuffParamData::ReferenceType;
  struct Case {
    RefType reference;
    bool aliveDiffers;
  };
  // aliveDiffers tells whether a living owner changes the result. It is false for None,
  // ExistenceTime and HPRate, where this newly made owner gives the same figure as no owner at
  // all.
  const Case cases[] = {{RefType::None, false},          {RefType::Life, true},         {RefType::Power, true},
                        {RefType::CurrentLife, true},    {RefType::CurrentPower, true}, {RefType::CurrentDefense, true},
                        {RefType::ExistenceTime, false}, {RefType::HPRate, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.reference));
    BuffParamData::Params params = Value(50);
    params.ReferenceType = c.reference;
    params.ReferenceParam = 3;
    // Each call fills a fresh ledger with a single buff, so the figures of different owners never
    // add up.
    const auto powerWith = [&](Character* owner) {
      BuffParamData ledger;
      cBuffTypeExpand::CreateBuff(eBuffType::PowerActualPlus, params, 0, owner, Status::None)->Action(nullptr, ledger);
      return ledger.CalcParamNum(1000, Target::Power);
    };
    auto owner = world.Make();
    // Made while the owner lives, so that the buff holds a link that the destruction below leaves
    // dangling or empty.
    auto buff = cBuffTypeExpand::CreateBuff(eBuffType::PowerActualPlus, params, 0, owner.get(), Status::None);
    const int none = powerWith(nullptr);
    EXPECT_EQ(powerWith(owner.get()) != none, c.aliveDiffers);
    engine::DestroyImmediate(owner->gameObject());
    BuffParamData ledger;
    buff->Action(nullptr, ledger);
    // With the owner gone, the buff has to fall back to the ownerless figure, neither reading the
    // destroyed object nor keeping a value from its lifetime.
    EXPECT_EQ(ledger.CalcParamNum(1000, Target::Power), none);
  }
}

TEST_F(CreateBuffTest, BurnDamageAddsUpWhilePoisonDamageIsFixed) {
  // The ledger knows its buffs by address, as the battle's buffs outlive the pass that fills it: the
  // buffs are kept, so that no later one is made at a freed one's address.
  BuffParamData ledger;
  std::vector<std::shared_ptr<BuffBase>> kept;
  for (int v : {5, 7}) {
    kept.push_back(cBuffTypeExpand::CreateBuff(eBuffType::BurnDamage, Value(v), 0, nullptr, Status::None));
    kept.back()->Action(nullptr, ledger);
  }
  // Actual values add to the base: 100 + 5 + 7 = 112.
  EXPECT_EQ(ledger.CalcParamNum(100, Target::BurnDamage), 112);
  kept.push_back(cBuffTypeExpand::CreateBuff(eBuffType::PoisonDamage, Value(6), 0, nullptr, Status::None));
  kept.back()->Action(nullptr, ledger);
  // A Fixed value replaces the base, so 6 comes out and the 100 is lost.
  EXPECT_EQ(ledger.CalcParamNum(100, Target::PoisonDamage), 6);
}

TEST_F(CreateBuffTest, HealingLimitActualPlusLowersTheLimit) {
  BuffParamData ledger;
  cBuffTypeExpand::CreateBuff(eBuffType::HealingLimitActualPlus, Value(10), 0, nullptr, Status::None)
      ->Action(nullptr, ledger);
  // The row's IsPlus is false despite the type's name, so the 10 is taken off: 100 - 10 = 90.
  EXPECT_EQ(ledger.CalcParamNum(100, Target::HealingLimit), 90);
}

TEST_F(CreateBuffTest, StatusTypesMakeStatusBuffsAndAnImmunityReadsNoStatus) {
  auto c = world.Make();
  // The value 99, the owner and Flight are all passed in to show that a status buff ignores them.
  auto stun = cBuffTypeExpand::CreateBuff(eBuffType::Stun, Value(99), 8, c.get(), Status::Flight);
  ASSERT_NE(dynamic_cast<BuffCharacterStatus*>(stun.get()), nullptr);
  EXPECT_EQ(stun->StatusType(), Status::Stun);
  EXPECT_EQ(stun->BuffValue(), 0);
  auto immunity = cBuffTypeExpand::CreateBuff(eBuffType::PoisonInvalid, Value(0), 8, nullptr, Status::None);
  ASSERT_NE(dynamic_cast<BuffCharacterStatus*>(immunity.get()), nullptr);
  // An immunity reports None, so code that looks for a poisoned character by StatusType does not
  // find the immunity.
  EXPECT_EQ(immunity->StatusType(), Status::None);
  immunity->Action(c.get(), c->GetBuffParamData());
  // Action puts Poison among the invalid flags and leaves the ailment flags empty. The stun above
  // was never run, so it adds nothing here.
  EXPECT_EQ(c->Status.NextInvalidFlags(), Status::Poison);
  EXPECT_EQ(c->Status.NextFlags(), Status::None);
  // A type without a row makes a buff that does nothing.
  auto blowOff = cBuffTypeExpand::CreateBuff(eBuffType::BlowOff, Value(0), 8, nullptr, Status::None);
  EXPECT_EQ(blowOff->BuffData(), nullptr);
  EXPECT_EQ(blowOff->StatusType(), Status::None);
  blowOff->Action(c.get(), c->GetBuffParamData());
  EXPECT_EQ(c->Status.NextFlags(), Status::None);
}

}  // namespace
