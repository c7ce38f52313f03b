/*
 * Tests the battle-wide state through the shared GameSystem instance: life and stars, counters,
 * suspension, late actions, possession talents and clearing. The fixture sets up a world, then
 * fetches the instance and holds it for the length of the test. The talent tests add talents that
 * note their runs to a loaded ability, then compare the notes in order.
 */
#include "battle/core/system/GameSystem.h"
#include "battle/stage/map/manager/MapManager.h"

#include <gtest/gtest.h>

#include "account/battle/PlayerData.h"
#include "account/units/UnitTablesTestSupport.h"
#include "battle/core/system/GameSceneSubjects.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/talents/abilities/Ability.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

namespace {

using TT = TalentDefine::TriggerTiming;
using AT = TalentDefine::ActivateTiming;

class GameSystemTest : public ::testing::Test {
 protected:
  // Declared first, so it stands before the instance is fetched and, as members are destroyed in
  // reverse order, outlasts the reference below.
  engine::testing::World world;
  std::shared_ptr<GameSystem> gs = GameSystem::Instance();
};

TEST_F(GameSystemTest, CoreLifeIsNeverNegativeHasNoCeilingAndTellsListenersAfterwards) {
  gs->SetMaxCoreLife(-5);
  EXPECT_EQ(gs->CoreLife(), 0);
  gs->SetCoreLife(10);
  std::vector<std::string> seen;
  gs->SetHealFunction([&] { seen.push_back("heal " + std::to_string(gs->CoreLife())); });
  gs->SetHealFunction([&] { seen.push_back("heal2"); });
  gs->SetDamageFunction([&] { seen.push_back("damage " + std::to_string(gs->CoreLife())); });

  gs->HealCoreLife(3);
  EXPECT_EQ(gs->CoreLife(), 13);
  // 13 of 10 is 130 percent: life above the maximum still gives 3 stars.
  gs->Evaluate(10);
  EXPECT_EQ(gs->GetEvaluation(), 3);
  gs->DamageCoreLife(100);
  EXPECT_EQ(gs->CoreLife(), 0);
  // A negative heal stops at 0 and still tells the heal listeners, hence the final heal 0 and
  // heal2 below.
  gs->HealCoreLife(-4);
  EXPECT_EQ(gs->CoreLife(), 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"heal 13", "heal2", "damage 0", "heal 0", "heal2"}));
  // The sum would overflow an int; it is formed in 64 bits and clamped back to INT32_MAX.
  gs->SetCoreLife(INT32_MAX);
  gs->HealCoreLife(INT32_MAX);
  EXPECT_EQ(gs->CoreLife(), INT32_MAX);
}

TEST_F(GameSystemTest, EvaluationByCoreLifeShare) {
  struct Case {
    int life, max, stars;
  };
  // 5 of 10 is exactly 50 percent and loses one star, 4 of 10 loses two, and a maximum of 0 gives
  // 1 star without dividing.
  for (const Case c : {Case{10, 10, 3}, Case{5, 10, 2}, Case{4, 10, 1}, Case{0, 10, 1}, Case{3, 0, 1}, Case{9, 10, 2}}) {
    gs->SetCoreLife(c.life);
    gs->Evaluate(c.max);
    EXPECT_EQ(gs->GetEvaluation(), c.stars) << c.life << "/" << c.max;
  }
  EXPECT_FALSE(gs->IsMaxEvaluation());
  gs->SetMaxEvaluation();
  EXPECT_TRUE(gs->IsMaxEvaluation());
}

TEST_F(GameSystemTest, GameTimeCountersAndCache) {
  gs->SetUndercardGameTime();
  EXPECT_EQ(gs->GameTime(), -1);
  gs->ResetGameTime();
  gs->CountupGameTime(2);
  EXPECT_EQ(gs->GameTime(), 2);
  // Unlike core life, the sortie count has no floor: 3 - 5 is -2, and adding 1 gives -1.
  gs->SetSortieCount(3);
  gs->MinusSortieCount(5);
  EXPECT_EQ(gs->SortieCount(), -2);
  gs->PlusSortieCount(1);
  EXPECT_EQ(gs->SortieCount(), -1);
  gs->AddKillCount();
  gs->AddTargetKillCount();
  gs->AddTargetKillCount();
  EXPECT_EQ(gs->KillCount(), 1);
  EXPECT_EQ(gs->TargetKillCount(), 2);
  EXPECT_EQ(gs->Gold(), 0);

  std::string error;
  auto a = engine::Template::ParseText("a", "p", R"({"name": "a"})", &error);
  auto b = engine::Template::ParseText("b", "p", R"({"name": "b"})", &error);
  EXPECT_EQ(gs->GetCacheObject("p"), nullptr);
  gs->SetCacheObject("p", a);
  // The same path again replaces the first template.
  gs->SetCacheObject("p", b);
  EXPECT_EQ(gs->GetCacheObject("p"), b);
}

TEST_F(GameSystemTest, SuspendSavesTheScaleOnceAndResumeRestoresIt) {
  engine::Time::SetTimeScale(2.f);
  gs->Suspend();
  EXPECT_TRUE(gs->IsSuspended());
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  engine::Time::SetTimeScale(0.3f);  // something sets a scale meanwhile
  // Already suspended, so the 0.3 is not saved and the resume brings back 2. Plain suspensions do
  // not nest: one Resume ends both.
  gs->Suspend();
  gs->Resume();
  EXPECT_FALSE(gs->IsSuspended());
  EXPECT_EQ(engine::Time::timeScale(), 2.f);
  gs->Resume();  // not suspended: nothing
  EXPECT_EQ(engine::Time::timeScale(), 2.f);
}

TEST_F(GameSystemTest, CountedSuspensionsNeedAsManyDecrements) {
  engine::Time::SetTimeScale(1.f);
  gs->IncrementSuspend();
  // The second hold only raises the count to 2; the scale was saved by the first.
  gs->IncrementSuspend();
  gs->DecrementSuspend();
  EXPECT_TRUE(gs->IsSuspended());
  gs->DecrementSuspend();
  EXPECT_FALSE(gs->IsSuspended());
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  gs->DecrementSuspend();  // at 0: nothing
  EXPECT_EQ(gs->SuspendCount(), 0);
}

TEST_F(GameSystemTest, CountedAndPlainSuspensionsDoNotEndEachOther) {
  // A scale other than 1, so the value restored must be the saved one.
  engine::Time::SetTimeScale(3.f);
  // A tutorial message holds the battle; a help page opens and closes over it.
  gs->IncrementSuspend();
  gs->Suspend();
  // The count is still 1, so this only drops the plain hold.
  gs->Resume();
  EXPECT_TRUE(gs->IsSuspended());
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  gs->DecrementSuspend();
  EXPECT_FALSE(gs->IsSuspended());
  EXPECT_EQ(engine::Time::timeScale(), 3.f);

  // The message ends while the pause menu is open: the battle stays held until the menu closes.
  gs->IncrementSuspend();
  gs->Suspend();
  // The count reaches 0 here, but the plain hold is left for Resume to end.
  gs->DecrementSuspend();
  EXPECT_TRUE(gs->IsSuspended());
  gs->Resume();
  EXPECT_FALSE(gs->IsSuspended());
  EXPECT_EQ(engine::Time::timeScale(), 3.f);
}

TEST_F(GameSystemTest, LateActionsRunInOrderSkippingNoneAndIncludingOnesAddedMeanwhile) {
  std::vector<int> ran;
  gs->AddLateAction([&] { ran.push_back(1); });
  // An empty function is stored but passed over in the run; calling it would throw.
  gs->AddLateAction(nullptr);
  gs->AddLateAction([&] {
    ran.push_back(2);
    // The run compares its index with the current size at each step, so this fourth entry is still
    // reached.
    gs->AddLateAction([&] { ran.push_back(3); });
  });
  gs->ExecuteLateAction();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  // Running the actions does not empty the list; that takes this call.
  gs->ClearLateAction();
  EXPECT_EQ(gs->LateActionCount(), 0);
}

// Loads the unit tables and makes one player from card 101, so that loading possession talents
// yields one ability to which the tests can add their own.
class PossessionTalentTest : public GameSystemTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tables.Load());
    auto base = *GameDataFactory::Instance()->GetPlayerUnitCard(101);  // owns possession ability 900
    auto card = std::make_shared<const cUnitCard>(base);
    using DI = CharacterType::DrawIllust;
    players.push_back(std::make_shared<PlayerData>(card, std::nullopt, 0, 0, 1, 0, 0, 0, nullptr, nullptr, nullptr,
                                                   DI::Normal, DI::Normal, DI::Normal, nullptr, std::nullopt, false, false,
                                                   false));
  }
  account_test::UnitTablesWorld tables;
  std::vector<std::shared_ptr<PlayerData>> players;
};

// A talent of that trigger whose action notes each run under that name, with whether it saw the option.
std::shared_ptr<Talent> NotingTalent(TT trigger, AT timing, std::vector<std::string>* runs, const std::string& name,
                                     const TalentOption* option) {
  // The pointers are compared, not the contents, so +option means the very object the test named.
  // The action writes through runs, which must outlive it.
  auto action = std::make_shared<talents_test::CallbackAction>(
      [=](BattleObject*, BattleObject*, TalentOption* o) { runs->push_back(o == option ? name + "+option" : name); },
      timing);
  return talents_test::RecordingTalent(talents_test::RecordingData(action, trigger, TalentDefine::RangeType::All));
}

TEST_F(PossessionTalentTest, PassiveTalentsStayInOneExecutorOthersGetAFreshOneEachCall) {
  gs->LoadPossessionPlayerTalent(players);
  ASSERT_EQ(gs->PossessionAbilityList().size(), 1u);
  std::vector<std::string> runs;
  TalentOption option;
  Ability& ability = *gs->PossessionAbilityList()[0];
  ability.AddTalent(NotingTalent(TT::Passive, AT::Instant, &runs, "passive", &option));
  ability.AddTalent(NotingTalent(TT::Summon, AT::Instant, &runs, "summon", &option));

  // The passive talent is taken up once and runs once; offering it again keeps it.
  gs->ExecuteInstantTalent(TT::Passive, nullptr, nullptr, &option, AT::None);
  // Offered again without the option: a second run would be noted as plain passive, which the
  // expected list lacks.
  gs->ExecuteInstantTalent(TT::Passive, nullptr, nullptr, nullptr, AT::None);
  EXPECT_EQ(gs->PassiveExecutor().Count(), 1);

  // Another timing: a fresh executor each call, registered without the option (an instant talent
  // runs there), then run at the activate timing with it.
  gs->ExecuteInstantTalent(TT::Summon, nullptr, nullptr, &option, AT::Instant);
  gs->ExecuteInstantTalent(TT::Summon, nullptr, nullptr, &option, AT::Instant);
  EXPECT_EQ(gs->PassiveExecutor().Count(), 1);
  // One passive run, then a pair for each of the two Summon calls.
  const std::vector<std::string> expected{"passive+option", "summon", "summon+option", "summon", "summon+option"};
  EXPECT_EQ(runs, expected);
}

TEST_F(PossessionTalentTest, ClearEmptiesEverythingAndTheNextBattleStartsFresh) {
  gs->LoadPossessionPlayerTalent(players);
  std::vector<std::string> runs;
  gs->PossessionAbilityList()[0]->AddTalent(NotingTalent(TT::Passive, AT::Instant, &runs, "passive", nullptr));
  gs->ExecuteInstantTalent(TT::Passive, nullptr, nullptr, nullptr, AT::None);
  gs->SetQuestId(7);
  gs->SetCoreLife(4);
  gs->AddDropItem(2);
  gs->AddLateAction([] {});
  gs->AddMainPhaseEvent({eSimultaneousPattern::Single, nullptr});
  gs->SetMapManager(std::make_shared<MapManager>());
  engine::Ref<engine::GameObject> counterObject = engine::GameObject::Create("TimeLimit");
  gs->SetGameTimeLimitCounter(std::make_shared<GameTimeLimitCounter>(counterObject));
  int healed = 0;
  gs->SetHealFunction([&] { ++healed; });
  // Weak, so it can show that nothing else keeps the old system alive once the fixture lets go.
  std::weak_ptr<GameSystem> old = gs;
  TalentExecutor* oldExecutor = &gs->PassiveExecutor();

  // Empties the system and gives up the shared instance, while gs keeps this object alive for the
  // checks below.
  gs->Clear();
  EXPECT_EQ(gs->DropItemList().size(), 0u);
  EXPECT_FALSE(gs->HasMainPhaseEvent());
  EXPECT_EQ(gs->LateActionCount(), 0);
  EXPECT_EQ(gs->MapManager(), nullptr);
  EXPECT_EQ(gs->PossessionAbilityList().size(), 0u);
  EXPECT_EQ(oldExecutor->Count(), 0);
  // The life still changes on the cleared object, but its listeners are gone, so healed stays 0.
  gs->HealCoreLife(1);
  EXPECT_EQ(healed, 0);
  // Clearing also deleted the time limit counter; its object is checked after one step of the
  // world.
  world.Step();
  EXPECT_EQ(counterObject, nullptr);
  gs.reset();
  EXPECT_TRUE(old.expired());

  // ActClear leaves the quest id and core life as they were; the zeros come from a new object.
  const auto fresh = GameSystem::Instance();
  EXPECT_EQ(fresh->QuestID(), 0);
  EXPECT_EQ(fresh->CoreLife(), 0);
}

TEST_F(GameSystemTest, CloseNotificationReachesItsListeners) {
  int closed = 0;
  GameSceneSubjects::OnClose().Add([&] { ++closed; });
  GameSceneSubjects::OnClose().Invoke();
  EXPECT_EQ(closed, 1);
}

}  // namespace

namespace {

TEST(GameSystemClearTest, ClearingTheBattleUndoesWhatThePassiveTalentsDid) {
  engine::testing::World world;
  auto action = std::make_shared<talents_test::RecordingAction>();
  auto data = talents_test::RecordingData(action, TalentDefine::TriggerTiming::Passive);
  std::shared_ptr<GameSystem> gs = GameSystem::Instance();
  // Added to the passive executor directly, so no card or ability is needed.
  ASSERT_TRUE(gs->PassiveExecutor().Add(data));
  gs->PassiveExecutor().Action(TalentDefine::ActivateTiming::Instant, nullptr, nullptr, nullptr);
  ASSERT_EQ(action->runs, 1);
  // One run must give exactly one undo, which shows that talents are undone before they are
  // dropped.
  gs->Clear();
  EXPECT_EQ(action->undos, 1);
  EXPECT_EQ(gs->PassiveExecutor().Count(), 0);
}

}  // namespace
