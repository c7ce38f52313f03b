/*
 * Checks how buffs count time, match sub-parameters and write into a holder's ledger or state. The
 * plain tests need no holder and question a buff directly. The fixture tests mostly put buffs on
 * an object, run a status update for that object alone and read the result off it. Such an update
 * refills the ledger but spends no buff time, so the talent test, whose buff has to run out, goes
 * through the manager's full pass instead.
 */
#include "battle/units/buffs/BuffBase.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "battle/talents/TalentsTestSupport.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/buffs/BuffAuraEffect.h"
#include "battle/units/buffs/BuffCharacterStatusWithParam.h"
#include "battle/units/buffs/BuffDamageTakeOver.h"
#include "battle/units/buffs/BuffFixedDamage.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/buffs/BuffParam.h"
#include "battle/units/buffs/BuffTalent.h"
#include "battle/units/characters/CharacterTestSupport.h"
#include "battle/units/tokens/TokenTestSupport.h"

namespace {

using Status = CharacterStatus::Type;
using Data = BuffCharacterStatusSubParam::Data;

// Builds a buff that adds a flat amount of power. The default end time of 0 makes it permanent.
std::shared_ptr<BuffParam> PowerPlus(int value, int terminal = 0) {
  BuffParamData::Params params;
  params.Param = value;
  return std::make_shared<BuffParam>(eBuffType::PowerActualPlus, params, terminal, nullptr, Status::None);
}

// The buff joins no list, so UpdateTime does the counting; on a held buff it would do nothing.
// With an end time of 3, nine steps leave the counter at 3 and 0 remaining, because counting stops
// at the end time. End times below 1 never count and report -1 remaining; of these only -2 is also
// limited permanent.
TEST(BuffBaseTest, TimeCountsUpToTheEndTimeAndNeverBeyond) {
  struct Case {
    int terminal;
    int steps;
    int counter;
    int remaining;
    bool arrived;
    bool permanent;
    bool limited;
  };
  const Case cases[] = {
      {3, 0, 0, 3, false, false, false},  {3, 2, 2, 1, false, false, false}, {3, 3, 3, 0, true, false, false},
      {3, 9, 3, 0, true, false, false},   {1, 1, 1, 0, true, false, false},  {0, 5, 0, -1, false, true, false},
      {-1, 5, 0, -1, false, true, false}, {-2, 5, 0, -1, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.terminal << " after " << c.steps);
    auto buff = PowerPlus(1, c.terminal);
    for (int i = 0; i < c.steps; ++i) buff->UpdateTime();
    EXPECT_EQ(buff->Counter(), c.counter);
    EXPECT_EQ(buff->RemainingTime(), c.remaining);
    EXPECT_EQ(buff->IsArrivalTerminal(), c.arrived);
    EXPECT_EQ(buff->IsPermanent(), c.permanent);
    EXPECT_EQ(buff->IsLimitedPermanent(), c.limited);
  }
}

// The check wants a row with both the Power target and the Fixed kind, so each other type here
// must be refused. A row built for a status flag holds Life and Rate and can never match.
TEST(BuffBaseTest, OnlyAPowerFixedChangeStillCoversAnActingInvincibleObject) {
  BuffParamData::Params params;
  for (const auto& [type, enabled] : {std::pair{eBuffType::PowerFixed, true}, std::pair{eBuffType::PowerActualPlus, false},
                                      std::pair{eBuffType::DefenseFixed, false}, std::pair{eBuffType::Stun, false}}) {
    SCOPED_TRACE(static_cast<int>(type));
    BuffParam buff(type, params, 0, nullptr, Status::None);
    EXPECT_EQ(buff.IsActingInvincibleEnable(), enabled);
  }
  EXPECT_FALSE(BuffFixedDamage(1, 0).IsActingInvincibleEnable());
}

TEST(BuffBaseTest, ASubParameterEntryMatchesByTypeAndParameterOrByItsPredicate) {
  Data plain{eBuffType::Darkness, 4, nullptr, nullptr};
  EXPECT_TRUE(plain.IsCorrectSubParam(eBuffType::Darkness, 4));
  EXPECT_FALSE(plain.IsCorrectSubParam(eBuffType::Darkness, 5));
  EXPECT_FALSE(plain.IsCorrectSubParam(eBuffType::Bind, 4));
  // The type is compared before the predicate runs: 9 >= 4 matches and 3 >= 4 does not, while Bind
  // with 9 is refused although the predicate alone would accept it.
  Data custom{eBuffType::Darkness, 4, [](const Data& e, int param) { return param >= e.SubParam; }, nullptr};
  EXPECT_TRUE(custom.IsCorrectSubParam(eBuffType::Darkness, 9));
  EXPECT_FALSE(custom.IsCorrectSubParam(eBuffType::Darkness, 3));
  EXPECT_FALSE(custom.IsCorrectSubParam(eBuffType::Bind, 9));
}

class BuffKindsTest : public ::testing::Test {
 protected:
  // A fatal assertion in SetUp keeps the test body from running on a world that failed to load.
  void SetUp() override { ASSERT_TRUE(world.loaded); }
  chara_test::CharacterWorld world;
};

TEST_F(BuffKindsTest, AStatusBuffWithParametersSetsTheFlagHandsItsEntryAndRecordsItsBuffs) {
  auto c = world.Make();
  BattleObjectIdentifier giver;
  giver.Id = 12;
  auto weak = std::make_shared<BuffCharacterStatusWithParam>(eBuffType::Darkness, 20, 5,
                                                             Data{eBuffType::Darkness, 1, nullptr, nullptr}, std::nullopt,
                                                             std::vector<std::shared_ptr<BuffBase>>{});
  auto strong = std::make_shared<BuffCharacterStatusWithParam>(
      eBuffType::Darkness, 60, 5, Data{eBuffType::Darkness, 2, nullptr, nullptr}, giver,
      std::vector<std::shared_ptr<BuffBase>>{PowerPlus(30), PowerPlus(5)});
  EXPECT_EQ(strong->SubParamData().Parent, strong.get());
  ASSERT_TRUE(strong->OwnerIdentifier().has_value());
  EXPECT_EQ(strong->OwnerIdentifier()->Id, 12);
  EXPECT_EQ(strong->StatusType(), Status::Darkness);
  EXPECT_EQ(strong->BuffValue(), 60);
  c->AddBuff(weak);
  c->AddBuff(strong);
  BuffManager::Instance()->UpdateBuffStatus(c.get());
  EXPECT_TRUE(c->Status.IsValid(Status::Darkness));
  // Base power is 200 and the strong buff carries 30 and 5, which makes 235; the weak one carries
  // nothing.
  EXPECT_EQ(c->Power(), 235);
  EXPECT_TRUE(c->IsCorrectStatusBuffSubParam(eBuffType::Darkness, 2));
  EXPECT_EQ(c->GetMaxValueBuffBySubParam(eBuffType::Darkness), strong);
  // The entry keeps its buff alive until the next pass, even when the buff has left the list.
  const BuffBase* raw = strong.get();
  c->RemoveBuff(strong);
  // With the list's and the test's references gone, only the holder's entry can still own the
  // buff. Without this reset the next check would not show that the entry keeps it alive.
  strong.reset();
  EXPECT_EQ(c->GetMaxValueBuffBySubParam(eBuffType::Darkness).get(), raw);
  // The update drops the old entries and takes new ones from the buffs still listed, which leaves
  // the weak buff's parameter 1.
  BuffManager::Instance()->UpdateBuffStatus(c.get());
  EXPECT_FALSE(c->IsCorrectStatusBuffSubParam(eBuffType::Darkness, 2));
  EXPECT_EQ(c->GetMaxValueBuffBySubParam(eBuffType::Darkness), weak);
}

TEST_F(BuffKindsTest, AFullResistanceOfTheHolderHoldsOffOnlyTheUnfavourableChangesItProtects) {
  using RT = CharacterStatusResistance::Type;
  auto c = world.Make();
  ASSERT_NE(c->Data, nullptr);
  CharacterStatusResistance& resistance = *c->Data->StatusResistance();
  struct Case {
    eBuffType type;
    int param;
    // The resistance the case switches between 100 and 0; it need not be the one that protects the
    // changed parameter.
    RT resistanceType;
    int (*read)(const Character& c);
    int full;  // the value under a full resistance
    int none;  // the value without resistance
  };
  const auto power = [](const Character& x) { return x.Power(); };
  const auto interval = [](const Character& x) { return x.AttackIntervalValue(); };
  const auto stun = [](const Character& x) { return x.Status.Resistance.Get(RT::Stun); };
  // Unbuffed, the character has 200 power, an interval of 10 and a stun resistance of 0. The rate
  // case takes 50 percent of 200 and leaves 100; the longer interval gives 10 + 5 = 15 unless
  // resisted. Favourable changes have equal columns, since resistance must not hold them off.
  const Case cases[] = {
      {eBuffType::PowerActualMinus, 50, RT::BaseStatus, power, 200, 150},
      {eBuffType::PowerRateMinus, 50, RT::BaseStatus, power, 200, 100},
      {eBuffType::PowerActualPlus, 50, RT::BaseStatus, power, 250, 250},
      // A longer interval is the unfavourable side.
      {eBuffType::AttackIntervalActualPlus, 5, RT::AttackInterval, interval, 10, 15},
      {eBuffType::AttackIntervalActualMinus, 5, RT::AttackInterval, interval, 5, 5},
      // A full resistance to the base stats does not protect a resistance.
      {eBuffType::StunResistanceActualMinus, 10, RT::BaseStatus, stun, -10, -10},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.type));
    BuffParamData::Params params;
    params.Param = k.param;
    auto buff = std::make_shared<BuffParam>(k.type, params, 0, nullptr, Status::None);
    c->AddBuff(buff);
    // The resistance changes between passes of one battle: each pass sees it as it is then.
    for (int value : {100, 0, 100, 0}) {
      // The buff list stays the same through all four rounds, so a ledger fill reused without
      // regard to the resistance would fail here. Ending on 0 leaves this resistance off for the
      // next case.
      resistance.Set(k.resistanceType, value);
      BuffManager::Instance()->UpdateBuffStatus(c.get());
      EXPECT_EQ(k.read(*c), value == 100 ? k.full : k.none) << value;
    }
    // Taken off so that the changes of successive cases do not add up.
    c->RemoveBuff(buff);
  }
}

TEST_F(BuffKindsTest, ATakeOverBuffLinksEveryHolderButTheLinkedUnit) {
  auto holder = world.Make();
  auto partner = world.Make();
  auto buff = std::make_shared<BuffDamageTakeOver>(BuffDamageTakeOver::Data{partner, 40, eDamageCalcType::Magic}, 0);
  // The buff is in no list; its action is called directly for the holder, for the linked unit
  // itself and without a target. Only the first call may leave a link.
  buff->Action(holder.get(), holder->GetBuffParamData());
  buff->Action(partner.get(), partner->GetBuffParamData());
  buff->Action(nullptr, holder->GetBuffParamData());
  ASSERT_EQ(holder->TakeOvers().size(), 1u);
  EXPECT_EQ(holder->TakeOvers()[0].owner, partner);
  EXPECT_EQ(holder->TakeOvers()[0].ratio, 40);
  EXPECT_EQ(holder->TakeOvers()[0].type, eDamageCalcType::Magic);
  EXPECT_TRUE(partner->TakeOvers().empty());
  // The links are rebuilt each pass: without the buff they are gone.
  BuffManager::Instance()->UpdateBuffStatus(holder.get());
  EXPECT_TRUE(holder->TakeOvers().empty());
}

TEST_F(BuffKindsTest, ATalentBuffGivesItsTalentsOnlyWhileItLasts) {
  cAbilityTalent row;
  row.talentId = 1128;
  row.timing = static_cast<int>(TalentDefine::TriggerTiming::Passive);
  row.range = static_cast<int>(TalentDefine::RangeType::Owner);
  row.AddParam({1});
  row.triggerData = {talents_test::Row(eTalentCondType::GiveTalent, {1})};
  auto given = std::make_shared<Talent>(std::move(row));
  // A token on the field, which the manager pass visits.
  auto obj = tokens_test::Field({0.f, 0.f, 0.f});
  obj->AddBuff(std::make_shared<BuffTalent>(std::vector<std::shared_ptr<Talent>>{given}, 1));
  // Fills the object without touching buff time, so the buff still has its whole pass left when
  // the manager runs.
  BuffManager::Instance()->UpdateBuffStatus(obj.get());
  ASSERT_EQ(obj->GiveTalents().size(), 1u);
  EXPECT_EQ(obj->GiveTalents()[0].original, given);
  EXPECT_TRUE(obj->GiveTalents()[0].give);
  // A talent buff without a target gives nothing.
  BuffParamData preview;
  obj->BuffList()[0]->Action(nullptr, preview);
  // It lasts one manager pass; in the second it is gone and its talent no longer given, and the
  // entry goes in the third.
  BuffManager::Instance()->Action();
  // The first pass finds the count at 0 of 1, keeps the buff and gives the talent. This one finds
  // 1 of 1 and takes the buff off before the object's status is filled again, so the talent is no
  // longer given.
  BuffManager::Instance()->Action();
  EXPECT_TRUE(obj->BuffList().empty());
  ASSERT_EQ(obj->GiveTalents().size(), 1u);
  EXPECT_FALSE(obj->GiveTalents()[0].give);
  BuffManager::Instance()->Action();
  EXPECT_TRUE(obj->GiveTalents().empty());
}

TEST_F(BuffKindsTest, TheLastAuraAppliedIsTheOneShown) {
  auto obj = battle_test::MakeObject();
  auto low = std::make_shared<BuffAuraEffect>(BuffAuraEffect::Data{3, 1.5f, {0.f, 1.f}, true}, 0);
  auto high = std::make_shared<BuffAuraEffect>(BuffAuraEffect::Data{4, 2.f, {1.f, 0.f}, false}, 0);
  high->SetPriority(2);
  // The higher priority goes in first on purpose: if the order of adding decided, the low aura
  // would be written last and show.
  obj->AddBuff(high);
  obj->AddBuff(low);
  BuffManager::Instance()->UpdateBuffStatus(obj.get());
  // The pointer form of any_cast yields null instead of throwing when another type is stored, and
  // the assertion catches that.
  const auto* shown = std::any_cast<BuffAuraEffect::Data>(&obj->GetBuffParamData().GetAuraEffectData());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->AuraEffectId, 4);
  EXPECT_FLOAT_EQ(shown->Scale, 2.f);
}

}  // namespace
