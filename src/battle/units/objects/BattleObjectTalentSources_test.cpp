/*
 * Exercises how a battle object collects talents from its abilities, summon abilities, additional
 * talents and given talents, and offers them to a TalentExecutor at a trigger timing. An offer
 * goes through RegistExeTalentData, either called directly or reached through BeforeAction for the
 * main executor, and reports whether some talent answered. Talents built around counting callbacks
 * show when an action ran or was undone, while a lookup by talent data shows what an executor
 * holds. Much of the checking concerns the per-tick offers, which settle into a plan after
 * repeated ticks and must still notice a change on the next one. The last tests cover the buff
 * list's order, sub-parameters, and the temporary and draw modes of parameter buffs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

#include "account/units/GameDataFactory.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/buffs/BuffParam.h"
#include "battle/units/characters/CharacterTestSupport.h"

namespace {

using battle_test::MakeObject;
using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;
using talents_test::CallbackAction;
using Ref = std::shared_ptr<Talent>;

// Shared fixture for the talent tests. Actions are kept in the order Counting created them, so a
// test reads the counters of its nth counting talent through ActionOf(n - 1). Talents built
// directly from a cAbilityTalent row have no entry there and never add to Runs.
class BattleObjectTalentSourcesTest : public ::testing::Test {
 protected:
  // A talent acting once as it is taken up (its trigger's default timing) or at the timing given.
  Ref Counting(TriggerTiming trigger, std::vector<cAbilityTrigger> triggerRows = {},
               CallbackAction::Callback callback = nullptr, ActivateTiming timing = ActivateTiming::None) {
    // The fixture and the talent data share the action, so its run and undo counts can still be
    // read after an executor or the object has let the talent go.
    auto action = std::make_shared<CallbackAction>(std::move(callback), timing);
    actions.push_back(action);
    return talents_test::RecordingTalent(talents_test::RecordingData(action, trigger), std::move(triggerRows));
  }
  // Uses at(), so an index with no matching Counting call throws instead of reading past the end.
  // Indexes follow creation order, not the order in which talents joined the object.
  CallbackAction& ActionOf(size_t index) { return *actions.at(index); }
  // Sums over the actions currently in the list. Clearing the list, as the table-driven test does
  // between cases, starts the total again from zero.
  int Runs() const {
    int runs = 0;
    for (const auto& action : actions) runs += action->runs;
    return runs;
  }
  // The lookup uses the talent's current data pointer. After CreateTalentDataAssign gives a talent
  // new data, this is false even if the executor still has an entry for the old data, until an
  // offer takes the new data up.
  static bool Holds(TalentExecutor& executor, const Ref& talent) { return executor.Contains(talent->GetTalentData().get()); }
  // Sets just the id, which is the value a re-set-up matches abilities by.
  static cAbilityData Row(int id) {
    cAbilityData row;
    row.id = id;
    return row;
  }
  // A talent of a real row (one that clones), given through a buff.
  static Ref GivenRow() {
    cAbilityTalent row;
    row.talentId = 1128;
    row.timing = static_cast<int>(TriggerTiming::Passive);
    row.range = static_cast<int>(TalentDefine::RangeType::Owner);
    row.AddParam({1});
    // This trigger row is what makes the talent count as a given one: IsGiven is asserted true on
    // a talent built here, and the same talentId without the row is used elsewhere as an ordinary
    // talent.
    row.triggerData = {talents_test::Row(eTalentCondType::GiveTalent, {1})};
    return std::make_shared<Talent>(std::move(row));
  }

  engine::testing::World w;
  std::vector<std::shared_ptr<CallbackAction>> actions;
};

TEST_F(BattleObjectTalentSourcesTest, AReSetUpKeepsTheAbilitiesTheDataStillHasAndStopsTheOthers) {
  auto obj = MakeObject();
  const cAbilityData a = Row(11);
  const cAbilityData b = Row(12);
  obj->AddAbility(&a, eAbilitySlotType::BasePassive, 0);
  obj->AddAbility(&b, eAbilitySlotType::BasePassive, 1);
  // A null row is ignored rather than leaving an empty slot, so the count below stays at two.
  obj->AddAbility(nullptr, eAbilitySlotType::BasePassive, 2);
  ASSERT_EQ(obj->Abilities().size(), 2u);
  const auto keep = obj->Abilities()[0];
  const auto drop = obj->Abilities()[1];
  // The two counting talents are created kept first, dropped second, so ActionOf(0) belongs to
  // ability 11 and ActionOf(1) to ability 12 in the checks that follow.
  auto keptTalent = Counting(TriggerTiming::Passive);
  auto droppedTalent = Counting(TriggerTiming::Passive);
  keep->AddTalent(keptTalent);
  drop->AddTalent(droppedTalent);
  obj->BeforeAction();
  EXPECT_EQ(Runs(), 2);
  EXPECT_TRUE(Holds(obj->MainTalentExecutor(), keptTalent));
  EXPECT_TRUE(Holds(obj->MainTalentExecutor(), droppedTalent));

  // Setup empties the ability list but parks the old abilities for takeover without stopping them.
  // Their talents therefore stay registered until it is known which rows come back.
  obj->Setup(nullptr);
  EXPECT_TRUE(obj->Abilities().empty());
  EXPECT_EQ(obj->TakeoverAbilities().size(), 2u);
  // Row 11 matches a parked ability, so that very object returns to the list, with the talent
  // added to it earlier. A fresh ability would have lost that talent.
  obj->AddAbility(&a, eAbilitySlotType::BasePassive, 0);
  ASSERT_EQ(obj->Abilities().size(), 1u);
  EXPECT_EQ(obj->Abilities()[0], keep);
  // Ends the takeover phase. Whatever was not claimed, here ability 12, is stopped: its talent
  // leaves the main executor and its action is undone once. This must come after the rows to keep
  // have been added again, or they would be stopped too.
  obj->ClearTakeoverAbility();
  EXPECT_TRUE(obj->TakeoverAbilities().empty());
  EXPECT_FALSE(Holds(obj->MainTalentExecutor(), droppedTalent));
  EXPECT_EQ(ActionOf(1).undos, 1);
  EXPECT_TRUE(Holds(obj->MainTalentExecutor(), keptTalent));
  EXPECT_EQ(ActionOf(0).undos, 0);
  obj->BeforeAction();
  EXPECT_TRUE(Holds(obj->MainTalentExecutor(), keptTalent));
  EXPECT_EQ(Runs(), 2);  // already taken up: no second run
}

TEST_F(BattleObjectTalentSourcesTest, AddedAbilitiesCopyABorrowedRowAndShareAnOwnedOne) {
  auto obj = MakeObject();
  // Held by unique_ptr so the row can be destroyed while the ability made from it is still in use.
  auto borrowed = std::make_unique<cAbilityData>(Row(21));
  obj->AddAbility(borrowed.get(), eAbilitySlotType::BasePassive, 0);
  const auto owned = std::make_shared<const cAbilityData>(Row(22));
  obj->AddAbilityRow(owned, eAbilitySlotType::BasePassive, 1);
  obj->AddAbilityRow(nullptr, eAbilitySlotType::BasePassive, 2);
  ASSERT_EQ(obj->Abilities().size(), 2u);
  EXPECT_NE(&obj->Abilities()[0]->Data(), borrowed.get());
  // With the caller's row gone, reading id 21 from the ability works because AddAbility took a
  // copy. AddAbilityRow instead keeps the shared pointer it was given, so the second ability's
  // data has the same address as the owned row.
  borrowed.reset();
  EXPECT_EQ(obj->Abilities()[0]->Data().id, 21);
  EXPECT_EQ(&obj->Abilities()[1]->Data(), owned.get());
  // A re-set-up takes each ability back by its row's id, whichever way the row comes.
  const auto first = obj->Abilities()[0];
  const auto second = obj->Abilities()[1];
  obj->Setup(nullptr);
  // The ways are swapped on purpose: 21 was first added by plain pointer and now comes as a shared
  // row, and 22 the other way round. Both must still give back the earlier ability objects, so
  // neither the row's address nor its ownership may take part in the match.
  obj->AddAbilityRow(std::make_shared<const cAbilityData>(Row(21)), eAbilitySlotType::BasePassive, 0);
  const cAbilityData again = Row(22);
  obj->AddAbility(&again, eAbilitySlotType::BasePassive, 1);
  ASSERT_EQ(obj->Abilities().size(), 2u);
  EXPECT_EQ(obj->Abilities()[0], first);
  EXPECT_EQ(obj->Abilities()[1], second);
}

TEST_F(BattleObjectTalentSourcesTest, AStoppedAbilityOffersItsTalentsOnlyWhenLost) {
  auto obj = MakeObject();
  const cAbilityData a = Row(5);
  obj->AddAbility(&a, eAbilitySlotType::BasePassive, 0);
  auto passive = Counting(TriggerTiming::Passive);
  obj->Abilities()[0]->AddTalent(passive);
  int lost = 0;
  // This callback is tied to ActivateTiming::Lost, so being registered is not enough to raise the
  // counter; an executor holding the talent has to be told to act at that timing.
  obj->Abilities()[0]->AddTalent(Counting(
      TriggerTiming::Lost, {}, [&](BattleObject*, BattleObject*, TalentOption*) { ++lost; }, ActivateTiming::Lost));
  obj->SetDeleteStandby(true);
  // Once the object is lost its ability is stopped, yet stays in the list. The rest of the test
  // separates the two effects: passive offers pass it by, while the Lost trigger still reaches its
  // talents.
  obj->StartLost();
  EXPECT_TRUE(obj->Abilities()[0]->IsStop());
  TalentExecutor executor;
  EXPECT_FALSE(obj->RegistExeTalentData(executor, TriggerTiming::Passive, obj.get(), nullptr, nullptr));
  EXPECT_EQ(ActionOf(0).runs, 0);
  EXPECT_FALSE(Holds(executor, passive));
  // The returned executor holds the Lost talent of the stopped ability. The action itself runs in
  // the following Action call, which names the Lost activate timing, and so the counter goes from
  // 0 to 1.
  TalentExecutor lostExecutor =
      obj->ExecuteInstantTalentExecutor(TriggerTiming::Lost, nullptr, nullptr, ActivateTiming::None);
  lostExecutor.Action(ActivateTiming::Lost, obj.get(), nullptr, nullptr);
  EXPECT_EQ(lost, 1);
}

TEST_F(BattleObjectTalentSourcesTest, AGivenTalentLastsOneUpdateAfterTheLastBuffThatGaveIt) {
  auto obj = MakeObject();
  auto giver = GivenRow();
  ASSERT_TRUE(giver->IsGiven());
  // Update 1: a buff gives it; the copy belongs to this object and registers.
  obj->ClearParamBuff();
  // Within one update the order is ClearParamBuff, then the buffs giving their talents again, then
  // BeforeAction. Giving a talent before the clear would count it for the previous update.
  obj->AddGiveTalent({giver});
  ASSERT_EQ(obj->GiveTalents().size(), 1u);
  // Kept as a shared pointer so the later updates can compare identity with it even after the
  // object has dropped its entry.
  const auto copy = obj->GiveTalents()[0].talent;
  EXPECT_NE(copy, giver);
  EXPECT_EQ(copy->TriggerCondition()->OwnerObject(), obj.get());
  obj->BeforeAction();
  EXPECT_TRUE(Holds(obj->MainTalentExecutor(), copy));
  // Not taken up by the object unless given: the original is not in the executor.
  EXPECT_FALSE(Holds(obj->MainTalentExecutor(), giver));
  // Update 2: given again, the same copy stays.
  obj->ClearParamBuff();
  obj->AddGiveTalent({giver});
  // The clear before this did not discard the entry, it only made it wait to be given again.
  // Reusing the same copy keeps its registration, so a talent given in every update is not undone
  // and redone each time.
  EXPECT_EQ(obj->GiveTalents()[0].talent, copy);
  obj->BeforeAction();
  EXPECT_TRUE(Holds(obj->MainTalentExecutor(), copy));
  // Update 3: not given: the copy stops registering but its entry stays one more update.
  obj->ClearParamBuff();
  obj->BeforeAction();
  EXPECT_FALSE(Holds(obj->MainTalentExecutor(), copy));
  ASSERT_EQ(obj->GiveTalents().size(), 1u);
  // The entry outlives one ClearParamBuff with its give flag down, and the next ClearParamBuff
  // without a renewed gift removes it. In between, the copy no longer answers offers although it
  // is still listed.
  EXPECT_FALSE(obj->GiveTalents()[0].give);
  // Update 4: the entry goes, its copy out of the executor.
  obj->ClearParamBuff();
  EXPECT_TRUE(obj->GiveTalents().empty());
  EXPECT_FALSE(Holds(obj->MainTalentExecutor(), copy));
  obj->BeforeAction();
  EXPECT_FALSE(Holds(obj->MainTalentExecutor(), copy));
  // Update 5: given again once none was held, a new copy registers.
  obj->ClearParamBuff();
  obj->AddGiveTalent({giver});
  ASSERT_EQ(obj->GiveTalents().size(), 1u);
  const auto again = obj->GiveTalents()[0].talent;
  // The old copy went with its entry, so giving the talent again clones the original afresh
  // instead of bringing the former copy back.
  EXPECT_NE(again, copy);
  obj->BeforeAction();
  EXPECT_TRUE(Holds(obj->MainTalentExecutor(), again));
}

TEST_F(BattleObjectTalentSourcesTest, AdditionalAndSummonTalentsAndTheBackAttackMarks) {
  auto obj = MakeObject();
  auto extra = Counting(TriggerTiming::Passive);
  obj->AddAdditionalTalent(extra);
  // Null is ignored for additional talents, as it is for summon abilities below, so callers can
  // pass on a failed lookup.
  obj->AddAdditionalTalent(nullptr);
  const cAbilityData point = Row(30);
  obj->AddSummonAbility(&point);
  obj->AddSummonAbility(nullptr);
  EXPECT_TRUE(obj->IsSummonAbility());
  auto summonTalent = Counting(TriggerTiming::Passive);
  obj->SummonAbilities()[0]->AddTalent(summonTalent);
  obj->BeforeAction();
  // One run for the additional talent and one for the summon ability's talent.
  EXPECT_EQ(Runs(), 2);
  // The marks are set by hand on both kinds of source, because StartAttack has to clear them on
  // each list and not just on the object's ordinary abilities.
  extra->GetTalentData()->IsActiveForBackAttack = true;
  summonTalent->GetTalentData()->IsActiveForBackAttack = true;
  obj->StartAttack();
  EXPECT_FALSE(extra->GetTalentData()->IsActiveForBackAttack);
  EXPECT_FALSE(summonTalent->GetTalentData()->IsActiveForBackAttack);
  // Takes effect at once, without waiting for a tick: the talent is out of the main executor and
  // its action undone when the call returns. StopAdditionalTalent behaves the same way for the
  // other list.
  obj->StopSummonAbility();
  EXPECT_FALSE(obj->IsSummonAbility());
  EXPECT_FALSE(Holds(obj->MainTalentExecutor(), summonTalent));
  EXPECT_EQ(ActionOf(1).undos, 1);
  obj->StopAdditionalTalent();
  EXPECT_FALSE(Holds(obj->MainTalentExecutor(), extra));
  EXPECT_EQ(ActionOf(0).undos, 1);
  // A use limit of one takes the talent up once.
  auto once =
      Counting(TriggerTiming::Attack, {talents_test::Row(eTalentCondType::Limit, {1})}, nullptr, ActivateTiming::Instant);
  TalentExecutor e1;
  TalentExecutor e2;
  // Each registration gets its own executor. The second one starts empty, so its refusal comes
  // from the talent's used-up limit of 1 and not from an entry already held; deactivating in
  // between does not give the use back.
  EXPECT_TRUE(once->RegistExeTalentData(e1, TriggerTiming::Attack, obj.get(), nullptr, nullptr));
  once->Deactivate();
  EXPECT_FALSE(once->RegistExeTalentData(e2, TriggerTiming::Attack, obj.get(), nullptr, nullptr));
  EXPECT_FALSE(once->RegistExeTalentData(e2, TriggerTiming::Passive, obj.get(), nullptr, nullptr));
}

TEST_F(BattleObjectTalentSourcesTest, SourcesThatJoinOrChangeTheirTimingAnswerTheNextOffer) {
  // An offer no own source answers passes them by; a source that joins, or a held talent made
  // again at another timing, is reached by the next offer.
  auto obj = MakeObject();
  TalentExecutor executor;
  // With no sources at all the offer answers false. It also lets the object note that nothing
  // answers Attack, a result that the talent added next has to overturn.
  EXPECT_FALSE(obj->RegistExeTalentData(executor, TriggerTiming::Attack, obj.get(), nullptr, nullptr));
  obj->AddAdditionalTalent(Counting(TriggerTiming::Attack, {}, nullptr, ActivateTiming::Instant));
  EXPECT_TRUE(obj->RegistExeTalentData(executor, TriggerTiming::Attack, obj.get(), nullptr, nullptr));
  EXPECT_EQ(Runs(), 1);

  const cAbilityData point = Row(30);
  obj->AddSummonAbility(&point);
  // The summon ability is present but has no talents yet, so this offer finds nothing. The talent
  // then joins the ability directly, without going through the object, and the next offer must
  // still find it.
  EXPECT_FALSE(obj->RegistExeTalentData(executor, TriggerTiming::Dead, obj.get(), nullptr, nullptr));
  obj->SummonAbilities()[0]->AddTalent(Counting(TriggerTiming::Dead, {}, nullptr, ActivateTiming::Instant));
  EXPECT_TRUE(obj->RegistExeTalentData(executor, TriggerTiming::Dead, obj.get(), nullptr, nullptr));
  EXPECT_EQ(Runs(), 2);

  cAbilityTalent row;
  row.talentId = 1128;
  row.timing = static_cast<int>(TriggerTiming::Passive);
  row.range = static_cast<int>(TalentDefine::RangeType::Owner);
  row.AddParam({1});
  auto counter = std::make_shared<Talent>(std::move(row));
  obj->AddAdditionalTalent(counter);
  EXPECT_FALSE(obj->RegistExeTalentData(executor, TriggerTiming::Sortie, obj.get(), nullptr, nullptr));
  // Moves the held talent from Passive to Sortie by remaking its data in place. The same offer
  // that failed one line earlier must now succeed, although the object's list of talents did not
  // change.
  counter->CreateTalentDataAssign(nullptr, TriggerTiming::Sortie, eSimultaneousPattern::Single, 0);
  EXPECT_TRUE(obj->RegistExeTalentData(executor, TriggerTiming::Sortie, obj.get(), nullptr, nullptr));
  EXPECT_TRUE(Holds(executor, counter));
}

TEST_F(BattleObjectTalentSourcesTest, ATalentMadeAgainAfterOffersReadItIsFollowedWhereverItIsHeld) {
  // Offers of both timings read the object's sources and settle the per-tick one; then the held
  // talent's data is made again: the next offer must take the new data up. An ability keeps the
  // timings its talents had when they joined, so its talents are made again at the same timing.
  const auto rowTalent = [](std::vector<cAbilityTrigger> triggers) {
    cAbilityTalent row;
    row.talentId = 1128;
    row.timing = static_cast<int>(TriggerTiming::Passive);
    row.range = static_cast<int>(TalentDefine::RangeType::Owner);
    row.AddParam({1});
    row.triggerData = std::move(triggers);
    return std::make_shared<Talent>(std::move(row));
  };
  enum class Held { Ability, SummonAbility, Additional, Given };
  struct Case {
    Held held;
    TriggerTiming remadeAt;
  };
  // The ability kinds are tried just at the unchanged timing, while additional and given talents
  // are also moved from Passive to Sortie.
  for (const Case c : {Case{Held::Ability, TriggerTiming::Passive}, Case{Held::SummonAbility, TriggerTiming::Passive},
                       Case{Held::Additional, TriggerTiming::Passive}, Case{Held::Additional, TriggerTiming::Sortie},
                       Case{Held::Given, TriggerTiming::Passive}, Case{Held::Given, TriggerTiming::Sortie}}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.held) << " at " << static_cast<int>(c.remadeAt));
    auto obj = MakeObject();
    const cAbilityData a = Row(41);
    Ref talent;
    switch (c.held) {
      case Held::Ability:
        obj->AddAbility(&a, eAbilitySlotType::BasePassive, 0);
        talent = rowTalent({});
        obj->Abilities()[0]->AddTalent(talent);
        break;
      case Held::SummonAbility:
        obj->AddSummonAbility(&a);
        talent = rowTalent({});
        obj->SummonAbilities()[0]->AddTalent(talent);
        break;
      case Held::Additional:
        talent = rowTalent({});
        obj->AddAdditionalTalent(talent);
        break;
      case Held::Given:
        obj->AddGiveTalent({rowTalent({talents_test::Row(eTalentCondType::GiveTalent, {1})})});
        ASSERT_EQ(obj->GiveTalents().size(), 1u);
        // The object holds its own copy of a given talent, so the copy is what must be remade;
        // remaking the original would not touch what the executor holds.
        talent = obj->GiveTalents()[0].talent;
        break;
    }
    TalentExecutor executor;
    // Two rounds, so that the second offer can already rely on what the first one found. The
    // Sortie offers answer false here and must not go on doing so after the talent moves there.
    for (int tick = 0; tick < 2; ++tick) {
      EXPECT_TRUE(obj->RegistExeTalentData(executor, TriggerTiming::Passive, obj.get(), nullptr, nullptr));
      EXPECT_FALSE(obj->RegistExeTalentData(executor, TriggerTiming::Sortie, obj.get(), nullptr, nullptr));
    }
    ASSERT_TRUE(Holds(executor, talent));
    talent->CreateTalentDataAssign(nullptr, c.remadeAt, eSimultaneousPattern::Single, 0);
    // New data means a new key for the lookup, so the talent counts as not held until it is
    // offered again. This guards the final check against passing on the old entry.
    ASSERT_FALSE(Holds(executor, talent));
    EXPECT_TRUE(obj->RegistExeTalentData(executor, c.remadeAt, obj.get(), nullptr, nullptr));
    EXPECT_TRUE(Holds(executor, talent));
    if (c.remadeAt != TriggerTiming::Passive) {
      // A fresh executor is needed because the first one may have entries from earlier offers.
      // Offered Passive after the move to Sortie, it must stay empty, which shows that the old
      // timing no longer leads to the talent.
      TalentExecutor other;
      EXPECT_FALSE(obj->RegistExeTalentData(other, TriggerTiming::Passive, obj.get(), nullptr, nullptr));
      EXPECT_EQ(other.Count(), 0);
    }
  }
}

TEST_F(BattleObjectTalentSourcesTest, AGivenTalentAddedDuringAnOfferAnswersItWhenNoOwnSourceDid) {
  // The stand-in's take-up gives a talent of the offered timing, which the same offer takes up:
  // where the own talents are of another timing (the offer first passed them by) and where one
  // of them answers it.
  for (const bool ownOfTiming : {false, true}) {
    SCOPED_TRACE(ownOfTiming);
    auto obj = MakeObject();
    // With the flag false this talent answers Attack and stays at zero runs, leaving the given
    // talent as the one source of the offered timing. With it true it is Passive and runs once in
    // the same offer.
    obj->AddAdditionalTalent(
        Counting(ownOfTiming ? TriggerTiming::Passive : TriggerTiming::Attack, {}, nullptr, ActivateTiming::Instant));
    const Ref giver = GivenRow();
    // The callback changes the object's given list while an offer is in progress, so the offer has
    // to look at that list after the callback ran and not at its state from the start.
    obj->AddTalentStandIn(TriggerTiming::Passive,
                          [&](ActivateTiming, BattleObject*, BattleObject*, TalentOption*) { obj->AddGiveTalent({giver}); });
    TalentExecutor executor;
    EXPECT_TRUE(obj->RegistExeTalentData(executor, TriggerTiming::Passive, obj.get(), nullptr, nullptr));
    ASSERT_EQ(obj->GiveTalents().size(), 1u);
    EXPECT_TRUE(Holds(executor, obj->GiveTalents()[0].talent));
    EXPECT_EQ(Runs(), ownOfTiming ? 1 : 0);
  }
}

TEST_F(BattleObjectTalentSourcesTest, PerTickOffersKeepTheNestedOrderAndFollowWhatChangesOnTheWay) {
  auto obj = MakeObject();
  std::vector<int> order;
  const auto mark = [&order](int id) {
    return [&order, id](BattleObject*, BattleObject*, TalentOption*) { order.push_back(id); };
  };
  const auto rowTalent = [](TriggerTiming timing) {
    cAbilityTalent row;
    row.talentId = 1128;
    row.timing = static_cast<int>(timing);
    row.range = static_cast<int>(TalentDefine::RangeType::Owner);
    row.AddParam({1});
    return std::make_shared<Talent>(std::move(row));
  };
  const cAbilityData a = Row(11);
  const cAbilityData b = Row(12);
  const cAbilityData s = Row(13);
  obj->AddAbility(&a, eAbilitySlotType::BasePassive, 0);
  obj->AddAbility(&b, eAbilitySlotType::BasePassive, 1);
  obj->AddSummonAbility(&s);
  const Ref leaving = rowTalent(TriggerTiming::Passive);
  const Ref joining = rowTalent(TriggerTiming::Attack);
  // A separate executor for the inner offer. Instant actions act once per executor that takes them
  // up, which is why the marks show up twice in the recorded order.
  TalentExecutor nested;
  bool changed = false;
  // Talent 2, taken up, makes one talent answer another timing and another answer this one, then
  // offers the same timing to the object again: the walk goes on as the lists stand then.
  const Ref first = Counting(TriggerTiming::Passive, {}, mark(1), ActivateTiming::Instant);
  obj->Abilities()[0]->AddTalent(first);
  obj->Abilities()[0]->AddTalent(Counting(
      TriggerTiming::Passive, {},
      [&](BattleObject*, BattleObject*, TalentOption*) {
        order.push_back(2);
        // Stops the recursion: the inner offer takes this same talent up again, records a second 2
        // and returns here without offering once more.
        if (changed) return;
        changed = true;
        // Both switches happen while the outer walk is still in the first ability. The leaving
        // talent sits in the second ability and the joining one among the additional talents, so
        // the walk has yet to reach them and must see their new timings.
        leaving->CreateTalentDataAssign(nullptr, TriggerTiming::Attack, eSimultaneousPattern::Single, 0);
        joining->CreateTalentDataAssign(nullptr, TriggerTiming::Passive, eSimultaneousPattern::Single, 0);
        obj->RegistExeTalentData(nested, TriggerTiming::Passive, obj.get(), nullptr, nullptr);
      },
      ActivateTiming::Instant));
  obj->Abilities()[0]->AddTalent(Counting(TriggerTiming::Passive, {}, mark(3), ActivateTiming::Instant));
  obj->Abilities()[1]->AddTalent(leaving);
  obj->Abilities()[1]->AddTalent(Counting(TriggerTiming::Attack, {}, mark(9), ActivateTiming::Instant));
  obj->SummonAbilities()[0]->AddTalent(Counting(TriggerTiming::Passive, {}, mark(4), ActivateTiming::Instant));
  obj->AddAdditionalTalent(joining);
  obj->AddAdditionalTalent(Counting(TriggerTiming::Passive, {}, mark(5), ActivateTiming::Instant));

  TalentExecutor executor;
  EXPECT_TRUE(obj->RegistExeTalentData(executor, TriggerTiming::Passive, obj.get(), nullptr, nullptr));
  // The outer offer runs 1 and 2, and 2 starts the inner offer, which records 1, 2, 3, 4, 5. The
  // outer walk then resumes with 3, 4, 5. Sources go abilities, summon abilities, additional
  // talents, and 9 is absent because it answers Attack.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2, 3, 4, 5, 3, 4, 5}));
  EXPECT_FALSE(Holds(executor, leaving));
  EXPECT_TRUE(Holds(executor, joining));
  EXPECT_TRUE(Holds(nested, joining));
  // The six are talents 1 to 5 and the joining one, which has no mark and so does not show in the
  // order. The leaving talent is not among them.
  EXPECT_EQ(executor.Count(), 6);

  // Taken up already: nothing acts again.
  order.clear();
  // An offer answers true when talents are held, even if none of them had to act, so the result
  // must not be read as "something ran".
  EXPECT_TRUE(obj->RegistExeTalentData(executor, TriggerTiming::Passive, obj.get(), nullptr, nullptr));
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(executor.Count(), 6);

  // An indomitable owner's talents do not hold: the passive ones leave, and come back after.
  obj->IsIndomitable = true;
  EXPECT_FALSE(obj->RegistExeTalentData(executor, TriggerTiming::Passive, obj.get(), nullptr, nullptr));
  EXPECT_EQ(executor.Count(), 0);
  obj->IsIndomitable = false;
  EXPECT_TRUE(obj->RegistExeTalentData(executor, TriggerTiming::Passive, obj.get(), nullptr, nullptr));
  // A single plain pass this time: the talents were taken out and act anew, but the changed flag
  // is still set, so talent 2 makes no inner offer.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(executor.Count(), 6);

  // A row added to a held talent's trigger counts at the next offer.
  first->TriggerCondition()->AddCondition(eTalentCondType::IsBoss, 1);
  // The object is no boss, so the new condition fails and this offer removes the talent from the
  // executor: 6 becomes 5. The talent had been taken up already, so holding an entry does not
  // exempt it from its conditions.
  obj->RegistExeTalentData(executor, TriggerTiming::Passive, obj.get(), nullptr, nullptr);
  EXPECT_FALSE(Holds(executor, first));
  EXPECT_EQ(executor.Count(), 5);

  // An ability stopped through the object's list is passed by at the next offer.
  obj->Abilities()[0]->Stop();
  // The list still has the marks from the return out of the indomitable state, so it is emptied
  // before the next order is compared.
  order.clear();
  TalentExecutor fresh;
  EXPECT_TRUE(obj->RegistExeTalentData(fresh, TriggerTiming::Passive, obj.get(), nullptr, nullptr));
  EXPECT_EQ(order, (std::vector<int>{4, 5}));
  // Stopping the first ability takes away talents 1, 2 and 3. Left are 4, the joining talent and
  // 5, of which the joining one leaves no mark.
  EXPECT_EQ(fresh.Count(), 3);
}

// Once every per-tick talent is held, an offer is answered without walking them; each change
// below must still be seen at the very next tick.
TEST_F(BattleObjectTalentSourcesTest, ASettledOfferSeesEachChangeAtTheNextTick) {
  const auto rowTalent = [] {
    cAbilityTalent row;
    row.talentId = 1128;
    row.timing = static_cast<int>(TriggerTiming::Passive);
    row.range = static_cast<int>(TalentDefine::RangeType::Owner);
    row.AddParam({1});
    return std::make_shared<Talent>(std::move(row));
  };
  // A named change together with its own checks. The callback receives an object whose per-tick
  // offer has settled with two talents: a counting one in an ability and a row-built additional
  // one that can be remade.
  struct Case {
    const char* name;
    // Makes the change on the settled object and ticks; then checks what the tick did.
    std::function<void(BattleObject& obj, const Ref& held, const Ref& remade, CallbackAction& heldAction)> run;
  };
  const std::vector<Case> cases = {
      {"nothing changes",
       [](BattleObject& obj, const Ref& held, const Ref&, CallbackAction& heldAction) {
         obj.BeforeAction();
         EXPECT_TRUE(Holds(obj.MainTalentExecutor(), held));
         EXPECT_EQ(heldAction.runs, 1);
       }},
      {"a talent added",
       [this](BattleObject& obj, const Ref&, const Ref&, CallbackAction&) {
         const Ref added = Counting(TriggerTiming::Passive, {}, nullptr, ActivateTiming::Instant);
         obj.AddAdditionalTalent(added);
         obj.BeforeAction();
         EXPECT_TRUE(Holds(obj.MainTalentExecutor(), added));
         EXPECT_EQ(actions.back()->runs, 1);
       }},
      {"a talent added to a held ability",
       [this](BattleObject& obj, const Ref&, const Ref&, CallbackAction&) {
         const Ref added = Counting(TriggerTiming::Passive, {}, nullptr, ActivateTiming::Instant);
         obj.Abilities()[0]->AddTalent(added);
         obj.BeforeAction();
         EXPECT_TRUE(Holds(obj.MainTalentExecutor(), added));
       }},
      {"a talent taken out of the executor",
       [](BattleObject& obj, const Ref& held, const Ref&, CallbackAction& heldAction) {
         // Unloading undoes the action but leaves the talent in its ability, so the next tick
         // takes it up again and the run count goes from 1 to 2. A settled answer that ignored the
         // executor's loss would leave it out.
         obj.UnloadTalent(held);
         EXPECT_EQ(heldAction.undos, 1);
         obj.BeforeAction();
         EXPECT_TRUE(Holds(obj.MainTalentExecutor(), held));
         EXPECT_EQ(heldAction.runs, 2);
       }},
      {"its ability stopped",
       [](BattleObject& obj, const Ref& held, const Ref& remade, CallbackAction& heldAction) {
         // Stops the ability alone. The remade talent is an additional one and must stay held, so
         // the change may not empty the executor as a whole.
         obj.StopAbility();
         obj.BeforeAction();
         EXPECT_FALSE(Holds(obj.MainTalentExecutor(), held));
         EXPECT_TRUE(Holds(obj.MainTalentExecutor(), remade));
         EXPECT_EQ(heldAction.runs, 1);
       }},
      {"its data made again",
       [](BattleObject& obj, const Ref&, const Ref& remade, CallbackAction&) {
         remade->CreateTalentDataAssign(nullptr, TriggerTiming::Passive, eSimultaneousPattern::Single, 0);
         obj.BeforeAction();
         EXPECT_TRUE(Holds(obj.MainTalentExecutor(), remade));
       }},
      {"the owner indomitable and back",
       [](BattleObject& obj, const Ref& held, const Ref&, CallbackAction& heldAction) {
         // While the owner is indomitable the held talent is undone and leaves; when the flag
         // drops, the next tick takes it up as new, making two runs in all.
         obj.IsIndomitable = true;
         obj.BeforeAction();
         EXPECT_FALSE(Holds(obj.MainTalentExecutor(), held));
         EXPECT_EQ(heldAction.undos, 1);
         obj.IsIndomitable = false;
         obj.BeforeAction();
         EXPECT_TRUE(Holds(obj.MainTalentExecutor(), held));
         EXPECT_EQ(heldAction.runs, 2);
       }},
      {"a row added to its trigger",
       [](BattleObject& obj, const Ref& held, const Ref&, CallbackAction&) {
         held->TriggerCondition()->AddCondition(eTalentCondType::IsBoss, 1);
         obj.BeforeAction();
         EXPECT_FALSE(Holds(obj.MainTalentExecutor(), held));
       }},
      {"summon abilities stopped with none held",
       [](BattleObject& obj, const Ref& held, const Ref& remade, CallbackAction& heldAction) {
         // A stop with nothing to stop must not disturb the rest: the counters stay at one run and
         // no undo, which also shows that the talents were not dropped and quietly taken up again.
         obj.StopSummonAbility();
         obj.BeforeAction();
         EXPECT_TRUE(Holds(obj.MainTalentExecutor(), held));
         EXPECT_TRUE(Holds(obj.MainTalentExecutor(), remade));
         EXPECT_EQ(heldAction.runs, 1);
         EXPECT_EQ(heldAction.undos, 0);
       }},
      {"a summon ability joined, then stopped",
       [this](BattleObject& obj, const Ref& held, const Ref&, CallbackAction& heldAction) {
         const cAbilityData point = Row(30);
         obj.AddSummonAbility(&point);
         const Ref summoned = Counting(TriggerTiming::Passive, {}, nullptr, ActivateTiming::Instant);
         obj.SummonAbilities()[0]->AddTalent(summoned);
         obj.BeforeAction();
         EXPECT_TRUE(Holds(obj.MainTalentExecutor(), summoned));
         obj.StopSummonAbility();
         EXPECT_FALSE(Holds(obj.MainTalentExecutor(), summoned));
         // The first tick after the stop might rebuild the plan and the second might use it, so
         // both are run to show that neither brings the summoned talent back.
         for (int tick = 0; tick < 2; ++tick) obj.BeforeAction();
         EXPECT_FALSE(Holds(obj.MainTalentExecutor(), summoned));
         EXPECT_EQ(actions.back()->runs, 1);
         EXPECT_TRUE(Holds(obj.MainTalentExecutor(), held));
         EXPECT_EQ(heldAction.runs, 1);
       }},
      {"offered to another executor",
       [](BattleObject& obj, const Ref& held, const Ref&, CallbackAction& heldAction) {
         // The plan settled against the main executor. An empty executor has to get the talents
         // all the same, so the action runs a second time, once for each executor.
         TalentExecutor other;
         EXPECT_TRUE(obj.RegistExeTalentData(other, TriggerTiming::Passive, &obj, nullptr, nullptr));
         EXPECT_TRUE(Holds(other, held));
         EXPECT_EQ(heldAction.runs, 2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts the list anew so that actions.back() is this case's talent. A callback that adds its
    // own counting talent moves back() on to that one.
    actions.clear();
    auto obj = MakeObject();
    const cAbilityData a = Row(11);
    obj->AddAbility(&a, eAbilitySlotType::BasePassive, 0);
    const Ref held = Counting(TriggerTiming::Passive, {}, nullptr, ActivateTiming::Instant);
    // Refers to the action object itself, not to the vector's slot, so it stays valid when a case
    // callback adds to the list and the vector reallocates.
    CallbackAction& heldAction = *actions.back();
    obj->Abilities()[0]->AddTalent(held);
    const Ref remade = rowTalent();
    obj->AddAdditionalTalent(remade);
    // Three ticks give the offer time to settle. The run count asserted afterwards is still 1,
    // because a talent already held does not act again on later ticks.
    for (int tick = 0; tick < 3; ++tick) obj->BeforeAction();
    ASSERT_TRUE(Holds(obj->MainTalentExecutor(), held));
    ASSERT_TRUE(Holds(obj->MainTalentExecutor(), remade));
    ASSERT_EQ(heldAction.runs, 1);
    c.run(*obj, held, remade, heldAction);
  }
}

// A settled plan answers an offer without walking: it must answer as its walks did, with or
// without entries of its own.
TEST_F(BattleObjectTalentSourcesTest, ASettledOfferAnswersAsItsWalkDid) {
  struct Case {
    const char* name;
    std::function<void(BattleObject& obj)> arrange;
    bool answer;
  };
  // Declared before the cases, one of which captures it by reference, so it lives as long as they
  // do.
  const Ref giver = GivenRow();
  const std::vector<Case> cases = {
      {"a held ability talent",
       [this](BattleObject& obj) {
         // The row is local to this callback and gone before the offers are made. That works
         // because AddAbility copies a row passed by pointer.
         const cAbilityData a = Row(11);
         obj.AddAbility(&a, eAbilitySlotType::BasePassive, 0);
         obj.Abilities()[0]->AddTalent(Counting(TriggerTiming::Passive, {}, nullptr, ActivateTiming::Instant));
       },
       true},
      {"only a given talent no longer given (no plan entries)",
       [&giver](BattleObject& obj) {
         // Gives the talent, lets a tick take it up, then clears without giving it again. The
         // entry is left behind with its give flag down, and as the offers below do not clear, it
         // stays in that state for all of them: there is a given talent, but none that answers.
         obj.ClearParamBuff();
         obj.AddGiveTalent({giver});
         obj.BeforeAction();
         obj.ClearParamBuff();
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto obj = MakeObject();
    c.arrange(*obj);
    // The first offers walk (and settle); the later ones find the plan settled.
    for (int offer = 0; offer < 4; ++offer) {
      SCOPED_TRACE(offer);
      EXPECT_EQ(obj->RegistExeTalentData(obj->MainTalentExecutor(), TriggerTiming::Passive, obj.get(), nullptr, nullptr),
                c.answer);
    }
  }
}

// The two per-tick timings keep a plan each: an offer of one takes up its own talents only, also
// once the plans settled, and a talent joining one timing is seen by that timing's next offer.
TEST_F(BattleObjectTalentSourcesTest, EachPerTickTimingOffersOnlyItsOwnTalents) {
  auto obj = MakeObject();
  const cAbilityData a = Row(11);
  obj->AddAbility(&a, eAbilitySlotType::BasePassive, 0);
  const Ref early = Counting(TriggerTiming::EarlyPassive, {}, nullptr, ActivateTiming::Instant);
  const Ref passive = Counting(TriggerTiming::Passive, {}, nullptr, ActivateTiming::Instant);
  obj->Abilities()[0]->AddTalent(early);
  obj->Abilities()[0]->AddTalent(passive);
  TalentExecutor earlyExecutor;
  TalentExecutor executor;
  // Offers both timings in turn, each to its own executor, so a talent landing in the wrong one is
  // visible.
  const auto tick = [&] {
    EXPECT_TRUE(obj->RegistExeTalentData(earlyExecutor, TriggerTiming::EarlyPassive, obj.get(), nullptr, nullptr));
    EXPECT_TRUE(obj->RegistExeTalentData(executor, TriggerTiming::Passive, obj.get(), nullptr, nullptr));
  };
  for (int ticks = 0; ticks < 3; ++ticks) {
    SCOPED_TRACE(ticks);
    tick();
    EXPECT_TRUE(Holds(earlyExecutor, early));
    EXPECT_FALSE(Holds(earlyExecutor, passive));
    EXPECT_TRUE(Holds(executor, passive));
    EXPECT_FALSE(Holds(executor, early));
  }
  EXPECT_EQ(ActionOf(0).runs, 1);
  EXPECT_EQ(ActionOf(1).runs, 1);

  const Ref later = Counting(TriggerTiming::EarlyPassive, {}, nullptr, ActivateTiming::Instant);
  obj->AddAdditionalTalent(later);
  // An early talent has joined, but this offer is for Passive. It must neither take the newcomer
  // up nor use up the notice of the change, since the EarlyPassive offer in the next tick still
  // has to find it.
  EXPECT_TRUE(obj->RegistExeTalentData(executor, TriggerTiming::Passive, obj.get(), nullptr, nullptr));
  EXPECT_FALSE(Holds(executor, later));
  EXPECT_EQ(ActionOf(2).runs, 0);
  tick();
  EXPECT_TRUE(Holds(earlyExecutor, later));
  EXPECT_EQ(ActionOf(2).runs, 1);

  // A cleared executor gets back its own timing's talents only.
  earlyExecutor.Clear();
  tick();
  EXPECT_EQ(earlyExecutor.Count(), 2);
  EXPECT_EQ(executor.Count(), 1);
  // The first three talents ran once each, which makes 3. After the clear the two early ones act
  // again, which makes 5; the passive one is still held by the other executor and does not.
  EXPECT_EQ(Runs(), 5);
}

TEST_F(BattleObjectTalentSourcesTest, InstantTalentsWithoutActivateTimingActWithTheirOption) {
  auto obj = MakeObject();
  int seen = -1;
  obj->AddAdditionalTalent(Counting(
      TriggerTiming::Dead, {},
      [&](BattleObject*, BattleObject*, TalentOption* option) {
        // The guard is needed because later requests in this test pass a null option and reach
        // this same callback.
        if (option != nullptr) seen = option->GetData(TalentOption::ValueType::Comeback);
      },
      ActivateTiming::Instant));
  TalentOption option;
  option.Set(TalentOption::ValueType::Comeback, 7);
  // A talent of the trigger whose action has no activate timing of its own is taken up but never
  // acts in such a run.
  obj->AddAdditionalTalent(Counting(TriggerTiming::Dead));
  TalentExecutor dead = obj->ExecuteInstantTalentExecutor(TriggerTiming::Dead, nullptr, &option, ActivateTiming::None);
  EXPECT_EQ(seen, 7);
  EXPECT_EQ(dead.Count(), 2);
  EXPECT_EQ(ActionOf(1).runs, 0);
  // A request queued on another object waits for that object's next registration.
  seen = -1;
  auto other = MakeObject();
  // The last argument names the object whose queue takes the request, while the talents that will
  // act are still those of the object it is called on.
  obj->RequestInstantTalent(TriggerTiming::Dead, nullptr, &option, ActivateTiming::None, other.get());
  EXPECT_EQ(seen, -1);
  TalentExecutor executor;
  // The receiving object has no talents of its own, and the offered timing is Passive rather than
  // Dead. The queue runs regardless, carrying the option's value 7 to the callback.
  other->RegistExeTalentData(executor, TriggerTiming::Passive, other.get(), nullptr, nullptr);
  EXPECT_EQ(seen, 7);
  EXPECT_EQ(other->LateInstantTalentCount(), 0);
  // A request made while the queue runs waits for the registration after; one made once it ran
  // waits for the next, as the first did.
  int requests = 0;
  obj->AddAdditionalTalent(Counting(
      TriggerTiming::Dead, {},
      [&](BattleObject*, BattleObject*, TalentOption*) {
        // Asks again on its first run only, while the queue is being worked through. Without that
        // limit each registration would leave another request behind.
        if (++requests == 1)
          obj->RequestInstantTalent(TriggerTiming::Dead, nullptr, nullptr, ActivateTiming::None, other.get());
      },
      ActivateTiming::Instant));
  obj->RequestInstantTalent(TriggerTiming::Dead, nullptr, nullptr, ActivateTiming::None, other.get());
  other->RegistExeTalentData(executor, TriggerTiming::Passive, other.get(), nullptr, nullptr);
  EXPECT_EQ(requests, 1);
  // The request made from inside the queue run was kept and not run at once, so one registration
  // handles only what was waiting when it began.
  EXPECT_EQ(other->LateInstantTalentCount(), 1);
  // The waiting request runs at an EarlyPassive registration as well, so the queue is not tied to
  // one timing. The counter reaches 2, nothing new is queued, and the Passive registration that
  // follows leaves it at 2.
  other->RegistExeTalentData(executor, TriggerTiming::EarlyPassive, other.get(), nullptr, nullptr);
  EXPECT_EQ(requests, 2);
  EXPECT_EQ(other->LateInstantTalentCount(), 0);
  other->RegistExeTalentData(executor, TriggerTiming::Passive, other.get(), nullptr, nullptr);
  EXPECT_EQ(requests, 2);
  obj->RequestInstantTalent(TriggerTiming::Dead, nullptr, nullptr, ActivateTiming::None, other.get());
  EXPECT_EQ(requests, 2);
  other->RegistExeTalentData(executor, TriggerTiming::Passive, other.get(), nullptr, nullptr);
  EXPECT_EQ(requests, 3);
}

TEST_F(BattleObjectTalentSourcesTest, BuffListSortsStablyAndSubParametersFindTheStrongestBuff) {
  auto obj = MakeObject();
  auto make = [](int priority, int value) {
    BuffParamData::Params params;
    params.Param = value;
    std::shared_ptr<BuffBase> b =
        std::make_shared<BuffParam>(eBuffType::PowerActualPlus, params, 0, nullptr, CharacterStatus::Type::None);
    b->SetPriority(priority);
    return b;
  };
  auto a = make(5, 10);
  auto b = make(1, 20);
  auto c = make(5, 20);
  obj->AddBuff(a);
  obj->AddBuff(b);
  obj->AddBuff(c);
  obj->AddBuff(nullptr);
  // Lowest priority first: b has 1, then a and c with 5 in the order they were added. The null
  // buff leaves no entry.
  EXPECT_EQ(obj->BuffList(), (std::vector<std::shared_ptr<BuffBase>>{b, a, c}));
  obj->RemoveBuff(a);
  // Removing a buff that is no longer in the list does nothing.
  obj->RemoveBuff(a);
  EXPECT_EQ(obj->BuffList(), (std::vector<std::shared_ptr<BuffBase>>{b, c}));
  // The sub-parameter values 3, 4 and 5 do not decide which buff is strongest. The buffs' own
  // values do: a has 10, b and c have 20, so b wins although c carries the larger sub-parameter.
  obj->AddStatusBuffSubParam({eBuffType::EnchantBan, 3, nullptr, a.get()});
  obj->AddStatusBuffSubParam({eBuffType::EnchantBan, 4, nullptr, b.get()});
  obj->AddStatusBuffSubParam({eBuffType::EnchantBan, 5, nullptr, c.get()});
  obj->AddStatusBuffSubParam({eBuffType::AwakeAttrAbility, 6, nullptr, c.get()});
  EXPECT_EQ(obj->GetMaxValueBuffBySubParam(eBuffType::EnchantBan), b);  // b and c tie; b came first
  // A type for which no sub-parameter was added gives null, so callers have to check the result.
  EXPECT_EQ(obj->GetMaxValueBuffBySubParam(static_cast<eBuffType>(599)), nullptr);
  EXPECT_TRUE(obj->IsCorrectStatusBuffSubParam(eBuffType::AwakeAttrAbility, 6));
  // Type and value must match in the same entry. The value 5 was added, but for EnchantBan.
  EXPECT_FALSE(obj->IsCorrectStatusBuffSubParam(eBuffType::AwakeAttrAbility, 5));
  obj->ClearParamBuff();
  EXPECT_TRUE(obj->StatusSubParams().empty());
}

TEST_F(BattleObjectTalentSourcesTest, BuffListOrdersByPriorityKeepingTheOrderOfEqualOnes) {
  struct Case {
    std::vector<int> priorities;     // in the order added
    // For priorities 2, 2, 1, 1, 0 the order is 4, 2, 3, 0, 1: the 0 at place 4 comes first, then
    // the 1s at places 2 and 3, then the 2s at places 0 and 1.
    std::vector<std::size_t> order;  // the places in that order, as read
  };
  const Case cases[] = {
      {{3, 1, 2}, {1, 2, 0}},
      {{2, 2, 1, 1, 0}, {4, 2, 3, 0, 1}},
      {{0, 0, 0}, {0, 1, 2}},
      {{5, 4, 3, 2, 1}, {4, 3, 2, 1, 0}},
      {{1, 3, 1, 3, 2}, {0, 2, 4, 1, 3}},
      {{-1, 2, -1, 0}, {0, 2, 3, 1}},
  };
  for (const Case& c : cases) {
    auto obj = MakeObject();
    std::vector<std::shared_ptr<BuffBase>> added;
    for (int priority : c.priorities) {
      added.push_back(std::make_shared<BuffParam>(eBuffType::PowerActualPlus, BuffParamData::Params{}, 0, nullptr,
                                                  CharacterStatus::Type::None));
      added.back()->SetPriority(priority);
      obj->AddBuff(added.back());
    }
    std::vector<std::shared_ptr<BuffBase>> expected;
    for (std::size_t at : c.order) expected.push_back(added[at]);
    EXPECT_EQ(obj->BuffList(), expected) << "case of " << c.priorities.size() << " starting " << c.priorities[0];
    // One added to the sorted list goes behind every buff of its priority.
    auto later = std::make_shared<BuffParam>(eBuffType::PowerActualPlus, BuffParamData::Params{}, 0, nullptr,
                                             CharacterStatus::Type::None);
    // Takes the priority of the case's first buff, so the list is certain to have an equal one
    // ahead of it. In the case 1, 3, 1, 3, 2 it goes behind the two 1s and in front of the 2.
    later->SetPriority(c.priorities[0]);
    obj->AddBuff(later);
    const auto& list = obj->BuffList();
    ASSERT_EQ(list.size(), expected.size() + 1);
    const auto it = std::find(list.begin(), list.end(), later);
    ASSERT_NE(it, list.end());
    // An equal buff added earlier must stand in front, so the newcomer can never be first.
    // Asserting it here also makes the std::prev below valid.
    ASSERT_NE(it, list.begin());
    if (std::next(it) != list.end()) {
      // Strictly greater, because an equal priority here would mean the newcomer went in ahead of
      // an older buff. The check is skipped when the newcomer has the highest priority and ends
      // the list.
      EXPECT_GT((*std::next(it))->Priority(), later->Priority());
    }
    EXPECT_LE((*std::prev(it))->Priority(), later->Priority());
  }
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
  // The address of the local serves as the key the parameter is stored under, so it has to stay
  // the same for as long as the buff is meant to be the same one.
  c->GetBuffParamData().SetParamBuff(&key, {BuffParamData::BuffTarget::Power, BuffParamData::BuffType::Actual, true}, params,
                                     nullptr, nullptr);
  c->UpdateParamBuff();
  // The base power is 200 and the buff adds 50. In temp mode the update leaves the stat at 200,
  // while a calculation over the parameter data already gives 250.
  EXPECT_EQ(c->Power(), 200);
  EXPECT_EQ(c->GetBuffParamData().CalcParamNum(200, BuffParamData::BuffTarget::Power), 250);
  c->SetBuffTempMode(false);
  // The parameter was not cleared in between, so the first update after leaving temp mode applies
  // the stored 50 to the stat.
  c->UpdateParamBuff();
  EXPECT_EQ(c->Power(), 250);
}

TEST_F(BattleObjectTalentSourcesTest, BuffEffectsCollectedWithoutTheDrawModeShowOnceItIsBack) {
  chara_test::CharacterWorld world;
  ASSERT_TRUE(world.loaded);
  auto effects = std::make_shared<cEffectDataTable>();
  cEffectData row;
  row.id = 70;
  row.effectId = 70;
  row.effect = "buff_fx";
  effects->table = {row};
  // The table must hold the row with id 70 before the buff is processed, since the parameter names
  // its effect by that id alone.
  GameDataFactory::Instance()->EffectInfoTable = effects;
  auto c = world.Make();
  BuffParamData::Params params;
  params.Param = 10;
  params.EffectId = 70;
  int key = 0;
  // One full buff update: clear, set the same parameter under the same key, apply. The repeated
  // key is what lets a later pass recognise the buff as already known.
  const auto pass = [&] {
    c->ClearParamBuff();
    c->GetBuffParamData().SetParamBuff(&key, {BuffParamData::BuffTarget::Power, BuffParamData::BuffType::Actual, true},
                                       params, nullptr, nullptr);
    c->UpdateParamBuff();
  };
  auto particles = engine::GameObject::Create("Particles")->AddComponent<ParticleResourceLoader>();
  // Counts the objects under the effect canvas, so an effect that was collected but not shown does
  // not count.
  const auto played = [&] { return particles->GetEffectCanvas()->childCount(); };
  c->SetBuffDrawMode(false);
  pass();
  EXPECT_EQ(played(), 0);
  // Draw mode affects the visual effect alone: the power is already 200 plus 10.
  EXPECT_EQ(c->Power(), 210);
  // The same buff again adds no new effect; the one collected before shows now, once.
  c->SetBuffDrawMode(true);
  pass();
  ASSERT_EQ(played(), 1);
  // The object shown for this row goes by this name and not by the effect text in the row.
  EXPECT_EQ(particles->GetEffectCanvas()->GetChild(0)->gameObject()->name(), "MissingEffectObject");
  // A further pass with draw mode on must not play the effect again, so the count stays at 1 for
  // as long as the same buff is renewed.
  pass();
  EXPECT_EQ(played(), 1);
}

}  // namespace
