/*
 * Checks the action base through a recording subclass that counts its runs, undos and late calls.
 * The cases follow an action's life: setup and its derived values, the gates of Execute, parameter
 * access, the random draw, undo, target search, queued work and group lookup. Exact lists and
 * saved random states are compared, so candidate order and the number of draws are part of what is
 * fixed here. Shared managers and the random generator are global state, which is why tests seed,
 * clear or tear down what they use.
 */
#include "battle/talents/actions/TalentAction.h"

#include <gtest/gtest.h>

#include "battle/core/random/GameRandom.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/grid/GridTestSupport.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/units/enemies/EnemyManager.h"
#include "engine/testing/World.h"

namespace {

using TalentDefine::ActivateTiming;
using TalentDefine::RangeType;
using TalentDefine::TriggerTiming;
using talents_test::Condition;
using talents_test::RecordingAction;
using talents_test::Row;
using K = eTalentCondType;

// The defaults give two parameter sets, {10, 20} and {30}, and no condition. Tests that read type
// 1128, the rate 0.5 or the Map and Concurrent values depend on the constants below.
void SetUpAction(TalentAction& action, TriggerTiming trigger, RangeType range = RangeType::Owner,
                 std::shared_ptr<InvokingCondition> condition = nullptr, int priority = 0,
                 cAbilityTalent::ParamSets params = talents_test::Params({{10, 20}, {30}})) {
  action.Setup(1128, std::move(params), std::move(condition), trigger, BuffParamData::BuffTiming::Map, range,
               eSimultaneousPattern::Concurrent, 0.5f, priority);
}

// Gives Passive and Manual two different replacements, so a test can tell which hook Setup used.
class EarlyPassiveAction : public RecordingAction {
 public:
  TalentDefine::TriggerTiming PassiveTriggerTiming() const override { return TalentDefine::TriggerTiming::EarlyPassive; }
  TalentDefine::TriggerTiming ManualTriggerTiming() const override { return TalentDefine::TriggerTiming::Touch; }
  bool IsIgnoreAbility() const override { return true; }
};

// The world is a member, so each test gets one of its own: gtest builds a new fixture object per
// test.
class TalentActionTest : public ::testing::Test {
 protected:
  // Builds a unit that is not added to a manager here, enough for condition checks and for
  // candidates passed in by hand. With attack range 0 as default, a test that needs reach has to
  // ask for it.
  engine::Ref<battle_test::TestBattleObject> Unit(eBattleObjectType type, float x, int attackRange = 0) {
    auto unit = battle_test::MakeObject(type);
    unit->GetRangeData()->SetRange(attackRange);
    unit->SetPosition({x, 0.f, 0.f}, false);
    return unit;
  }
  // An enemy of the enemy family at x, from a bare enemy row.
  static engine::Ref<Enemy> Foe(bool boss, float x) {
    auto data = std::make_shared<EnemyData>(std::make_shared<cEnemyData>(), 100);
    // Foes go through the enemy manager because the boss search takes its candidates from there.
    auto enemy = EnemyManager::Instance()->AddBattleObject(std::make_shared<CreateElementEnemyData>(
        data, std::vector<cMapPointData1>{}, false, 0, 0, boss, 0, 0.f, 0, false, "", false, false,
        CreateElementEnemyData::InvalidSlaveMasterAppIndex, std::vector<int>{}));
    enemy->SetPosition({x, 0.f, 0.f}, false);
    return enemy;
  }
  // Grid candidates outlive a single test, so they are cleared here or the next target list would
  // contain them.
  void TearDown() override { grid_test::ClearCandidates(); }
  engine::testing::World world;
};

TEST_F(TalentActionTest, TooFewParametersLeaveTheActionUnset) {
  // Three sets are required and the helper supplies two, so Setup returns before it stores
  // anything and the getters still show their defaults.
  auto action = std::make_shared<RecordingAction>(3);
  SetUpAction(*action, TriggerTiming::Passive);
  EXPECT_FALSE(action->IsSetUp());
  EXPECT_EQ(action->TalentType(), 0);
  EXPECT_EQ(action->TriggerTiming(), TriggerTiming::None);
  EXPECT_EQ(action->ActivateTiming(), ActivateTiming::None);
  EXPECT_EQ(action->ActivateCondition(), nullptr);
  // Null pointers are fine here, as the set-up gate stops the call before they are used.
  EXPECT_FALSE(action->Execute(nullptr, nullptr, nullptr, nullptr));
  EXPECT_FALSE(action->CheckActivateCondition(nullptr, nullptr));
  EXPECT_EQ(action->runs, 0);
}

TEST_F(TalentActionTest, SetupFixesTypeParametersAndTimings) {
  // Two sets required and two given: the exact count is enough.
  auto action = std::make_shared<RecordingAction>(2);
  SetUpAction(*action, TriggerTiming::Manual);
  EXPECT_TRUE(action->IsSetUp());
  EXPECT_EQ(action->TalentType(), 1128);
  // The base answers Passive for a Manual trigger, and the activate timing is derived from that
  // answer.
  EXPECT_EQ(action->TriggerTiming(), TriggerTiming::Passive);
  EXPECT_EQ(action->ActivateTiming(), ActivateTiming::Instant);
  EXPECT_EQ(action->GetBuffTiming(), BuffParamData::BuffTiming::Map);
  EXPECT_EQ(action->GetMainPhaseFunctionSimultaneousPattern(), eSimultaneousPattern::Concurrent);
  EXPECT_FLOAT_EQ(action->ParamRate(), 0.5f);
  ASSERT_NE(action->ActivateCondition(), nullptr);
  EXPECT_FALSE(action->ActivateCondition()->IsIgnoreAbility());

  auto early = std::make_shared<EarlyPassiveAction>();
  SetUpAction(*early, TriggerTiming::Passive);
  EXPECT_EQ(early->TriggerTiming(), TriggerTiming::EarlyPassive);
  EXPECT_TRUE(early->ActivateCondition()->IsIgnoreAbility());
  // The same object is set up again, so this also shows that a second Setup replaces the earlier
  // timing.
  SetUpAction(*early, TriggerTiming::Manual);
  EXPECT_EQ(early->TriggerTiming(), TriggerTiming::Touch);
  // Critical is no placeholder, so neither hook is used and the timing reaches GetActivateTiming
  // unchanged.
  SetUpAction(*early, TriggerTiming::Critical);
  EXPECT_EQ(early->ActivateTiming(), ActivateTiming::None);
}

TEST_F(TalentActionTest, RangeTypeFixesRangeTargetAndAddsItsConditionRow) {
  struct Case {
    RangeType type;
    TalentDefine::Range range;
    TalentDefine::Target target;
    K row;
  };
  using R = TalentDefine::Range;
  using T = TalentDefine::Target;
  // One row per range type: the expected range, the expected target and the condition row Setup
  // must add, with None where it adds nothing.
  const Case cases[] = {
      {RangeType::None, R::Single, T::None, K::None},
      {RangeType::Owner, R::Single, T::Owner, K::None},
      {RangeType::FriendInRange, R::Multi, T::Owner, K::IsPlayerUnit},
      {RangeType::FriendAll, R::All, T::Owner, K::IsPlayerUnit},
      {RangeType::Guest, R::Single, T::Guest, K::None},
      {RangeType::EnemyInRange, R::Multi, T::Owner, K::IsEnemyUnit},
      {RangeType::EnemyAll, R::All, T::Owner, K::IsEnemyUnit},
      {RangeType::OwnerToken, R::All, T::Owner, K::IsOwnerToken},
      {RangeType::TokenInRange, R::Multi, T::Owner, K::IsToken},
      {RangeType::TokenAll, R::All, T::Owner, K::IsToken},
      {RangeType::Facility, R::Single, T::None, K::None},
      {RangeType::SamePoint, R::Single, T::None, K::None},
      {RangeType::All, R::All, T::Owner, K::None},
      {RangeType::InRange, R::Multi, T::Owner, K::None},
      {RangeType::BossInRange, R::Multi, T::Owner, K::IsBoss},
      {RangeType::SpecialRange, R::Multi, T::Owner, K::None},
      {RangeType::Max, R::Single, T::None, K::None},
  };
  for (const Case& c : cases) {
    auto action = std::make_shared<RecordingAction>();
    // Starting with one row of its own shows that the range's row is appended and does not replace
    // what was there.
    SetUpAction(*action, TriggerTiming::Passive, c.type, Condition({Row(K::HpRate, {50})}));
    EXPECT_EQ(action->GetRange(), c.range) << static_cast<int>(c.type);
    EXPECT_EQ(action->GetTarget(), c.target) << static_cast<int>(c.type);
    const auto& rows = action->ActivateCondition()->Rows();
    // One row when the range adds nothing, otherwise two with the added row last.
    ASSERT_EQ(rows.size(), c.row == K::None ? 1u : 2u) << static_cast<int>(c.type);
    if (c.row != K::None) {
      EXPECT_EQ(rows[1].type, static_cast<int>(c.row));
      EXPECT_EQ(rows[1].num, std::vector<int>{1});
      EXPECT_TRUE(rows[1].option.empty());
    }
  }
}

TEST_F(TalentActionTest, ClassActionTriggersRaiseThePriorityToOne) {
  struct Case {
    TriggerTiming trigger;
    int given;
    int expected;
  };
  // Covers both sides of the floor: a class-action trigger lifts 0 and -4 to 1 and leaves 3 alone,
  // while Attack lifts -2 to 0 and leaves 2.
  for (const Case& c : {Case{TriggerTiming::ClassActionStart, 0, 1}, Case{TriggerTiming::ClassActionStart, 3, 3},
                        Case{TriggerTiming::ClassActionFinish, -4, 1}, Case{TriggerTiming::Attack, -2, 0},
                        Case{TriggerTiming::Attack, 2, 2}}) {
    auto action = std::make_shared<RecordingAction>();
    SetUpAction(*action, c.trigger, RangeType::Owner, nullptr, c.given);
    EXPECT_EQ(action->Priority(), c.expected) << static_cast<int>(c.trigger) << " " << c.given;
  }
  auto classAction = std::make_shared<RecordingAction>();
  SetUpAction(*classAction, TriggerTiming::Attack, RangeType::Owner, Condition({Row(K::ClassActionTalent, {2})}));
  // The condition's share stays out of the stored priority, which remains 0, and shows up in
  // GetTalentPriority as max(0, 1) = 1.
  EXPECT_EQ(classAction->Priority(), 0);
  EXPECT_EQ(classAction->GetTalentPriority(), 1);
}

TEST_F(TalentActionTest, ExecuteTestsTheGuestUnlessTheConditionAsksForTheOwner) {
  auto player = Unit(eBattleObjectType::Player, 0.f);
  auto enemy = Unit(eBattleObjectType::Enemy, 1.f);
  auto onGuest = std::make_shared<RecordingAction>();
  // The row asks for a player unit and is tested on the guest, so the enemy guest fails and the
  // swapped call passes.
  SetUpAction(*onGuest, TriggerTiming::Passive, RangeType::Owner, Condition({Row(K::IsPlayerUnit, {1})}));
  EXPECT_FALSE(onGuest->Execute(player.get(), enemy.get(), nullptr, nullptr));
  EXPECT_TRUE(onGuest->Execute(enemy.get(), player.get(), nullptr, nullptr));
  EXPECT_EQ(onGuest->runs, 1);
  EXPECT_EQ(onGuest->lastOwner, enemy.get());

  auto onOwner = std::make_shared<RecordingAction>();
  // The IsOwner row moves the test to the owner. The player unit row now passes with the player as
  // owner and fails with the enemy as owner, the reverse of the case above.
  SetUpAction(*onOwner, TriggerTiming::Passive, RangeType::Owner,
              Condition({Row(K::IsOwner, {1}), Row(K::IsPlayerUnit, {1})}));
  // The condition has to know its owner before the IsOwner row can be tested, and this works only
  // after Setup has made the condition.
  onOwner->SetOwnerData(player.get());
  EXPECT_TRUE(onOwner->Execute(player.get(), enemy.get(), nullptr, nullptr));
  EXPECT_FALSE(onOwner->Execute(enemy.get(), player.get(), nullptr, nullptr));

  // An action that does not test its condition runs on anyone.
  auto unchecked = std::make_shared<RecordingAction>(0, false);
  SetUpAction(*unchecked, TriggerTiming::Passive, RangeType::Owner, Condition({Row(K::IsPlayerUnit, {1})}));
  EXPECT_TRUE(unchecked->Execute(player.get(), enemy.get(), nullptr, nullptr));
}

TEST_F(TalentActionTest, ExecuteStopsAtTheActivationLimit) {
  auto action = std::make_shared<RecordingAction>();
  // The limit is 2, and the total limit of 0 does not hold back the first run.
  auto data = talents_test::RecordingData(action, TriggerTiming::Passive, RangeType::Owner,
                                          Condition({Row(K::Limit, {2}), Row(K::TotalLimit, {0})}));
  const TalentData& record = *data;
  EXPECT_TRUE(action->Execute(nullptr, nullptr, nullptr, &record));
  // The count is set by hand because Execute does not raise it. At 0 the action runs; at 2 it has
  // reached the limit and is refused, so the run counter stays at 1.
  data->ActivateCount = 2;
  EXPECT_FALSE(action->Execute(nullptr, nullptr, nullptr, &record));
  EXPECT_EQ(action->runs, 1);
}

TEST_F(TalentActionTest, ParametersReadZeroAndIgnoreWritesOutOfRange) {
  auto action = std::make_shared<RecordingAction>();
  SetUpAction(*action, TriggerTiming::Passive);
  EXPECT_EQ(action->GetParam(0), 10);
  EXPECT_EQ(action->GetParam(0, 1), 20);
  EXPECT_EQ(action->GetParam(1), 30);
  // Covers an index past the end and a negative one for both the set and the value. Each is read
  // and then written, and neither may have an effect.
  for (auto [i, j] : {std::pair{0, 2}, std::pair{2, 0}, std::pair{-1, 0}, std::pair{0, -1}, std::pair{1, 1}}) {
    EXPECT_EQ(action->GetParam(i, j), 0) << i << "," << j;
    action->ChangeParam(i, j, 99);
  }
  // A second look after the writes: the ignored write to (1, 1) must not have lengthened the set
  // {30}.
  EXPECT_EQ(action->GetParam(1, 1), 0);
  // The short form writes value 0 of set 1, turning 30 into 7.
  action->ChangeParam(1, 7);
  action->ChangeParam(0, 1, 8);
  EXPECT_EQ(action->GetParam(1), 7);
  EXPECT_EQ(action->GetParam(0, 1), 8);
  // Two sets exist, so index 1 is valid and index 2 is not.
  EXPECT_TRUE(action->IsParamLengthOver(1));
  EXPECT_FALSE(action->IsParamLengthOver(2));
  EXPECT_TRUE(action->IsParamSubLengthOver(0, 1));
  EXPECT_FALSE(action->IsParamSubLengthOver(0, 2));
  EXPECT_FALSE(action->IsParamSubLengthOver(5, 0));
  EXPECT_EQ(action->GetParamText(0), "");
  EXPECT_EQ(action->GetParamText(0, 3), "");

  // No sets at all still counts as set up when none are required, and reads fall back to 0.
  auto bare = std::make_shared<RecordingAction>();
  SetUpAction(*bare, TriggerTiming::Passive, RangeType::Owner, nullptr, 0, talents_test::Params({}));
  EXPECT_TRUE(bare->IsSetUp());
  EXPECT_EQ(bare->GetParam(0), 0);
  EXPECT_FALSE(bare->IsParamLengthOver(0));
}

TEST_F(TalentActionTest, ActivationChanceUsesOneBattleDraw) {
  constexpr int32_t kSeed = 1234;
  GameRandom::Init(kSeed);
  // Learns the first draw of this seed, so the cases can sit exactly on its edge: a rate equal to
  // the draw fails and one more passes.
  const int draw = GameRandom::Range(0, 100);
  const auto afterOneDraw = GameRandom::GetState();
  // No Setup is needed, as the trial flag starts out false and the roll uses nothing else.
  auto action = std::make_shared<RecordingAction>();
  struct Case {
    int rate;
    bool passes;
  };
  for (const Case& c :
       {Case{100, true}, Case{250, true}, Case{0, false}, Case{-3, false}, Case{draw, false}, Case{draw + 1, true}}) {
    GameRandom::Init(kSeed);
    EXPECT_EQ(action->IsActivationRandomAbility(c.rate), c.passes) << c.rate;
    // Every rate must leave the generator as one draw does. Skipping the draw for 0 or 100 would
    // pass the check above but shift all later draws of a battle.
    EXPECT_TRUE(GameRandom::GetState() == afterOneDraw) << c.rate;
  }
}

TEST_F(TalentActionTest, TrialRunDrawsNothing) {
  GameRandom::Init(99);
  const auto before = GameRandom::GetState();
  auto action = std::make_shared<RecordingAction>();
  SetUpAction(*action, TriggerTiming::Passive);
  // Set after Setup, which would otherwise switch it off again.
  action->SetTempMode(true);
  // Even a rate of 1 counts as taken in a trial run, since anything above 0 does.
  EXPECT_TRUE(action->IsActivationRandomAbility(1));
  EXPECT_TRUE(action->IsActivationRandomAbility(100));
  EXPECT_FALSE(action->IsActivationRandomAbility(0));
  EXPECT_TRUE(GameRandom::GetState() == before);
  action->SetTempMode(false);
  // The same call outside the trial run moves the generator, which shows that the state comparison
  // can detect a draw.
  action->IsActivationRandomAbility(1);
  EXPECT_FALSE(GameRandom::GetState() == before);
}

TEST_F(TalentActionTest, DeactivateRunsTheUndoOnce) {
  auto action = std::make_shared<RecordingAction>();
  SetUpAction(*action, TriggerTiming::Passive);
  // With no undo stored this does nothing, so the counter still starts from 0.
  action->Deactivate();
  EXPECT_TRUE(action->Execute(nullptr, nullptr, nullptr, nullptr));
  action->Deactivate();
  // The undo was dropped by the call before, so this one must not count again.
  action->Deactivate();
  EXPECT_EQ(action->undos, 1);
}

TEST_F(TalentActionTest, TargetListsByRangeType) {
  // The layout along x: the owner at 0 with its own range of 200, friends at 1.5 and 2.5, bosses
  // at 1 and 3, two plain foes at 1.5 and a token at 1. A range of 200 reaches 1.5 but not 2.5.
  auto owner = grid_test::Unit({0.f, 0.f, 0.f}, 200, "owner");
  auto nearFriend = grid_test::Unit({1.5f, 0.f, 0.f}, 0, "nearFriend");
  auto farFriend = grid_test::Unit({2.5f, 0.f, 0.f}, 0, "farFriend");
  auto boss = Foe(true, 1.f);
  auto farBoss = Foe(true, 3.f);
  auto nearFoe = Foe(false, 1.5f);  // in range, not a boss
  auto nearEnemy = Foe(false, 1.5f);
  auto token = tokens_test::Field({1.f, 0.f, 0.f});
  // The special range of 300 reaches the boss at 3, the farthest object, so a special-range search
  // finds everything.
  owner->SetSpecialRangeData(eRangeShape::Circle, 300, 0, 0);

  const auto targets = [&](RangeType type, int range) {
    // A new action for each query keeps a circle or condition from an earlier one out of the
    // result.
    auto action = std::make_shared<RecordingAction>();
    SetUpAction(*action, TriggerTiming::Passive, type);
    return action->GetTargetBattleObjectList(owner.get(), nearEnemy.get(), range, false);
  };
  using L = std::vector<BattleObject*>;
  EXPECT_EQ(targets(RangeType::Owner, 0), L{owner.get()});
  EXPECT_EQ(targets(RangeType::Guest, 0), L{nearEnemy.get()});
  // The grid's candidates: player units, then the enemy family, then the tokens.
  const L all = {owner.get(),   nearFriend.get(), farFriend.get(), boss.get(),
                 farBoss.get(), nearFoe.get(),    nearEnemy.get(), token.get()};
  // Range 0 uses the owner's 200: the friend at 2.5 is left out, and the token passes the same
  // player unit row as the friends.
  EXPECT_EQ(targets(RangeType::FriendInRange, 0), (L{owner.get(), nearFriend.get(), token.get()}));
  // A range of -1 switches to the special range, which brings in the friend at 2.5.
  EXPECT_EQ(targets(RangeType::FriendInRange, -1), (L{owner.get(), nearFriend.get(), farFriend.get(), token.get()}));
  // A circle of 100 reaches the token at 1 but not the friend at 1.5.
  EXPECT_EQ(targets(RangeType::FriendInRange, 100), (L{owner.get(), token.get()}));
  EXPECT_EQ(targets(RangeType::EnemyInRange, 0), (L{boss.get(), nearFoe.get(), nearEnemy.get()}));
  EXPECT_EQ(targets(RangeType::InRange, 0),
            (L{owner.get(), nearFriend.get(), boss.get(), nearFoe.get(), nearEnemy.get(), token.get()}));
  EXPECT_EQ(targets(RangeType::FriendAll, 0), (L{owner.get(), nearFriend.get(), farFriend.get(), token.get()}));
  EXPECT_EQ(targets(RangeType::All, 0), all);
  // The boss at 3 lies beyond the owner's 200, and the plain foes in range fail the boss row.
  EXPECT_EQ(targets(RangeType::BossInRange, 0), L{boss.get()});
  EXPECT_EQ(targets(RangeType::TokenAll, 0), L{token.get()});
  // The token at 1 lies outside a circle of 50.
  EXPECT_EQ(targets(RangeType::TokenInRange, 50), L{});
  EXPECT_EQ(targets(RangeType::SpecialRange, 0), all);
  // These types have no candidate source in the search, so the list is empty whatever stands
  // nearby.
  for (RangeType none :
       {RangeType::None, RangeType::OwnerToken, RangeType::Facility, RangeType::FacilityAll, RangeType::SamePoint}) {
    EXPECT_TRUE(targets(none, 0).empty()) << static_cast<int>(none);
  }

  // Invincible objects (their collider off) are candidates only when asked for.
  nearFriend->IsActingInvincible = true;
  nearFriend->SetActiveCollider(false);
  auto action = std::make_shared<RecordingAction>();
  SetUpAction(*action, TriggerTiming::Passive, RangeType::FriendAll);
  // The guest may be null here, as each candidate takes the guest's place in the check.
  EXPECT_EQ(action->GetTargetBattleObjectList(owner.get(), nullptr, 0, false),
            (L{owner.get(), farFriend.get(), token.get()}));
  EXPECT_EQ(action->GetTargetBattleObjectList(owner.get(), nullptr, 0, true),
            (L{owner.get(), nearFriend.get(), farFriend.get(), token.get()}));
  // Without an owner there is nobody in range.
  SetUpAction(*action, TriggerTiming::Passive, RangeType::InRange);
  EXPECT_TRUE(action->GetTargetBattleObjectList(nullptr, nullptr, 0, false).empty());
}

TEST_F(TalentActionTest, OwnRangeFollowsTheOwnerAndTakesANewRadius) {
  auto owner = Unit(eBattleObjectType::Player, 0.f);
  auto at250 = Unit(eBattleObjectType::Player, 2.5f);
  // Candidates are passed in directly, so the grid and the activation condition play no part in
  // this test.
  const std::vector<BattleObject*> candidates{at250.get()};
  auto action = std::make_shared<RecordingAction>();
  SetUpAction(*action, TriggerTiming::Passive, RangeType::InRange);
  EXPECT_TRUE(action->GetInRangeBattleObjects(candidates, owner.get(), 200).empty());
  EXPECT_EQ(action->GetInRangeBattleObjects(candidates, owner.get(), 300).size(), 1u);
  // Going back from 300 to 200 with the same action shows that the kept circle takes a smaller
  // radius too. The unit at 2.5 drops out again.
  EXPECT_TRUE(action->GetInRangeBattleObjects(candidates, owner.get(), 200).empty());
  // The owner moves to 1, which leaves a distance of 1.5. The kept circle must follow, and 200 now
  // reaches the unit.
  owner->SetPosition({1.f, 0.f, 0.f}, false);
  EXPECT_EQ(action->GetInRangeBattleObjects(candidates, owner.get(), 200).size(), 1u);
  // The owner's own attack range of -1 reaches nobody.
  owner->GetRangeData()->SetRange(-1);
  EXPECT_TRUE(action->GetInRangeBattleObjects(candidates, owner.get(), 0).empty());
}

TEST_F(TalentActionTest, LateAndMainPhaseFunctionsAreQueuedWithTheAction) {
  auto action = std::make_shared<RecordingAction>();
  SetUpAction(*action, TriggerTiming::Passive);
  auto system = GameSystem::Instance();
  action->AddLateFunction();
  action->AddMainPhaseFunction();
  std::weak_ptr<TalentAction> weak = action;
  // Keeps a way to read the counters without holding the action alive.
  RecordingAction* raw = action.get();
  action.reset();
  ASSERT_FALSE(weak.expired());  // the queues keep it alive
  ASSERT_EQ(system->LateActionCount(), 1);
  system->ExecuteLateAction();
  EXPECT_EQ(raw->lateRuns, 1);
  ASSERT_EQ(system->GetMainPhaseEvent().size(), 1u);
  // The queued event carries the pattern given in Setup.
  EXPECT_EQ(system->GetMainPhaseEvent()[0].Pattern(), eSimultaneousPattern::Concurrent);
  // Both queues hold a reference, so both must be cleared before the action can be freed.
  system->ClearLateAction();
  system->ClearMainPhaseEvent();
  // Expiry also shows that the action keeps no strong reference to itself.
  EXPECT_TRUE(weak.expired());

  talents_test::LogCapture log;
  // An object on the stack has no shared owner, so queuing must log and leave the list empty.
  RecordingAction unowned;
  unowned.AddLateFunction();
  EXPECT_EQ(system->LateActionCount(), 0);
  EXPECT_TRUE(log.Contains("its late action is dropped"));
}

TEST_F(TalentActionTest, GroupTalentsByGiveIndexAndByType) {
  cAbilityTalent given;
  given.talentId = 1001;
  // The value 3 of this row is the give index looked up below.
  given.triggerData = {Row(K::GiveTalent, {3})};
  cAbilityTalent plain;
  plain.talentId = 1128;
  plain.AddParam({1});
  // The two giving rows stand around the plain one, so the result shows that matches are collected
  // across the whole group and in order.
  const std::vector<cAbilityTalent> rows{given, plain, given};
  const auto talents = Talent::CreateTalentListThenSetCheckSameBody(&rows, nullptr, nullptr, 0.f);
  // The action is taken from the middle talent, whose own trigger gives nothing, so the lookup
  // works on the group and not on the action's own row.
  const auto& action = *talents[1]->GetTalentData()->GetTalentAction();
  EXPECT_EQ(action.GetGiveTypeTalent(3), (Talent::TalentList{talents[0], talents[2]}));
  EXPECT_TRUE(action.GetGiveTypeTalent(2).empty());
  // The group includes the talent that owns the action, so a search for its own type finds it.
  EXPECT_EQ(action.GetSameTypeTalent(1128), Talent::TalentList{talents[1]});
  // An action outside a group has nothing to search and returns an empty list.
  RecordingAction alone;
  EXPECT_TRUE(alone.GetSameTypeTalent(1128).empty());
}

}  // namespace
