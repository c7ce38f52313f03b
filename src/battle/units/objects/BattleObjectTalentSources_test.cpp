#include <gtest/gtest.h>

#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/characters/CharacterTestSupport.h"

namespace {

using battle_test::MakeObject;
using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;
using Ref = std::shared_ptr<TalentSourceStandIn>;

class BattleObjectTalentSourcesTest : public ::testing::Test {
 protected:
  // A talent counting its Instant take-ups and its Passive runs.
  Ref Counting(TriggerTiming trigger, bool given = false, bool passiveType = false) {
    return std::make_shared<TalentSourceStandIn>(
        trigger,
        [this](ActivateTiming t, BattleObject*, BattleObject*, TalentOption*) {
          if (t == ActivateTiming::Instant) ++takeUps;
          if (t == ActivateTiming::Passive) ++passiveRuns;
        },
        given, passiveType);
  }
  static cAbilityData Row(int id) {
    cAbilityData row;
    row.id = id;
    return row;
  }

  engine::testing::World w;
  int takeUps = 0;
  int passiveRuns = 0;
};

TEST_F(BattleObjectTalentSourcesTest, AReSetUpKeepsTheAbilitiesTheDataStillHasAndStopsTheOthers) {
  auto obj = MakeObject();
  const cAbilityData a = Row(11);
  const cAbilityData b = Row(12);
  obj->AddAbility(&a, eAbilitySlotType::BasePassive, 0);
  obj->AddAbility(&b, eAbilitySlotType::BasePassive, 1);
  obj->AddAbility(nullptr, eAbilitySlotType::BasePassive, 2);
  ASSERT_EQ(obj->Abilities().size(), 2u);
  const auto keep = obj->Abilities()[0];
  const auto drop = obj->Abilities()[1];
  auto keptTalent = Counting(TriggerTiming::Passive);
  auto droppedTalent = Counting(TriggerTiming::Passive);
  keep->AddTalent(keptTalent);
  drop->AddTalent(droppedTalent);
  obj->BeforeAction();
  EXPECT_EQ(takeUps, 2);
  EXPECT_EQ(passiveRuns, 2);

  obj->Setup(nullptr);
  EXPECT_TRUE(obj->Abilities().empty());
  EXPECT_EQ(obj->TakeoverAbilities().size(), 2u);
  obj->AddAbility(&a, eAbilitySlotType::BasePassive, 0);
  ASSERT_EQ(obj->Abilities().size(), 1u);
  EXPECT_EQ(obj->Abilities()[0], keep);
  obj->ClearTakeoverAbility();
  EXPECT_TRUE(obj->TakeoverAbilities().empty());
  EXPECT_FALSE(droppedTalent->IsActive());
  EXPECT_EQ(droppedTalent->Deactivations(), 1);
  EXPECT_TRUE(keptTalent->IsActive());
  passiveRuns = 0;
  obj->BeforeAction();
  EXPECT_EQ(passiveRuns, 1);
}

TEST_F(BattleObjectTalentSourcesTest, AStoppedAbilityOffersItsTalentsOnlyWhenLost) {
  auto obj = MakeObject();
  const cAbilityData a = Row(5);
  obj->AddAbility(&a, eAbilitySlotType::BasePassive, 0);
  obj->Abilities()[0]->AddTalent(Counting(TriggerTiming::Passive));
  int lost = 0;
  obj->Abilities()[0]->AddTalent(std::make_shared<TalentSourceStandIn>(
      TriggerTiming::Lost, [&](ActivateTiming t, BattleObject*, BattleObject*, TalentOption*) {
        if (t == ActivateTiming::Lost) ++lost;
      }));
  obj->SetDeleteStandby(true);
  obj->StartLost();
  EXPECT_TRUE(obj->Abilities()[0]->IsStopped());
  TalentExecutor passive;
  EXPECT_FALSE(obj->RegistExeTalentData(passive, TriggerTiming::Passive, obj.get(), nullptr, nullptr));
  EXPECT_EQ(takeUps, 0);
  TalentExecutor executor = obj->ExecuteInstantTalentExecutor(TriggerTiming::Lost, nullptr, nullptr, ActivateTiming::None);
  executor.Action(ActivateTiming::Lost, obj.get(), nullptr, nullptr);
  EXPECT_EQ(lost, 1);
}

TEST_F(BattleObjectTalentSourcesTest, AGivenTalentLastsOneUpdateAfterTheLastBuffThatGaveIt) {
  auto obj = MakeObject();
  auto giver = Counting(TriggerTiming::Passive, true, true);
  // Update 1: a buff gives it; the copy belongs to this object and registers.
  obj->ClearParamBuff();
  obj->AddGiveTalent({giver});
  ASSERT_EQ(obj->GiveTalents().size(), 1u);
  const auto copy = obj->GiveTalents()[0].talent;
  EXPECT_NE(copy, giver);
  EXPECT_EQ(copy->Owner(), obj.get());
  obj->BeforeAction();
  EXPECT_TRUE(copy->IsActive());
  EXPECT_EQ(takeUps, 1);
  // Update 2: given again, the same copy stays.
  obj->ClearParamBuff();
  obj->AddGiveTalent({giver});
  EXPECT_EQ(obj->GiveTalents()[0].talent, copy);
  obj->BeforeAction();
  EXPECT_EQ(takeUps, 1);
  // Update 3: not given: the copy stops registering but its entry stays one more update.
  obj->ClearParamBuff();
  obj->BeforeAction();
  EXPECT_FALSE(copy->IsActive());
  ASSERT_EQ(obj->GiveTalents().size(), 1u);
  EXPECT_FALSE(obj->GiveTalents()[0].give);
  // Update 4: the entry goes with its copy deactivated.
  obj->ClearParamBuff();
  EXPECT_TRUE(obj->GiveTalents().empty());
  EXPECT_FALSE(copy->IsActive());
}

TEST_F(BattleObjectTalentSourcesTest, AdditionalAndSummonTalentsAndTheBackAttackMarks) {
  auto obj = MakeObject();
  auto extra = Counting(TriggerTiming::Passive);
  obj->AddAdditionalTalent(extra);
  obj->AddAdditionalTalent(nullptr);
  const cAbilityData point = Row(30);
  obj->AddSummonAbility(&point);
  obj->AddSummonAbility(nullptr);
  EXPECT_TRUE(obj->IsSummonAbility());
  auto summonTalent = Counting(TriggerTiming::Passive);
  obj->SummonAbilities()[0]->AddTalent(summonTalent);
  obj->BeforeAction();
  EXPECT_EQ(passiveRuns, 2);
  extra->IsActiveForBackAttack = true;
  summonTalent->IsActiveForBackAttack = true;
  obj->StartAttack();
  EXPECT_FALSE(extra->IsActiveForBackAttack);
  EXPECT_FALSE(summonTalent->IsActiveForBackAttack);
  obj->StopSummonAbility();
  EXPECT_FALSE(obj->IsSummonAbility());
  EXPECT_FALSE(summonTalent->IsActive());
  obj->StopAdditionalTalent();
  EXPECT_FALSE(extra->IsActive());
  // A use limit of one takes the talent up once.
  auto once = Counting(TriggerTiming::Attack);
  once->m_useLimit = 1;
  TalentExecutor e1;
  TalentExecutor e2;
  EXPECT_TRUE(once->RegistExeTalentData(e1, TriggerTiming::Attack, obj.get(), nullptr, nullptr));
  once->Deactivate();
  EXPECT_FALSE(once->RegistExeTalentData(e2, TriggerTiming::Attack, obj.get(), nullptr, nullptr));
  EXPECT_FALSE(once->RegistExeTalentData(e2, TriggerTiming::Passive, obj.get(), nullptr, nullptr));
}

TEST_F(BattleObjectTalentSourcesTest, InstantTalentsWithoutActivateTimingActWithTheirOption) {
  auto obj = MakeObject();
  int seen = -1;
  obj->AddAdditionalTalent(std::make_shared<TalentSourceStandIn>(
      TriggerTiming::Dead, [&](ActivateTiming t, BattleObject*, BattleObject*, TalentOption* option) {
        if (t == ActivateTiming::Instant && option != nullptr) seen = option->GetData(TalentOption::ValueType::Comeback);
      }));
  TalentOption option;
  option.Set(TalentOption::ValueType::Comeback, 7);
  obj->ExecuteInstantTalentExecutor(TriggerTiming::Dead, nullptr, &option, ActivateTiming::None);
  EXPECT_EQ(seen, 7);
  // A request queued on another object waits for that object's next registration.
  seen = -1;
  auto other = MakeObject();
  obj->RequestInstantTalent(TriggerTiming::Dead, nullptr, &option, ActivateTiming::None, other.get());
  EXPECT_EQ(seen, -1);
  TalentExecutor executor;
  other->RegistExeTalentData(executor, TriggerTiming::Passive, other.get(), nullptr, nullptr);
  EXPECT_EQ(seen, 7);
}

TEST_F(BattleObjectTalentSourcesTest, BuffListSortsStablyAndSubParametersFindTheStrongestBuff) {
  auto obj = MakeObject();
  auto make = [](int priority, int value) {
    auto b = std::make_shared<BuffBase>();
    b->Priority = priority;
    b->BuffValue = value;
    return b;
  };
  auto a = make(5, 10);
  auto b = make(1, 20);
  auto c = make(5, 20);
  obj->AddBuff(a);
  obj->AddBuff(b);
  obj->AddBuff(c);
  obj->AddBuff(nullptr);
  EXPECT_EQ(obj->BuffList(), (std::vector<std::shared_ptr<BuffBase>>{b, a, c}));
  obj->RemoveBuff(a);
  obj->RemoveBuff(a);
  EXPECT_EQ(obj->BuffList(), (std::vector<std::shared_ptr<BuffBase>>{b, c}));
  obj->AddStatusBuffSubParam({520, 3, a});
  obj->AddStatusBuffSubParam({520, 4, b});
  obj->AddStatusBuffSubParam({520, 5, c});
  obj->AddStatusBuffSubParam({521, 6, c});
  EXPECT_EQ(obj->GetMaxValueBuffBySubParam(520), b);  // b and c tie; b came first
  EXPECT_EQ(obj->GetMaxValueBuffBySubParam(599), nullptr);
  EXPECT_TRUE(obj->IsCorrectStatusBuffSubParam(521, 6));
  EXPECT_FALSE(obj->IsCorrectStatusBuffSubParam(521, 5));
  obj->ClearParamBuff();
  EXPECT_TRUE(obj->StatusSubParams().empty());
}

TEST_F(BattleObjectTalentSourcesTest, TempModeChangesTheParameterBuffsButNotTheStats) {
  chara_test::CharacterWorld world;
  ASSERT_TRUE(world.loaded);
  auto c = world.Make();
  c->SetBuffTempMode(true);
  c->ClearParamBuff();
  BuffParamData::Params params;
  params.Param = 50;
  params.EffectId = 70;
  int key = 0;
  c->GetBuffParamData().SetParamBuff(&key, {BuffParamData::BuffTarget::Power, BuffParamData::BuffType::Actual, true},
                                     params, nullptr, nullptr);
  c->UpdateParamBuff();
  EXPECT_EQ(c->Power(), 200);
  EXPECT_EQ(c->GetBuffParamData().CalcParamNum(200, BuffParamData::BuffTarget::Power), 250);
  c->SetBuffTempMode(false);
  c->UpdateParamBuff();
  EXPECT_EQ(c->Power(), 250);
}

}  // namespace
