/*
 * Checks how a numeric talent type becomes an action object and how table rows become talent
 * records around such actions. The first tests call the TalentDefine factory directly and pin its
 * type bands, class tree and reuse of freed blocks, then the timing, range and target helpers. The
 * later ones start from a cAbilityTalent row, whose CreateTalentData chooses and scales the
 * parameter sets, or from a cAbilityData holding such rows. Types without an action are followed
 * through these levels, from the factory's null to an ability that leaves the row out.
 */
#include "battle/talents/definitions/TalentDefine.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/talents/TalentsTestSupport.h"
#include "battle/talents/actions/TalentActionsNotBuilt.h"
#include "battle/talents/actions/buffs/TalentActionBuffFamily.h"
#include "battle/talents/actions/cost/TalentActionCostFamily.h"
#include "battle/talents/actions/counter/TalentActionCounterFamily.h"
#include "battle/talents/lifecycle/TalentData.h"
#include "engine/testing/World.h"
#include "masterdata/talents/cAbilityDataTable.h"

namespace {

using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;

// Returns a std::string, so comparisons with the expected literals go by content and not by
// address. A type without an action yields "none" instead of a null to check.
std::string ClassOf(int type) {
  const auto action = TalentDefine::GetTalentAction(type);
  return action != nullptr ? action->ClassName() : "none";
}

// The cases sit on both sides of the band edges. Listed types up to 500, negative ones included,
// give a parameter buff except for 75; 501 to 1000 give status buffs apart from single ids such as
// 512, 521 and 525; 1001 to 1129 are named actions, and 1130 gives null. An edge moved by one
// breaks a pair such as 500 and 501.
TEST(TalentDefineTest, FactoryMakesTheClassOfEachBand) {
  struct Case {
    int type;
    const char* cls;
  };
  const Case cases[] = {
      {75, "TalentActionSortConfigFixed"},
      {74, "TalentActionAddParamBuff"},
      {0, "TalentActionAddParamBuff"},
      {-7, "TalentActionAddParamBuff"},
      {500, "TalentActionAddParamBuff"},
      {501, "TalentActionAddStatusBuff"},
      {511, "TalentActionAddStatusBuff"},
      {512, "TalentActionAddStun"},
      {521, "TalentActionAwakeAttrAbility"},
      {525, "TalentActionAddDarkness"},
      {526, "TalentActionAddStatusBuff"},
      {905, "TalentActionAddStatusBuff"},
      {1000, "TalentActionAddStatusBuff"},
      {1001, "TalentActionChangeEvacuateRate"},
      {1002, "TalentActionDestroyGetCost"},
      {1020, "TalentActionAdditionalAttack"},
      {1053, "TalentActionPlayCharacterEffect"},
      {1078, "TalentActionSetEnablePlacementObject"},
      {1111, "TalentActionAddPlayAuraEffect"},
      {1129, "TalentActionMinusPrivateGeneralCounter"},
      {1130, "none"},
      {5000, "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassOf(c.type), c.cls) << c.type;
  // The name is only a string, so some types are also checked by their real class. The returned
  // shared pointer lives until the full expression ends, which keeps the action alive during the
  // comparison.
  EXPECT_NE(dynamic_cast<TalentActionSortConfigFixed*>(TalentDefine::GetTalentAction(75).get()), nullptr);
  EXPECT_EQ(dynamic_cast<TalentActionSortConfigFixed*>(TalentDefine::GetTalentAction(74).get()), nullptr);
  EXPECT_NE(dynamic_cast<TalentActionChangeEvacuateRate*>(TalentDefine::GetTalentAction(1001).get()), nullptr);
  EXPECT_NE(dynamic_cast<TalentActionMinusPrivateGeneralCounter*>(TalentDefine::GetTalentAction(1129).get()), nullptr);
}

TEST(TalentDefineTest, FactoryActionsOwnThemselvesAndLeaveTheirBlockToTheNext) {
  // A late action keeps its action alive through its own shared handle; every spawn makes and drops
  // its talents' actions, so a dropped one's block serves the next of its class.
  for (const int type : {0, 75, 512, 1001, 1020, 1129}) {
    auto action = TalentDefine::GetTalentAction(type);
    ASSERT_NE(action, nullptr) << type;
    EXPECT_EQ(action->weak_from_this().lock(), action) << type;
    // Kept for its address alone and not followed after the reset. If another handle were still
    // open then, the block would stay in use and the next action would get a different one.
    const TalentAction* block = action.get();
    action.reset();
    EXPECT_EQ(TalentDefine::GetTalentAction(type).get(), block) << type;
  }
}

TEST(TalentDefineTest, EveryNamedIdHasItsOwnClass) {
  std::set<std::string> names;
  for (int type = TalentDefine::kNamedActionFirst; type <= TalentDefine::kNamedActionLast; ++type) {
    const std::string cls = ClassOf(type);
    // With start position 0, rfind can match only at the beginning, so this is a prefix test. It
    // catches a "none", which the set would otherwise count as one more distinct name.
    EXPECT_EQ(cls.rfind("TalentAction", 0), 0u) << type;
    names.insert(cls);
  }
  EXPECT_EQ(names.size(), 129u);
}

// A cast to a base also succeeds for derived classes, so these checks follow inheritance where
// ClassOf sees the exact class. Type 75 is named TalentActionSortConfigFixed, yet passes as a
// TalentActionAddParamBuff.
TEST(TalentDefineTest, ClassTreeOfTheBuffActions) {
  const auto isAddBuff = [](int type) {
    // The comparison with null has to happen in this statement: the action is released when it
    // ends, so the cast pointer must not leave the lambda.
    return dynamic_cast<TalentActionAddBuff*>(TalentDefine::GetTalentAction(type).get()) != nullptr;
  };
  const auto isStatus = [](int type) {
    return dynamic_cast<TalentActionAddStatusBuff*>(TalentDefine::GetTalentAction(type).get()) != nullptr;
  };
  const auto isParam = [](int type) {
    return dynamic_cast<TalentActionAddParamBuff*>(TalentDefine::GetTalentAction(type).get()) != nullptr;
  };
  EXPECT_TRUE(isAddBuff(1063));  // FinishedParalyze
  EXPECT_TRUE(isAddBuff(1123));  // DamageTakeOver
  EXPECT_TRUE(isAddBuff(1008));  // AddTalent
  EXPECT_TRUE(isStatus(1126));   // FixedDamage
  EXPECT_TRUE(isStatus(515));
  EXPECT_TRUE(isParam(75));
  EXPECT_FALSE(isParam(501));
  EXPECT_FALSE(isAddBuff(1089));  // Immortal sits on the base directly
  EXPECT_FALSE(isAddBuff(1001));
}

TEST(TalentDefineTest, BaseActivateTimings) {
  struct Case {
    int trigger;
    ActivateTiming timing;
  };
  const Case cases[] = {
      {0, ActivateTiming::None},     {1, ActivateTiming::Instant}, {2, ActivateTiming::None},  {5, ActivateTiming::Instant},
      {11, ActivateTiming::Instant}, {20, ActivateTiming::None},   {23, ActivateTiming::None}, {26, ActivateTiming::None},
      {27, ActivateTiming::Instant}, {28, ActivateTiming::None},   {29, ActivateTiming::None}, {30, ActivateTiming::Instant},
      {36, ActivateTiming::Instant}, {37, ActivateTiming::None},   {39, ActivateTiming::None}, {40, ActivateTiming::None},
      {-1, ActivateTiming::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TalentDefine::GetBaseActivateTiming(static_cast<TriggerTiming>(c.trigger)), c.timing) << c.trigger;
  }
}

TEST(TalentDefineTest, PassiveTypesRangeSelfAndTargetCharacter) {
  for (int t = 0; t <= 40; ++t) {
    EXPECT_EQ(TalentDefine::IsPassiveType(static_cast<TriggerTiming>(t)), t == 1 || t == 14 || t == 19) << t;
  }
  for (int r = 0; r <= 17; ++r) {
    EXPECT_EQ(TalentDefine::IsRangeSelf(static_cast<TalentDefine::RangeType>(r)), r == 1) << r;
  }
  engine::testing::World world;
  auto owner = battle_test::MakeObject();
  auto guest = battle_test::MakeObject();
  using TalentDefine::Target;
  EXPECT_EQ(TalentDefine::GetTargetCharacter(Target::Owner, owner.get(), guest.get()), owner.get());
  EXPECT_EQ(TalentDefine::GetTargetCharacter(Target::Guest, owner.get(), guest.get()), guest.get());
  // None gives null even with both characters present; it does not fall back to the owner.
  EXPECT_EQ(TalentDefine::GetTargetCharacter(Target::None, owner.get(), guest.get()), nullptr);
}

// For these types the row still gives a record, but one without an action. Its queries answer with
// neutral values: the type reads 0, not 1130, and the row's parameter 5 reads 0 as well.
TEST(TalentDefineTest, RowWithoutActionIsRejectedWhenTheTalentIsBuilt) {
  engine::testing::World world;
  talents_test::LogCapture log;
  for (int type : {1130, 1500}) {
    cAbilityTalent row;
    row.talentId = type;
    row.AddParam({5});
    auto data = row.CreateTalentData(-1, 0.f, 0);
    ASSERT_NE(data, nullptr);
    // The capture spans both rounds. The type number in the text ties the message to the current
    // round, so 1500 cannot pass on the entry left by 1130.
    EXPECT_TRUE(log.Contains("talent type " + std::to_string(type) + " names no talent action"));
    EXPECT_FALSE(data->HasAction());
    EXPECT_EQ(data->TalentType(), 0);
    EXPECT_EQ(data->GetTriggerTiming(), TriggerTiming::None);
    EXPECT_FALSE(data->Action(ActivateTiming::Instant, nullptr, nullptr, nullptr));
    EXPECT_FALSE(data->CheckActivateCondition(nullptr, nullptr));
    EXPECT_EQ(data->ExtraEffectIndex(), -1);
    EXPECT_EQ(data->GetParam(0), 0);
    data->Deactivate();
    data->SetTempMode(true);

    Talent talent(row);
    EXPECT_FALSE(talent.IsValid());
    TalentExecutor executor;
    EXPECT_FALSE(talent.RegistExeTalentData(executor, TriggerTiming::Passive, nullptr, nullptr, nullptr));
    EXPECT_EQ(executor.Count(), 0);
  }
}

TEST(TalentDefineTest, AbilityLeavesOutTheRowWithoutAction) {
  engine::testing::World world;
  talents_test::LogCapture log;
  cAbilityData ability;
  ability.id = 42;
  for (int type : {1128, 1130, 1001}) {
    cAbilityTalent row;
    row.talentId = type;
    row.AddParam({1});
    ability.talentList.push_back(row);
  }
  const auto talents = ability.GetTalent(1);
  ASSERT_EQ(talents.size(), 2u);
  EXPECT_EQ(talents[0]->TalentType(), 1128);
  EXPECT_EQ(talents[1]->TalentType(), 1001);
  // The index counts from zero in the row list, so talent 1 is the second row and not a place in
  // the filtered result.
  EXPECT_TRUE(log.Contains("ability 42: talent 1 of type 1130 is left out"));
  // The kept talents form one group.
  EXPECT_EQ(talents[0]->GetTalentData()->GetTalentAction()->GetSameTypeTalent(1001).size(), 1u);
}

// One row serves all three rounds, so the timing must come from the ability type passed to
// GetTalent: 1 gives Normal, 2 Prayer and 3 Extra.
TEST(TalentDefineTest, AbilityTalentsTakeTheirBuffTimingFromThePrayAndExtraTypes) {
  engine::testing::World world;
  cAbilityData ability;
  cAbilityTalent row;
  row.talentId = 1;
  row.AddParam({10});
  ability.talentList.push_back(row);
  struct Case {
    int abilityType;
    BuffParamData::BuffTiming timing;
  };
  for (const Case& c : {Case{1, BuffParamData::BuffTiming::Normal}, Case{2, BuffParamData::BuffTiming::Prayer},
                        Case{3, BuffParamData::BuffTiming::Extra}}) {
    const auto talents = ability.GetTalent(c.abilityType);
    ASSERT_EQ(talents.size(), 1u);
    EXPECT_EQ(talents[0]->GetTalentData()->GetTalentAction()->GetBuffTiming(), c.timing) << c.abilityType;
  }
}

TEST(TalentDefineTest, TalentRecordDrawsParametersAndClampsTheBuffTiming) {
  engine::testing::World world;
  cAbilityTalent row;
  // An action that needs no parameter, so that the record without any still sets up.
  row.talentId = 1108;
  row.timing = static_cast<int>(TriggerTiming::Attack);
  // Values are drawn between base and maximum and cut to whole numbers. At rate 0.5 the first set
  // gives 100 + 100 * 0.5 = 150 and 10 + 11 * 0.5 = 15.5, so 15. The second set has no maximum and
  // stays 7.
  row.param = {{{100, 10}}, {{7}}};
  row.maxParam = {{{200, 21}}};
  // A buff timing of 5 is out of range and ends up as Normal, while the 2 passed further down is
  // kept as Prayer.
  auto data = row.CreateTalentData(5, 0.5f, 0);
  const auto& action = *data->GetTalentAction();
  EXPECT_EQ(action.GetParam(0, 0), 150);
  EXPECT_EQ(action.GetParam(0, 1), 15);
  EXPECT_EQ(action.GetParam(1, 0), 7);
  EXPECT_EQ(action.GetBuffTiming(), BuffParamData::BuffTiming::Normal);
  EXPECT_EQ(action.TriggerTiming(), TriggerTiming::Attack);
  EXPECT_EQ(action.GetMainPhaseFunctionSimultaneousPattern(), eSimultaneousPattern::Single);
  EXPECT_EQ(row.CreateTalentData(-1, 0.25f, 0)->GetTalentAction()->GetParam(0, 1), 12);

  // A pointer to an empty list is not the same as a null pointer: the action gets no parameter set
  // at all, and the row's own sets do not fill in.
  const std::vector<cAbilityTalent::Param> none;
  auto empty =
      row.CreateTalentData(2, 0.5f, &none, static_cast<int>(TriggerTiming::Summon), eSimultaneousPattern::Concurrent, 4);
  EXPECT_FALSE(empty->GetTalentAction()->IsParamLengthOver(0));
  EXPECT_EQ(empty->GetTalentAction()->GetBuffTiming(), BuffParamData::BuffTiming::Prayer);
  EXPECT_EQ(empty->GetTriggerTiming(), TriggerTiming::Summon);
  EXPECT_EQ(empty->GetTalentAction()->GetMainPhaseFunctionSimultaneousPattern(), eSimultaneousPattern::Concurrent);
  EXPECT_EQ(empty->GetTalentAction()->Priority(), 4);
}

TEST(TalentDefineTest, TalentRecordParametersAreScaledOnlyWhenTheRowsOwnAreUsed) {
  engine::testing::World world;
  using P = cAbilityTalent::Param;
  using Sets = std::vector<std::vector<int>>;
  cAbilityTalent row;
  row.talentId = 1108;
  row.param = {P{{100, 10, 7}}, P{{7}}};
  // A maximum of 0 counts as not set, so the third value stays 7. Drawn towards 0, it would come
  // out as 0 at rate 1.
  row.maxParam = {P{{200, 21, 0}}};
  const std::vector<P> given = {P{{5, 6}}, P{{1}}, P{{}}};
  struct Case {
    const char* what;
    const std::vector<P>* setParam;
    float rate;
    Sets expected;
  };
  const Case cases[] = {
      {"own rows at rate 0 keep the base", nullptr, 0.f, {{100, 10, 7}, {7}}},
      {"own rows at rate 1 take the maximum where one is set", nullptr, 1.f, {{200, 21, 7}, {7}}},
      {"own rows at rate 0.25 are truncated", nullptr, 0.25f, {{125, 12, 7}, {7}}},
      {"given rows are taken as they are", &given, 0.5f, {{5, 6}, {1}, {}}},
      {"given rows ignore the row's maximum at rate 1", &given, 1.f, {{5, 6}, {1}, {}}},
  };
  for (const Case& c : cases) {
    auto data = row.CreateTalentData(-1, c.rate, c.setParam, row.timing, eSimultaneousPattern::Single, 0);
    Sets got;
    for (const P& set : data->GetTalentAction()->Params()) got.push_back(set.num);
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

TEST(TalentDefineTest, TalentRecordsOfOneRowAndRateShareTheirSetsAndAChangeStaysWithItsAction) {
  engine::testing::World world;
  using P = cAbilityTalent::Param;
  cAbilityTalent row;
  row.talentId = 1108;
  row.param = {P{{100, 10}}};
  row.maxParam = {P{{200, 20}}};
  auto first = row.CreateTalentData(-1, 0.5f, 0);
  auto second = row.CreateTalentData(-1, 0.5f, 0);
  // Equal addresses, not just equal values, show that both actions read one stored list. A
  // ChangeParam that wrote into that list would therefore change the other action too.
  EXPECT_EQ(&first->GetTalentAction()->Params(), &second->GetTalentAction()->Params());
  // Another rate draws its own sets, and the first rate's are drawn again when asked for.
  auto other = row.CreateTalentData(-1, 1.f, 0);
  EXPECT_EQ(other->GetTalentAction()->GetParam(0, 0), 200);
  EXPECT_EQ(row.CreateTalentData(-1, 0.5f, 0)->GetTalentAction()->GetParam(0, 0), 150);
  // Every spawn makes and drops its talents' records: a dropped one's block serves the next.
  const TalentData* block = other.get();
  other.reset();
  EXPECT_EQ(row.CreateTalentData(-1, 1.f, 0).get(), block);

  // A change is the action's own: neither the other action nor a later one sees it.
  first->GetTalentAction()->ChangeParam(0, 1, 99);
  EXPECT_EQ(first->GetTalentAction()->GetParam(0, 1), 99);
  EXPECT_EQ(second->GetTalentAction()->GetParam(0, 1), 15);
  EXPECT_EQ(row.CreateTalentData(-1, 0.5f, 0)->GetTalentAction()->GetParam(0, 1), 15);
  // The action has a single set, so index 3 does not exist. The call must not grow the list, and
  // index 1 is still out of range afterwards.
  first->GetTalentAction()->ChangeParam(3, 0, 1);
  EXPECT_FALSE(first->GetTalentAction()->IsParamLengthOver(1));

  // A copy of the row changed before use draws from its own parameters.
  cAbilityTalent copy = row;
  // The copy must give 0 + 200 * 0.5 = 100. A result of 150 would mean that the sets drawn for the
  // original row had been used for the copy.
  copy.param[0].num[0] = 0;
  EXPECT_EQ(copy.CreateTalentData(-1, 0.5f, 0)->GetTalentAction()->GetParam(0, 0), 100);
  copy = row;
  // This 100 comes about differently: the base is 100 again and, with no maximum, it is left
  // unscaled.
  copy.maxParam.clear();
  EXPECT_EQ(copy.CreateTalentData(-1, 0.5f, 0)->GetTalentAction()->GetParam(0, 0), 100);
}

}  // namespace
