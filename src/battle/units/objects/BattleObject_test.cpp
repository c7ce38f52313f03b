/*
 * Checks battle objects from set-up to death and comeback: type flags, talent timing, existence
 * ticks, fly-text spacing and attacks. Objects are built through MakeObject or CreateBase and
 * driven by hand, one BeforeAction or Action call per tick, after which the tests read their
 * counters. Callbacks keyed to a trigger timing stand in for talents and record when they run. The
 * random stream and the fly-text lane maker live outside the objects, so the cases that steer them
 * set them first.
 */
#include "battle/units/objects/BattleObject.h"

#include <gtest/gtest.h>

#include "account/battle/EnemyData.h"
#include "battle/core/random/GameRandom.h"
#include "battle/core/system/GameSystem.h"
#include "battle/hud/flytext/FlyTextTestSupport.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/objects/BattleObjectIdentifier.h"
#include "battle/units/objects/cBattleObjectTypeExpand.h"
#include "battle/units/players/PlayersTestSupport.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"

namespace {

using battle_test::MakeObject;
using battle_test::TestBattleObject;
using T = eBattleObjectType;
using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;

class BattleObjectTest : public ::testing::Test {
 protected:
  // Built anew with the fixture for each test. Objects held in a test body's locals are released
  // before this world is destroyed.
  engine::testing::World w;
};

TEST_F(BattleObjectTest, TypeFlagTests) {
  struct Case {
    int mine;
    int other;
    bool friendly;
  };
  // The values are bit sums: 20 is 16 + 4, 12 is 8 + 4, 10 is 8 + 2. The pairs 20/4 and 2/10 share
  // the 4 or the 2 bit and are friends. 8/8 share only the 8 bit and are not, so equal values
  // alone do not make friends, and 0/0 share nothing.
  for (const Case c : {Case{20, 4, true}, Case{8, 8, false}, Case{2, 10, true}, Case{12, 2, false}, Case{10, 4, false},
                       Case{0, 0, false}}) {
    EXPECT_EQ(cBattleObjectTypeExpand::IsFriend(static_cast<T>(c.mine), static_cast<T>(c.other)), c.friendly)
        << c.mine << " " << c.other;
  }
  // The answer is the other side's group: 12 holds the 4 bit and gives Player, 10 holds the 2 bit
  // and gives Enemy.
  EXPECT_EQ(cBattleObjectTypeExpand::GetOppoentGroup(static_cast<T>(12)), T::Player);
  EXPECT_EQ(cBattleObjectTypeExpand::GetOppoentGroup(static_cast<T>(10)), T::Enemy);
  EXPECT_TRUE(cBattleObjectTypeExpand::IsEnemy(static_cast<T>(20)));
  EXPECT_TRUE(cBattleObjectTypeExpand::IsBoss(static_cast<T>(20)));
  // 42 is 32 + 8 + 2; the 32 bit is also the one added to 12 to build the bom in the next test.
  EXPECT_TRUE(cBattleObjectTypeExpand::IsBom(static_cast<T>(42)));
  EXPECT_FALSE(cBattleObjectTypeExpand::IsToken(static_cast<T>(20)));
  auto a = MakeObject(T::Player);
  auto e = MakeObject(static_cast<T>(20));
  EXPECT_FALSE(a->IsFriend(e.get()));
  // The object-level check accepts a null other and answers false instead of reading its type.
  EXPECT_FALSE(a->IsFriend(nullptr));
}

TEST_F(BattleObjectTest, IdentifierOfABomIgnoresTheAppearance) {
  auto bom = MakeObject(static_cast<T>(12 | 32));
  // Both objects get appearance 7, but the bom's identifier reads 0, so boms that differ only in
  // appearance share one identifier.
  bom->AppIndex = 7;
  EXPECT_EQ(BattleObjectIdentifier(*bom).AppIndex, 0);
  auto enemy = MakeObject(T::Enemy);
  enemy->AppIndex = 7;
  const BattleObjectIdentifier id(*enemy);
  EXPECT_EQ(id.AppIndex, 7);
  EXPECT_TRUE(id.Equals(T::Enemy, 0, 7));
  EXPECT_FALSE(id.Equals(BattleObjectIdentifier(*bom)));
}

TEST_F(BattleObjectTest, CreateBaseNamesAfterTheClassAndSetsUp) {
  auto b = BattleObject::CreateBase<TestBattleObject>(nullptr, "BattleObject");
  ASSERT_NE(b, nullptr);
  // The name comes from the template argument: the string passed in is "BattleObject", yet the
  // object is called "TestBattleObject".
  EXPECT_EQ(b->gameObject()->name(), "TestBattleObject");
  ASSERT_NE(b->LifePoint, nullptr);
  // CreateBase has already run the set-up once, late hook included; the explicit Setup below makes
  // it two.
  EXPECT_EQ(b->lateSetups, 1);
  // A re-set-up keeps the gauge.
  const auto gauge = b->LifePoint;
  b->Setup(nullptr);
  EXPECT_EQ(b->LifePoint, gauge);
  EXPECT_EQ(b->lateSetups, 2);
}

TEST_F(BattleObjectTest, SetUpAttachesTheMarkersAndTheSkillBar) {
  std::string error;
  // Cached under the keys the battle start-up preloads them with.
  for (const char* path :
       {"Battle/Btl_RangeTarget/Btl_RangeTarget.prefab", "Battle/Btl_RangeTarget/Btl_EnemyRangeTarget.prefab"}) {
    // The templates must be in the cache before CreateBase, because the markers are attached
    // during the set-up that call runs.
    GameSystem::Instance()->SetCacheObject(path,
                                           engine::Template::ParseText("marker", path, R"({"name": "marker"})", &error));
  }
  auto b = BattleObject::CreateBase<TestBattleObject>(nullptr, "BattleObject");
  ASSERT_NE(b->TargetPointer(), nullptr);
  ASSERT_NE(b->EnemyTargetPointer(), nullptr);
  // A marker is attached inactive and stays hidden until SetVisibleTargetPointer switches it on.
  EXPECT_FALSE(b->TargetPointer()->activeSelf());
  // Hanging under the "Floating" container, the marker rises and sinks with the object's floating
  // height.
  EXPECT_EQ(b->TargetPointer()->transform()->parent()->gameObject()->name(), "Floating");
  EXPECT_FLOAT_EQ(b->TargetPointer()->transform()->localPosition().y, 1.f);  // the grant offset
  b->SetVisibleTargetPointer(true);
  EXPECT_TRUE(b->TargetPointer()->activeSelf());
  // No skill gauge for a None bar type; one, full, for a skill bar type.
  b->CreateSkillBar();
  EXPECT_EQ(b->SkillPoint, nullptr);
  // The bar type is read at each CreateSkillBar call, so changing it and calling again is enough
  // to get the gauge.
  b->m_skillBar = eBarType::Skill;
  b->CreateSkillBar();
  ASSERT_NE(b->SkillPoint, nullptr);
  EXPECT_TRUE(b->SkillPoint->IsMax());
  EXPECT_FLOAT_EQ(b->SkillPoint->transform()->localPosition().z, -300.f);
}

TEST_F(BattleObjectTest, DeadRunsItsTalentsOnce) {
  auto b = MakeObject();
  b->SetLife(10, 10);
  int deadTalents = 0;
  b->AddTalentStandIn(TriggerTiming::Dead, [&](ActivateTiming, BattleObject*, BattleObject*, TalentOption* option) {
    ++deadTalents;
    // A failed ASSERT returns from this callback only, which still keeps the next line from
    // reading a null option.
    ASSERT_NE(option, nullptr);
    // The option is where a talent would add a comeback; nothing has been added, so the result
    // reads 0.
    EXPECT_EQ(option->GetResult(TalentOption::ValueType::Comeback), 0);
  });
  b->Dead();
  // The second call finds the object already dead. Running the talents again would make the count
  // 2.
  b->Dead();
  EXPECT_EQ(deadTalents, 1);
  EXPECT_TRUE(b->IsDeleteStandby());
}

TEST_F(BattleObjectTest, BeforeActionRunsTalentsAndCountsExistence) {
  auto b = MakeObject();
  std::vector<std::string> order;
  // The timing is checked inside the callback so that only the Passive pass is written down, one
  // entry per tick and trigger.
  b->AddTalentStandIn(TriggerTiming::EarlyPassive, [&](ActivateTiming t, BattleObject*, BattleObject*, TalentOption*) {
    if (t == ActivateTiming::Passive) order.push_back("early");
  });
  b->AddTalentStandIn(TriggerTiming::Passive, [&](ActivateTiming t, BattleObject*, BattleObject*, TalentOption*) {
    if (t == ActivateTiming::Passive) order.push_back("passive");
  });
  b->BeforeAction();
  b->BeforeAction();
  // The two triggers alternate per tick: a tick finishes its early passives and then its passives
  // before the next tick begins.
  EXPECT_EQ(order, (std::vector<std::string>{"early", "passive", "early", "passive"}));
  EXPECT_EQ(b->ExistenceTime, 2);
}

// Each tick counts into the statistics of the data the object holds then, whatever its kind, also
// when the data is swapped or dropped between ticks.
TEST_F(BattleObjectTest, ExistenceIsCountedIntoTheDataHeldAtEachTick) {
  players_test::PlayersWorld world;
  // The unit and the token below come from this world, so a failed load ends the test here.
  ASSERT_TRUE(world.loaded);
  const std::shared_ptr<CharacterDataBase> enemy =
      std::make_shared<EnemyData>(std::make_shared<const cEnemyData>(cEnemyData{}), 100);
  const std::shared_ptr<CharacterDataBase> otherEnemy =
      std::make_shared<EnemyData>(std::make_shared<const cEnemyData>(cEnemyData{}), 100);
  const std::shared_ptr<CharacterDataBase> unit = players_test::PlayersWorld::Unit();
  const std::shared_ptr<CharacterDataBase> token = players_test::PlayersWorld::Token(TokenData::Category::Summon);
  struct Step {
    std::shared_ptr<CharacterDataBase> data;
    int ticks;
  };
  // The enemy data gets 2 ticks at the start and 1 at the end, 3 in all. The tick with null data
  // counts for the object alone, so the object's total is 10 while the four data together hold 3 +
  // 3 + 2 + 1 = 9.
  const std::vector<Step> steps = {{enemy, 2}, {unit, 3}, {nullptr, 1}, {token, 2}, {otherEnemy, 1}, {enemy, 1}};
  auto b = MakeObject();
  for (const Step& step : steps) {
    b->Data = step.data;
    for (int tick = 0; tick < step.ticks; ++tick) b->BeforeAction();
  }
  EXPECT_EQ(b->ExistenceTime, 10);
  EXPECT_EQ(enemy->Statistics()->ExistenceTime(), 3);
  EXPECT_EQ(unit->Statistics()->ExistenceTime(), 3);
  EXPECT_EQ(token->Statistics()->ExistenceTime(), 2);
  EXPECT_EQ(otherEnemy->Statistics()->ExistenceTime(), 1);
  // The data still held: a reset clears the ticks the object has not handed over yet.
  enemy->Statistics()->ResetExistenceTime();
  // One tick after the reset reads 1; a 4 would mean that the 3 ticks from before it had come
  // back.
  b->BeforeAction();
  EXPECT_EQ(enemy->Statistics()->ExistenceTime(), 1);
}

TEST_F(BattleObjectTest, FlyTextsShowSixTicksApart) {
  flytext_test::CacheTemplates();
  auto b = MakeObject();
  auto text = [] {
    return std::make_shared<FlyText::DataDamage>(FlyText::eType::Damage, FlyText::eAnimType::Down, FlyText::eSizeType::S,
                                                 "1");
  };
  b->AddFlyText(text());
  EXPECT_EQ(b->FlyTextStockCount(), 0);  // the first shows at once
  EXPECT_EQ(b->FlyTextIntervalCounter(), 0);
  // The interval begun by the first text is running, so this text and the next are kept in stock.
  b->AddFlyText(text());
  b->AddFlyText(text());
  std::vector<int> shownAt;
  for (int tick = 1; tick <= 20; ++tick) {
    // A drop in the stock is how the loop sees a text being shown. The first text never entered
    // the stock, so just the two kept ones are recorded, at ticks 6 and 12.
    const int before = b->FlyTextStockCount();
    b->Action();
    if (b->FlyTextStockCount() < before) shownAt.push_back(tick);
  }
  EXPECT_EQ(shownAt, (std::vector<int>{6, 12}));
  // Eight ticks have passed since the last text at tick 12, yet the counter stands at 6: it stops
  // at the interval instead of counting on.
  EXPECT_EQ(b->FlyTextIntervalCounter(), 6);  // idle again
}

// What an object tells the lane its texts are kept in.
struct RecordedFlyTextLane final : FlyText::Lane {
  // Shared between the lane and the test, so the counts can still be read whatever the object does
  // with its lane.
  struct Told {
    std::vector<std::string> raised;
    int acted = 0;
    int cleared = 0;
    bool waiting = false;
  };
  RecordedFlyTextLane(BattleObject& object, std::shared_ptr<Told> told) : object(&object), told(std::move(told)) {}
  // Stands in for a real interval: it switches what IntervalCounter reports and informs the object
  // through SetWaiting, which makes the object pass its actions on to the lane.
  void Wait(bool waiting) {
    told->waiting = waiting;
    SetWaiting(*object, waiting);
  }
  void Raise(std::shared_ptr<const FlyText::DataBase> data) override { told->raised.push_back(data->Text.value_or("")); }
  void Acted() override { ++told->acted; }
  void Clear() override { ++told->cleared; }
  // Counts the texts ever raised, since this lane never shows or drops one; Clear leaves the
  // number as it is.
  int StockCount() const override { return static_cast<int>(told->raised.size()); }
  // Reports just the two ends of the interval, 0 while waiting and the full length when idle, with
  // no steps between.
  int IntervalCounter() const override { return told->waiting ? 0 : BattleObject::FlyTextInterval; }
  // Borrowed, not owned; it is used only in Wait, which the test calls while it still holds the
  // object.
  BattleObject* object;
  std::shared_ptr<Told> told;
};

TEST_F(BattleObjectTest, TheObjectTellsTheLaneTheSceneInstalledOfItsTextsAndItsActionsWhileTheIntervalRuns) {
  auto text = [](const char* shown) {
    return std::make_shared<FlyText::DataNormal>(FlyText::eType::Default, FlyText::eAnimType::Down, FlyText::eGiveType::Add,
                                                 FlyText::eBuffType::Normal, shown);
  };
  // Without a lane maker nothing is kept, and the object's actions tell nobody.
  FlyText::Lanes::Set({});
  auto unshown = MakeObject();
  unshown->AddFlyText(text("lost"));
  unshown->Action();
  EXPECT_EQ(unshown->FlyTextStockCount(), 0);
  EXPECT_EQ(unshown->FlyTextIntervalCounter(), BattleObject::FlyTextInterval);

  auto told = std::make_shared<RecordedFlyTextLane::Told>();
  int made = 0;
  RecordedFlyTextLane* lane = nullptr;
  // The maker refers to locals of this test, so it must not stay installed once the test is over;
  // the empty Set at the end takes it out.
  FlyText::Lanes::Set([&made, &lane, told](BattleObject& object) -> std::unique_ptr<FlyText::Lane> {
    ++made;
    auto made_lane = std::make_unique<RecordedFlyTextLane>(object, told);
    // The raw pointer is taken before ownership passes to the caller, so the test can call Wait on
    // a lane it does not own.
    lane = made_lane.get();
    return made_lane;
  });
  auto b = MakeObject();
  b->Action();
  EXPECT_EQ(made, 0) << "a lane is made with the first text";
  b->AddFlyText(text("+1"));
  b->AddFlyText(text("+2"));
  EXPECT_EQ(made, 1);
  EXPECT_EQ(told->raised, (std::vector<std::string>{"+1", "+2"}));
  EXPECT_EQ(b->FlyTextStockCount(), 2);
  b->Action();
  EXPECT_EQ(told->acted, 0) << "idle: the actions are not told";
  lane->Wait(true);
  b->Action();
  b->Action();
  EXPECT_EQ(told->acted, 2);
  EXPECT_EQ(b->FlyTextIntervalCounter(), 0);
  lane->Wait(false);
  b->Action();
  EXPECT_EQ(told->acted, 2) << "the interval over: the actions are not told again";
  b->FinalLost();
  EXPECT_EQ(told->cleared, 1) << "an object gone drops its kept texts";
  FlyText::Lanes::Set({});
}

TEST_F(BattleObjectTest, ComebackLeavesAnActingInvincibleColliderOff) {
  auto b = MakeObject();
  b->EnableActingInvincible();
  b->SetDeleteStandby(true);
  b->SetComeback(true);
  b->StartComeback();
  EXPECT_FALSE(b->IsActiveCollider());
  // StartComeback clears both flags set above: the object no longer waits for deletion and has no
  // comeback left to start.
  EXPECT_FALSE(b->IsDeleteStandby());
  EXPECT_FALSE(b->IsComeback());
  // The counterpart: without the acting invincibility, the collider that StartLost switched off
  // comes back on.
  auto c = MakeObject();
  c->StartLost();
  EXPECT_FALSE(c->IsActiveCollider());
  c->StartComeback();
  EXPECT_TRUE(c->IsActiveCollider());
}

TEST_F(BattleObjectTest, AttackVoiceDrawIsMadeWithAndWithoutVoices) {
  // Two objects attacking from the same seed leave the battle stream in the same state.
  std::vector<engine::XorShift128::State> states;
  for (bool voice : {false, true}) {
    // Seeded before the object is made, so draws during creation and set-up are also the same in
    // both passes, and voice is the one difference.
    GameRandom::Init(42);
    auto b = MakeObject();
    b->m_voice = voice;
    b->SetAttackSetup(std::make_shared<AttackData>(b.get(), nullptr));
    for (int i = 0; i < 5; ++i) b->StartAttack();
    states.push_back(GameRandom::GetState());
  }
  GameRandom::Init(42);
  const auto start = GameRandom::GetState();
  // Without this check the comparison below would also hold if the attacks drew nothing at all.
  EXPECT_NE(states[0], start);
  EXPECT_EQ(states[0], states[1]);
}

TEST_F(BattleObjectTest, StartAttackTakesRapidFireFromTalents) {
  auto b = MakeObject();
  b->SetAttackSetup(std::make_shared<AttackData>(b.get(), nullptr));
  b->AddTalentStandIn(TriggerTiming::Attack, [](ActivateTiming t, BattleObject*, BattleObject*, TalentOption* option) {
    // The values are added at AttackStart alone, so a call at another timing cannot list them a
    // second time.
    if (t != ActivateTiming::AttackStart) return;
    option->AddList(TalentOption::ValueType::ShotCount, 4);
    option->AddList(TalentOption::ValueType::ShotInterval, 2);
  });
  b->StartAttack();
  EXPECT_EQ(b->ShotCount(), 4);
}

TEST_F(BattleObjectTest, BackAttackNeedsTheAttackerBehind) {
  auto attacker = MakeObject();
  auto target = MakeObject(T::Enemy);
  target->GetInGameObjectData().SetupObject(battle_test::MakeSkeletonArt());
  target->transform()->SetPosition({5.f, 0.f, 0.f});
  attacker->transform()->SetPosition({1.f, 0.f, 0.f});
  // The attacker at x = 1 stands left of the target at x = 5. Facing right, the target has its
  // back to the attacker; facing left, it looks at the attacker and the answer turns false. The
  // second argument forces the turn past a direction lock.
  target->SetLookAtRight(true, true);
  EXPECT_TRUE(BattleObject::IsBackAttackTarget(attacker.get(), target.get()));
  target->SetLookAtRight(false, true);
  EXPECT_FALSE(BattleObject::IsBackAttackTarget(attacker.get(), target.get()));
  EXPECT_FALSE(BattleObject::IsBackAttackTarget(nullptr, target.get()));
}

TEST_F(BattleObjectTest, LifeTimePerFrameShowsWholeSeconds) {
  auto b = MakeObject();
  // An object given no life time holds -1, and its per-frame value still reads 1 rather than 0 or
  // a negative number.
  EXPECT_EQ(b->LifeTime(), -1);
  EXPECT_EQ(b->LifeTimePerFrame(), 1);
}

}  // namespace
