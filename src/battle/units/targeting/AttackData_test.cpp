/*
 * Builds live fighters in a test world, fills their target and block lists by hand and checks whom
 * an AttackData reaches, locks on, blocks and strikes. The order in which entries are added
 * matters, since lock-on and block results are compared in order. Attack works on the lock-on, so
 * each attack case calls LockOnTarget first and then reads the outcome from the damage queue, the
 * missile list or the target's buffs. That queue and that list are shared by all fighters, so a
 * case either clears the queue or counts from a number taken beforehand.
 */
#include "battle/units/targeting/AttackData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "account/battle/EnemyData.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/characters/CharacterTestSupport.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/missiles/MissileManager.h"
#include "battle/units/objects/BattleObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"

namespace {

using E = eEngageType;
using T = eBattleObjectType;
using Hit = eDamageCalcType;

// Enemy data with a chosen receive type.
class ReceiveData : public EnemyData {
 public:
  explicit ReceiveData(E receive) : EnemyData(std::make_shared<cEnemyData>(), 100), m_receive(receive) {}
  // Answers with the type given to the constructor, so a case can make a flying or blocking
  // receiver without setting up data that would lead to it.
  eEngageType ReceiveType() const override { return m_receive; }

 private:
  E m_receive;
};

// A battle object that can walk, hide and block.
class Fighter : public battle_test::TestBattleObject {
 public:
  bool IsCovert() const override { return covert; }
  bool IsMoving() const override { return moving; }
  // Reads the block list of the fighter's attack data, so a block registered there shows on the
  // fighter too. The null check covers a call made before Make has handed over the setup.
  bool IsBlocking() const override { return AttackData() != nullptr && AttackData()->IsBlocking(); }
  // Separate from the hit type held by the attack data, which Make sets to Physical. A test may
  // change one and leave the other, as the hit-stop cases do.
  eDamageCalcType HitType() const override { return hitType; }
  bool covert = false;
  bool moving = false;
  eDamageCalcType hitType = Hit::Physical;
};

class AttackDataTest : public ::testing::Test {
 protected:
  // The fighter is left hurt, at 50 of 100 life, so a heal can take it without further setup. Its
  // group as an attacker equals its own type, and it starts with a physical ground attack on one
  // target and a block count of 0.
  engine::Ref<Fighter> Make(T type, E receive = E::Ground, float x = 0.f, float y = 0.f) {
    auto f = engine::GameObject::Create("fighter")->AddComponent<Fighter>();
    f->m_type = type;
    f->Data = std::make_shared<ReceiveData>(receive);
    f->SetLife(100, 50);
    // The place is set on the object and on its transform, so both give the same position
    // whichever of them a check reads.
    f->SetPosition({x, y, 0.f}, false);
    f->transform()->SetPosition({x, y, 0.f});
    // There is no character data behind this setup, so what an attack needs is set by the lines
    // below. The attacker is kept as a plain pointer, also by clones, so the fighter has to
    // outlive them while they use it.
    auto data = std::make_shared<AttackData>(f.get(), nullptr);
    data->SetAttackerGroup(type);
    data->SetHitType(Hit::Physical);
    data->SetTargetType(E::Ground);
    data->SetTargetNum(1);
    f->SetAttackSetup(data);
    return f;
  }

  engine::testing::World w;
  // Declared after the world, so it is built later and torn down first. Missile id 3 is the one
  // the tests shoot with, while 9 serves as an id without a row.
  battle_test::ScopedMissileTable missileTable{3};
};

// Pins the reach rule on its own, without objects: None on either side reaches nothing, and
// neither does a value outside the enumeration, here 9, even against Ground. Block as an attack
// type does not reach fliers, just like Ground.
TEST_F(AttackDataTest, EngageTable) {
  struct Case {
    E attack;
    E receive;
    bool reaches;
  };
  for (const Case c :
       {Case{E::Ground, E::Ground, true}, Case{E::Ground, E::Fly, false}, Case{E::Ground, E::All, true},
        Case{E::Ground, E::Block, true}, Case{E::Fly, E::Ground, false}, Case{E::Fly, E::Fly, true},
        Case{E::All, E::Fly, true}, Case{E::Block, E::Fly, false}, Case{E::Block, E::Block, true},
        Case{E::None, E::All, false}, Case{E::All, E::None, false}, Case{static_cast<E>(9), E::Ground, false}}) {
    EXPECT_EQ(cEngageTypeExpand::IsAttackable(c.attack, c.receive), c.reaches)
        << static_cast<int>(c.attack) << " " << static_cast<int>(c.receive);
  }
}

TEST_F(AttackDataTest, TargetCountAndMultiShot) {
  struct Case {
    int targetNum;
    int multiShot;
    int count;
  };
  // TargetAll in either setting gives AllTargetCount, 999. Otherwise a multi-shot count stands
  // before the target number, so 1 with 3 gives 3, and a multi-shot count of 0 leaves the target
  // number as it is, so 2 with 0 gives 2.
  for (const Case c : {Case{AttackData::TargetAll, 0, 999}, Case{1, AttackData::TargetAll, 999}, Case{1, 3, 3},
                       Case{2, 0, 2}, Case{0, 0, 0}}) {
    AttackData data;
    data.SetTargetNum(c.targetNum);
    data.SetMultiShotNum(c.multiShot);
    EXPECT_EQ(data.GetTargetNum(), c.count) << c.targetNum << " " << c.multiShot;
  }
  // Multi-shot and critical keep the larger value, so several sources may set them in any order: 3
  // then 2 stays 3, and 30 then 10 stays 30. The exception is -1, which means all targets and must
  // win although it is the smaller number.
  AttackData data;
  data.SetMultiShotNum(3);
  data.SetMultiShotNum(2);
  EXPECT_EQ(data.MultiShotNum(), 3);
  data.SetMultiShotNum(-1);
  EXPECT_EQ(data.MultiShotNum(), -1);
  data.SetCritical(30);
  data.SetCritical(10);
  EXPECT_EQ(data.Critical(), 30);
}

TEST_F(AttackDataTest, GroupsByHitType) {
  struct Case {
    T owner;
    Hit hit;
    T target;
    bool reaches;
  };
  // Damage looks to the opposite side and heals to the own one. A token's physical hit reaches
  // players, an enemy's heal reaches enemies, and the combined value 10 (2 | 8) passes for a
  // player's heal. Hit types None and PhysicalOrMagic do not reach even the opposite side.
  for (const Case c :
       {Case{T::Player, Hit::Physical, T::Enemy, true}, Case{T::Player, Hit::Magic, T::Player, false},
        Case{T::Enemy, Hit::Ignore, static_cast<T>(20), false}, Case{T::Token, Hit::Physical, T::Player, true},
        Case{T::Player, Hit::Heal, static_cast<T>(10), true}, Case{T::Enemy, Hit::Heal, T::Enemy, true},
        Case{T::Token, Hit::Heal, T::Token, false}, Case{T::Player, Hit::None, T::Enemy, false},
        Case{T::Player, Hit::PhysicalOrMagic, T::Enemy, false}}) {
    // No attacker is given, so the answer can rest only on the group and hit type set here.
    AttackData data;
    data.SetAttackerGroup(c.owner);
    data.SetHitType(c.hit);
    EXPECT_EQ(data.IsTargetGroup(c.target), c.reaches) << static_cast<int>(c.owner) << " " << static_cast<int>(c.hit);
  }
}

TEST_F(AttackDataTest, GroundReachesAllAndBlockButNotFly) {
  auto unit = Make(T::Player);
  for (const auto& [receive, reaches] :
       std::vector<std::pair<E, bool>>{{E::Ground, true}, {E::Fly, false}, {E::All, true}, {E::Block, true}}) {
    // The same reach rule as in the table test, but now the receive type comes from the target's
    // own data and the group test has to pass as well.
    auto enemy = Make(T::Enemy, receive);
    EXPECT_EQ(unit->AttackData()->IsTarget(*enemy), reaches) << static_cast<int>(receive);
  }
}

TEST_F(AttackDataTest, HealsSkipTokensFullUnitsAndHealBan) {
  auto healer = Make(T::Player);
  AttackData& heal = *healer->AttackData();
  heal.SetHitType(Hit::Heal);
  // All lets every receive type tried here through, so a refusal below comes from the target's
  // kind, group or life.
  heal.SetTargetType(E::All);
  struct Case {
    T type;
    int life;
    int limit;
    bool healed;
  };
  // The healing limit raises the life up to which a target counts as hurt: with 100 as full life
  // and a limit of 10 the bound is 110, so 109 is healed and 110 is not. The value 2 | 8 passes
  // the group test of a player's heal, as shown above, so its refusal at 50 life must come from a
  // separate check.
  for (const Case c : {Case{T::Player, 50, 0, true}, Case{static_cast<T>(2 | 8), 50, 0, false},
                       Case{T::Player, 100, 0, false}, Case{T::Player, 100, 10, true}, Case{T::Player, 109, 10, true},
                       Case{T::Player, 110, 10, false}, Case{T::Enemy, 50, 0, false}}) {
    auto target = Make(c.type);
    target->LifePoint->SetPoint(c.life, true);
    heal.SetHealingLimit(c.limit);
    EXPECT_EQ(heal.IsTarget(*target), c.healed) << c.life << " " << c.limit;
  }
}

TEST_F(AttackDataTest, ACovertEnemyIsAttackedOnlyByItsBlocker) {
  auto unit = Make(T::Player);
  auto other = Make(T::Player);
  auto enemy = Make(T::Enemy);
  enemy->covert = true;
  EXPECT_FALSE(unit->AttackData()->IsAttackTarget(*enemy));
  // The mutual flag writes both block lists. The covert enemy becomes attackable for this unit
  // alone, which is why the other player unit is still refused below.
  unit->AttackData()->RegisterBlock(enemy.get(), true);
  EXPECT_TRUE(unit->AttackData()->IsAttackTarget(*enemy));
  EXPECT_FALSE(other->AttackData()->IsAttackTarget(*enemy));
  // Heals ignore covertness.
  auto hidden = Make(T::Player);
  hidden->covert = true;
  other->AttackData()->SetHitType(Hit::Heal);
  EXPECT_TRUE(other->AttackData()->IsAttackTarget(*hidden));
  // The owner's own filter has the last word, while it applies (asked of the owner alone) and
  // while the owner lives.
  const auto rejects = [](const BattleObject&, const BattleObject&) { return false; };
  // TargetFilter holds plain function pointers, so these lambdas must not capture anything. What
  // they need has to come in through the owner and target arguments.
  const auto whileMoving = [](const BattleObject& owner) { return owner.IsMoving(); };
  // AttackTargetExists walks the target list, while IsAttackTarget judges the object it is given.
  // The enemy has to be listed for the two to be compared.
  unit->AddTargetObjects(enemy.get());
  unit->AttackData()->SetAttackTargetFilter(unit.get(), {whileMoving, rejects});
  EXPECT_TRUE(unit->AttackData()->IsAttackTarget(*enemy));
  EXPECT_TRUE(unit->AttackData()->AttackTargetExists());
  unit->moving = true;
  EXPECT_FALSE(unit->AttackData()->IsAttackTarget(*enemy));
  EXPECT_FALSE(unit->AttackData()->AttackTargetExists());
  // Without an applies function the filter counts as applying whenever its owner is alive.
  unit->AttackData()->SetAttackTargetFilter(unit.get(), {nullptr, rejects});
  EXPECT_FALSE(unit->AttackData()->IsAttackTarget(*enemy));
  // The filter now belongs to another fighter, so destroying that one can switch it off while the
  // attacker stays. After the destroy the enemy is attackable again, because the block registered
  // earlier still lifts its covertness.
  unit->AttackData()->SetAttackTargetFilter(other.get(), {nullptr, rejects});
  EXPECT_FALSE(unit->AttackData()->IsAttackTarget(*enemy));
  engine::DestroyImmediate(other->gameObject());
  EXPECT_TRUE(unit->AttackData()->IsAttackTarget(*enemy));
}

TEST_F(AttackDataTest, LockOnIsARuleReadAgainOnEveryAccess) {
  auto unit = Make(T::Player);
  auto a = Make(T::Enemy, E::Ground, 1.f);
  auto b = Make(T::Enemy, E::Ground, 2.f);
  auto ally = Make(T::Player, E::Ground, 3.f);
  for (auto* o :
       {static_cast<BattleObject*>(ally.get()), static_cast<BattleObject*>(a.get()), static_cast<BattleObject*>(b.get())})
    unit->AddTargetObjects(o);
  AttackData& data = *unit->AttackData();
  data.SetTargetNum(2);
  ASSERT_TRUE(data.LockOnTarget(false));
  EXPECT_EQ(data.LockTarget(), a.get());
  EXPECT_FLOAT_EQ(data.LastTargetPos().x, 1.f);
  // A target with its collider off can no longer be targeted. No new lock-on is made here, so the
  // change to b shows that the rule is evaluated at the read.
  a->SetActiveCollider(false);
  EXPECT_EQ(data.LockTarget(), b.get());
  EXPECT_EQ(data.LockTargetList().size(), 1u);
  // This read also moves the remembered position from a at 1 to b at 2. The last check of the test
  // relies on it, once no target is left to ask.
  EXPECT_EQ(data.GetTargetPos().x, 2.f);
  // Target count 0: no lock-on, the old one stays.
  data.SetTargetNum(0);
  EXPECT_FALSE(data.LockOnTarget(false));
  EXPECT_EQ(data.LockTarget(), b.get());
  // The count goes back to 1 so that the failure below comes from having no candidate left, not
  // from a count of 0.
  data.SetTargetNum(1);
  b->SetActiveCollider(false);
  EXPECT_FALSE(data.LockOnTarget(false));
  EXPECT_FALSE(data.IsLockTarget());
  EXPECT_EQ(data.GetTargetPos().x, 2.f);  // the last position seen
}

TEST_F(AttackDataTest, TheLockedTargetIsTheHeadOfTheLockOnList) {
  // Read without making the list: the same answer as the list's head, for either rule, with a
  // blocker that is also a candidate and as targets drop out.
  for (const bool blockerOnly : {false, true}) {
    auto unit = Make(T::Player);
    auto near = Make(T::Enemy, E::Ground, 1.f);
    auto far = Make(T::Enemy, E::Ground, 2.f);
    auto blocker = Make(T::Enemy, E::Ground, 3.f);
    for (auto* o : {static_cast<BattleObject*>(far.get()), static_cast<BattleObject*>(blocker.get()),
                    static_cast<BattleObject*>(near.get())})
      unit->AddTargetObjects(o);
    AttackData& data = *unit->AttackData();
    data.RegisterBlock(blocker.get(), true);
    data.SetTargetNum(3);
    ASSERT_TRUE(data.LockOnTarget(blockerOnly)) << blockerOnly;
    // Each pass checks first and removes one target afterwards, so three, two and one candidates
    // are tried. In the blocker-only run the list is already empty on the second pass, since the
    // blocker goes first, and null is then the right head.
    for (auto* gone : {blocker.get(), near.get(), far.get()}) {
      const AttackData::ObjectList list = data.LockTargetList();
      EXPECT_EQ(data.LockTarget(), list.empty() ? nullptr : list.front().get()) << blockerOnly;
      EXPECT_EQ(data.IsLockTarget(), !list.empty()) << blockerOnly;
      gone->SetActiveCollider(false);
    }
    EXPECT_EQ(data.LockTarget(), nullptr) << blockerOnly;
    EXPECT_FALSE(data.IsLockTarget()) << blockerOnly;
  }
}

TEST_F(AttackDataTest, TheGridsEnemySpanIsSkippedOnlyWhileTheListIsAsWritten) {
  auto attacker = Make(T::Enemy);
  auto unit = Make(T::Player, E::Ground, 1.f);
  auto ally = Make(T::Enemy, E::Ground, 2.f);
  attacker->AddTargetObjects(unit.get());
  attacker->AddTargetObjects(ally.get());
  AttackData& data = *attacker->AttackData();
  // A span that files the unit among the enemies shows what is skipped.
  attacker->SetTargetEnemySpan(0, 2);
  // The attacker is an enemy with a physical attack, which cannot strike enemies, so both entries
  // inside the span are passed over unread. The unit among them would otherwise be a valid target.
  EXPECT_FALSE(data.AttackTargetExists()) << "an attack that never reaches enemies skips the span";
  data.SetHitType(Hit::Heal);
  data.SetTargetType(E::All);
  ASSERT_TRUE(data.LockOnTarget(false)) << "a heal reaches enemies: nothing is skipped";
  EXPECT_EQ(data.LockTarget(), ally.get());
  // The span is still in force after the heal has read through it, so going back to a physical
  // attack skips both entries again.
  data.SetHitType(Hit::Physical);
  data.SetTargetType(E::Ground);
  EXPECT_FALSE(data.AttackTargetExists());
  // Any change of the list drops the span.
  attacker->AddTargetObjects(ally.get());
  ASSERT_TRUE(data.LockOnTarget(false));
  EXPECT_EQ(data.LockTarget(), unit.get());
  // The list holds three entries now and three again after the clear and the adds below. Comparing
  // lengths could not tell that the span is out of date, so the change itself has to be noticed.
  attacker->SetTargetEnemySpan(0, 3);
  attacker->ClearTargetObjects();
  attacker->AddTargetObjects(unit.get());
  attacker->AddTargetObjects(ally.get());
  attacker->AddTargetObjects(ally.get());
  EXPECT_TRUE(data.AttackTargetExists()) << "the same length again is still a change";
  // A span past the list's end is never taken.
  attacker->SetTargetEnemySpan(0, 9);
  EXPECT_TRUE(data.AttackTargetExists());
}

// Writes a fixed run of entries into a pending list and counts the writes.
class FixedEnemies : public TargetListSource {
 public:
  // Inserts the entries as one run before the element at the given index, keeping their order; the
  // index must not exceed the list's size. The id is kept so a test can see that the one given
  // with the pending entries comes back.
  void WritePendingTargets(uint32_t id, std::vector<engine::Ref<FieldObject>>& list, std::size_t at) override {
    ++writes;
    lastId = id;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), entries.begin(), entries.end());
  }
  std::vector<engine::Ref<FieldObject>> entries;
  int writes = 0;
  uint32_t lastId = 0;
};

TEST_F(AttackDataTest, PendingEnemiesAreWrittenOnlyWhenAReaderNeedsThem) {
  auto attacker = Make(T::Enemy);
  auto unit = Make(T::Player, E::Ground, 1.f);
  auto token = Make(T::Token, E::Ground, 3.f);
  auto ally = Make(T::Enemy, E::Ground, 2.f);
  auto other = Make(T::Enemy, E::Ground, 4.f);
  FixedEnemies source;
  source.entries = {engine::Ref<FieldObject>(ally.get()), engine::Ref<FieldObject>(other.get())};
  // Reading TargetObjects writes any pending entries first, so calling this changes the state
  // under test. Checks for nothing written have to come before it.
  const auto names = [&attacker] {
    std::vector<FieldObject*> out;
    for (const auto& o : attacker->TargetObjects()) out.push_back(o.get());
    return out;
  };
  // Lists unit and token, then leaves the source's enemies pending at index 1, between the two.
  // Once written, the list reads unit, ally, other, token. The source is not copied, so it must
  // stay alive while entries are pending.
  const auto pend = [&] {
    attacker->ClearTargetObjects();
    attacker->AddTargetObjects(unit.get());
    attacker->AddTargetObjects(token.get());
    attacker->SetPendingTargetEnemies(source, 7, 1);
  };
  pend();
  AttackData& data = *attacker->AttackData();
  // All takes the receive types out of play, so the group alone keeps the enemies from being read.
  data.SetTargetType(E::All);
  EXPECT_TRUE(data.AttackTargetExists());
  ASSERT_TRUE(data.LockOnTarget(false));
  EXPECT_EQ(source.writes, 0) << "an attack on units and tokens leaves the enemies unwritten";
  EXPECT_TRUE(attacker->HasPendingTargets());
  // Every other read sees the whole list, written once, the enemies where the grid left them.
  const std::vector<FieldObject*> whole{unit.get(), ally.get(), other.get(), token.get()};
  EXPECT_EQ(names(), whole);
  EXPECT_EQ(names(), whole);
  EXPECT_EQ(source.writes, 1);
  EXPECT_EQ(source.lastId, 7u);
  EXPECT_FALSE(attacker->HasPendingTargets());
  // Once written, the span is skipped as one the grid wrote at once.
  ASSERT_TRUE(data.LockOnTarget(false));
  // Two entries although the target number is 1: the lock-on list holds every valid candidate,
  // here unit and token, and the number limits only how many an attack strikes.
  EXPECT_EQ(data.LockTargetList().size(), 2u);
  data.SetHitType(Hit::Heal);
  // The hit type now points at the attacker's own side, so the two entries are ally and other, and
  // the span skipped before has to be read.
  ASSERT_TRUE(data.LockOnTarget(false)) << "a heal reads the enemies";
  EXPECT_EQ(data.LockTargetList().size(), 2u);
  EXPECT_NE(data.LockTarget(), unit.get());

  // A heal's check writes them; an add writes them first, so the new entry comes last.
  pend();
  EXPECT_TRUE(data.AttackTargetExists());
  EXPECT_EQ(source.writes, 2);
  pend();
  data.SetHitType(Hit::Physical);
  attacker->AddTargetObjects(unit.get());
  EXPECT_EQ(source.writes, 3);
  EXPECT_EQ(names(), (std::vector<FieldObject*>{unit.get(), ally.get(), other.get(), token.get(), unit.get()}));
  // A clear drops them unwritten; the grid's other reads (kind lists, the exists test) write them.
  pend();
  attacker->ClearTargetObjects();
  EXPECT_TRUE(attacker->TargetObjects().empty());
  EXPECT_EQ(source.writes, 3);
  pend();
  EXPECT_EQ(attacker->GetTargetObjects<BattleObject>().size(), 4u);
  EXPECT_EQ(source.writes, 4);
  pend();
  // The object looked for is one of the pending enemies, so the test can succeed only if they are
  // written before the search.
  EXPECT_TRUE(attacker->TargetObjectExists([&](const FieldObject& o) { return &o == other.get(); }));
  EXPECT_EQ(source.writes, 5);
}

TEST_F(AttackDataTest, BlockTargetTypePutsTheBlockedFirst) {
  auto unit = Make(T::Player);
  auto a = Make(T::Enemy, E::Ground, 1.f);
  auto blocked = Make(T::Enemy, E::Ground, 2.f);
  unit->AddTargetObjects(a);
  AttackData& data = *unit->AttackData();
  data.SetTargetType(E::Block);
  data.SetTargetNum(2);
  // The blocked enemy is not on the target list at all. Its place at the head of the lock-on shows
  // that the block list supplies candidates too.
  data.RegisterBlock(blocked.get(), true);
  ASSERT_TRUE(data.LockOnTarget(false));
  const auto list = data.LockTargetList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].get(), blocked.get());
  EXPECT_EQ(list[1].get(), a.get());
  EXPECT_EQ(data.GetBlockPriority(blocked.get()), 1);
  EXPECT_EQ(data.GetBlockPriority(a.get()), 0);
}

TEST_F(AttackDataTest, LockOnListsEachCandidateOnceBlockedFirstAndFollowsTheRuleKind) {
  auto unit = Make(T::Player);
  auto a = Make(T::Enemy, E::Ground, 1.f);
  auto b = Make(T::Enemy, E::Ground, 2.f);
  auto c = Make(T::Enemy, E::Ground, 3.f);
  AttackData& data = *unit->AttackData();
  data.SetTargetNum(3);
  data.RegisterBlock(b.get(), true);
  // The grid's list may name one object twice and the blocked one as well.
  for (auto* o : {a.get(), b.get(), a.get(), c.get()}) unit->AddTargetObjects(o);
  // Evaluates the kept rule anew at each call, so differences between two calls come from the
  // objects and lists, not from another lock-on.
  const auto locked = [&data] {
    std::vector<BattleObject*> out;
    for (const auto& o : data.LockTargetList()) out.push_back(o.get());
    return out;
  };
  struct Case {
    E targetType;
    bool blockerOnly;
    std::vector<BattleObject*> expected;
  };
  // With type Block the blocked enemy moves to the front, with Ground the list order holds and b
  // stays second, and blocker-only leaves b alone. The first case comes again at the end to show
  // that the kinds of rule tried in between leave nothing behind.
  for (const Case& c2 : {Case{E::Block, false, {b.get(), a.get(), c.get()}},
                         Case{E::Ground, false, {a.get(), b.get(), c.get()}}, Case{E::Ground, true, {b.get()}},
                         Case{E::Block, true, {b.get()}}, Case{E::Block, false, {b.get(), a.get(), c.get()}}}) {
    data.SetTargetType(c2.targetType);
    ASSERT_TRUE(data.LockOnTarget(c2.blockerOnly)) << static_cast<int>(c2.targetType) << " " << c2.blockerOnly;
    EXPECT_EQ(locked(), c2.expected) << static_cast<int>(c2.targetType) << " " << c2.blockerOnly;
    EXPECT_EQ(data.LockTarget(), c2.expected.front());
  }
  // The kept rule is read again: a target that leaves, then one that enters.
  b->SetActiveCollider(false);
  EXPECT_EQ(locked(), (std::vector<BattleObject*>{a.get(), c.get()}));
  auto d = Make(T::Enemy, E::Ground, 4.f);
  unit->AddTargetObjects(d.get());
  EXPECT_EQ(locked(), (std::vector<BattleObject*>{a.get(), c.get(), d.get()}));
  a->SetActiveCollider(false);
  EXPECT_EQ(data.LockTarget(), c.get());
}

TEST_F(AttackDataTest, BlockUpdateTakesFreeEnemiesUpToTheBlockCount) {
  auto unit = Make(T::Player);
  auto rival = Make(T::Player);
  unit->AttackData()->SetBlockNum(2);
  auto a = Make(T::Enemy);
  auto b = Make(T::Enemy);
  auto c = Make(T::Enemy);
  auto taken = Make(T::Enemy);
  // The mutual registration marks this enemy as blocked by the rival. The unit must then pass over
  // it although it is first in the block range.
  rival->AttackData()->RegisterBlock(taken.get(), true);
  for (auto* o : {static_cast<FieldObject*>(taken.get()), static_cast<FieldObject*>(a.get()),
                  static_cast<FieldObject*>(b.get()), static_cast<FieldObject*>(c.get())})
    unit->AddBlockObjects(o);
  AttackData& data = *unit->AttackData();
  // The range lists taken, a, b and c with room for two. The first is already blocked, a and b
  // fill the places, and c has to wait.
  data.UpdateBlock();
  ASSERT_EQ(data.BlockList().size(), 2u);
  EXPECT_EQ(data.BlockList()[0].get(), a.get());
  EXPECT_EQ(data.BlockList()[1].get(), b.get());
  EXPECT_EQ(a->AttackData()->BlockCharacter(), unit.get());
  EXPECT_EQ(taken->AttackData()->BlockCharacter(), rival.get());
  // The first of two blocked enemies has priority 2, while the only blocked one in the earlier
  // test has 1 and an enemy not blocked has 0. Earlier blocked enemies thus rank higher.
  EXPECT_EQ(data.GetBlockPriority(a.get()), 2);
  // a leaves the block range: released on both sides, and c is taken in the same update.
  unit->ClearBlockObjects();
  for (auto* o : {static_cast<FieldObject*>(b.get()), static_cast<FieldObject*>(c.get())}) unit->AddBlockObjects(o);
  data.UpdateBlock();
  ASSERT_EQ(data.BlockList().size(), 2u);
  EXPECT_EQ(data.BlockList()[0].get(), b.get());
  EXPECT_EQ(data.BlockList()[1].get(), c.get());
  EXPECT_FALSE(a->AttackData()->IsBlocking());
  data.ClearBlock();
  EXPECT_FALSE(data.IsBlocking());
  EXPECT_FALSE(b->AttackData()->IsBlocking());
}

TEST_F(AttackDataTest, DirectHitOnAWalkingNonBossStopsIt) {
  struct Case {
    T type;
    bool moving;
    Hit ownerHit;
    int missile;
    bool stops;
  };
  // Each case after the first changes one condition of the stop: the enemy stands still, it is of
  // type 20, the owner heals, or the shot is a missile.
  for (const Case c : {Case{T::Enemy, true, Hit::Physical, 0, true}, Case{T::Enemy, false, Hit::Physical, 0, false},
                       Case{static_cast<T>(20), true, Hit::Physical, 0, false}, Case{T::Enemy, true, Hit::Heal, 0, false},
                       Case{T::Enemy, true, Hit::Physical, 3, false}}) {
    auto unit = Make(T::Player);
    // Only the fighter's own hit type changes. The attack data stays Physical, so the healing
    // owner still locks on to the enemy and the case reaches the hit itself.
    unit->hitType = c.ownerHit;
    unit->AttackData()->SetMissileId(c.missile);
    auto enemy = Make(c.type);
    enemy->moving = c.moving;
    unit->AddTargetObjects(enemy);
    // Hits and missiles of earlier cases are still in the managers, so the checks below compare
    // with the counts taken here.
    const int queued = DamageCalcManager::Instance()->Count();
    const size_t missiles = MissileManager::Instance()->Missiles().size();
    ASSERT_TRUE(unit->LockOnTarget());
    unit->AttackData()->Attack({});
    const bool direct = c.missile == 0;
    EXPECT_EQ(DamageCalcManager::Instance()->Count(), queued + (direct ? 1 : 0));
    EXPECT_EQ(MissileManager::Instance()->Missiles().size(), missiles + (direct ? 0 : 1));
    // The stop is on the enemy as soon as Attack returns, while the hit itself is still waiting in
    // the queue. A missile only sets out here, so its case must show no buff.
    const auto& buffs = enemy->BuffList();
    EXPECT_EQ(buffs.size(), c.stops ? 1u : 0u) << static_cast<int>(c.type) << " " << c.moving;
    if (c.stops) {
      EXPECT_EQ(buffs[0]->StatusType(), CharacterStatus::Type::HitStop);
      EXPECT_EQ(buffs[0]->TerminalTime(), 15);
    }
  }
}

TEST_F(AttackDataTest, AMissileShotCarriesItsRowAndTargetAndAMissingRowShootsNothing) {
  auto unit = Make(T::Player);
  auto enemy = Make(T::Enemy);
  unit->AddTargetObjects(enemy);
  // A reference to the manager's own list, so later shots show in it without asking again.
  const auto& missiles = MissileManager::Instance()->Missiles();
  const size_t before = missiles.size();
  unit->AttackData()->SetMissileId(3);
  ASSERT_TRUE(unit->LockOnTarget());
  unit->AttackData()->Attack({});
  ASSERT_EQ(missiles.size(), before + 1);
  EXPECT_EQ(missiles.back()->Data()->baseData().missileId, 3);
  EXPECT_EQ(missiles.back()->TargetObject(), enemy.get());
  // The group read from the missile is that of the shooter, Player, not that of the enemy it flies
  // at.
  EXPECT_EQ(missiles.back()->TargetGroup(), T::Player);

  unit->AttackData()->SetMissileId(9);  // no row of that id
  // The attack stays a far one even without a row, so it does not turn into a direct hit. That is
  // why the damage queue has to stay unchanged below as well as the missile list.
  EXPECT_EQ(unit->AttackData()->AttackType(), eAttackType::Far);
  const int queued = DamageCalcManager::Instance()->Count();
  unit->AttackData()->Attack({});
  EXPECT_EQ(missiles.size(), before + 1);
  EXPECT_EQ(DamageCalcManager::Instance()->Count(), queued);
  EXPECT_TRUE(w.HasLog(engine::LogType::Error, "missile table has no row 9"));
}

TEST_F(AttackDataTest, AnAttackStrikesTheFirstTargetableLockOnEntriesOnceAndFixesThemForTheNext) {
  // Returns the struck objects in queue order and empties the queue, so the next attack is judged
  // on its own hits.
  const auto struck = [] {
    std::vector<BattleObject*> out;
    for (const auto& hit : DamageCalcManager::Instance()->AssaultDataList()) out.push_back(hit->Blocker());
    DamageCalcManager::Instance()->Clear();
    return out;
  };
  for (const int targetNum : {1, 2, 3, 4}) {
    auto unit = Make(T::Player);
    auto a = Make(T::Enemy, E::Ground, 1.f);
    auto hidden = Make(T::Enemy, E::Ground, 1.5f);
    auto b = Make(T::Enemy, E::Ground, 2.f);
    auto c = Make(T::Enemy, E::Ground, 3.f);
    hidden->SetActiveCollider(false);
    AttackData& data = *unit->AttackData();
    data.SetTargetNum(targetNum);
    // The grid's list may name one object twice.
    for (auto* o : {a.get(), hidden.get(), a.get(), b.get(), c.get()}) unit->AddTargetObjects(o);
    const std::vector<BattleObject*> all{a.get(), b.get(), c.get()};
    // Only three different enemies can be targeted, so a count of 4 still gives three. With a
    // count of 2 the result is a and b: neither the hidden enemy nor the second entry of a uses up
    // a place.
    const std::vector<BattleObject*> first(all.begin(), all.begin() + std::min<std::ptrdiff_t>(targetNum, 3));
    ASSERT_TRUE(data.LockOnTarget(false));
    DamageCalcManager::Instance()->Clear();
    data.Attack({});
    EXPECT_EQ(struck(), first) << targetNum;
    // The next attack strikes the fixed list again, less what can no longer be targeted; a new
    // enemy in range is not in it.
    auto d = Make(T::Enemy, E::Ground, 4.f);
    unit->AddTargetObjects(d.get());
    // Losing a frees no place for another enemy. With a count of 1 the next attack strikes
    // nothing, and with 2 it strikes b alone, although c was a candidate when the lock-on was
    // made.
    a->SetActiveCollider(false);
    data.Attack({});
    EXPECT_EQ(struck(), std::vector<BattleObject*>(first.begin() + 1, first.end())) << targetNum;
  }
}

TEST_F(AttackDataTest, PenetrationAddsWhatTheRayCrossesButNeverTheDestroyed) {
  auto unit = Make(T::Player);
  // The enemies stand on one line, so their x values give the order in which the ray meets them.
  // The one at 3.5 lies beyond the range of 150 used below, while the one at 2.9 is within it, as
  // the second run shows.
  auto first = Make(T::Enemy, E::Ground, 2.f);
  auto near = Make(T::Enemy, E::Ground, 2.5f);
  auto hidden = Make(T::Enemy, E::Ground, 2.8f);
  auto flyer = Make(T::Enemy, E::Fly, 2.9f);
  auto gone = Make(T::Enemy, E::Ground, 2.95f);
  auto far = Make(T::Enemy, E::Ground, 3.5f);
  for (auto& o : {first, near, hidden, flyer, gone, far}) {
    o->ReceiveCollider()->SetEnabled(true);
    // Small circles keep neighbours such as 2.9 and 2.95 from overlapping, so each is crossed on
    // its own.
    o->ReceiveCollider()->SetRadius(0.01f);
  }
  hidden->SetActiveCollider(false);  // unfiltered: struck though not targetable
  // Only the first enemy is on the target list, so any other one struck must have been added by
  // the ray.
  unit->AddTargetObjects(first);
  AttackData& data = *unit->AttackData();
  data.SetPenetration(150, false);
  ASSERT_TRUE(data.LockOnTarget(false));
  // Destroy only asks for the removal, unlike DestroyImmediate, so the attack has to recognise and
  // leave out an object on its way out.
  engine::Destroy(engine::Ref<engine::GameObject>(gone->gameObject()));
  DamageCalcManager::Instance()->Clear();
  data.Attack({});
  std::vector<BattleObject*> struck;
  for (const auto& hit : DamageCalcManager::Instance()->AssaultDataList()) struck.push_back(hit->Blocker());
  // Three are struck with a target number of 1, so penetration adds to the count. The flying enemy
  // is left out because a ground attack does not reach it, while being hidden does not protect
  // from the ray.
  EXPECT_EQ(struck, (std::vector<BattleObject*>{first.get(), near.get(), hidden.get()}));
  // With the all-target flag the flying one is taken as well.
  data.SetPenetration(150, true);
  // The attack before this fixed its list, so a new lock-on is needed to go back to a rule and
  // start again from the first enemy.
  ASSERT_TRUE(data.LockOnTarget(false));
  DamageCalcManager::Instance()->Clear();
  data.Attack({});
  struck.clear();
  for (const auto& hit : DamageCalcManager::Instance()->AssaultDataList()) struck.push_back(hit->Blocker());
  EXPECT_EQ(struck, (std::vector<BattleObject*>{first.get(), near.get(), hidden.get(), flyer.get()}));
  // A locked target whose destroy was asked for is not struck.
  data.SetPenetration(0, false);
  ASSERT_TRUE(data.LockOnTarget(false));
  // The destroy comes after the lock-on succeeded, so the refusal has to happen in the attack.
  // With penetration off, nothing else could be struck.
  engine::Destroy(engine::Ref<engine::GameObject>(first->gameObject()));
  DamageCalcManager::Instance()->Clear();
  data.Attack({});
  EXPECT_EQ(DamageCalcManager::Instance()->Count(), 0);
}

TEST_F(AttackDataTest, ResetRestoresTheDataSettings) {
  auto unit = Make(T::Player);
  AttackData& data = *unit->AttackData();
  data.SetMultiShotNum(4);
  data.SetPenetration(120, true);
  data.SetCritical(50);
  data.SetHealingLimit(9);
  data.SetMissileId(7);
  EXPECT_EQ(data.AttackType(), eAttackType::Far);
  data.SetBlockNum(3);
  // Multi-shot and critical cannot be lowered to 0 through their setters, which keep the larger
  // value, so Reset has to do it. The block count is not among the restored settings and stays 3.
  data.Reset();
  EXPECT_EQ(data.MultiShotNum(), 0);
  EXPECT_EQ(data.PenetrationRange(), 0);
  EXPECT_FALSE(data.IsPenetrationAllTarget());
  EXPECT_EQ(data.Critical(), 0);
  EXPECT_EQ(data.HealingLimit(), 0);
  EXPECT_EQ(data.AttackType(), eAttackType::Near);  // the data has no missile
  EXPECT_EQ(data.BlockNum(), 3);
  auto copy = data.Clone();
  data.RegisterBlock(Make(T::Enemy).get(), false);
  EXPECT_TRUE(copy->IsBlocking());  // shared until either side replaces it
}

TEST_F(AttackDataTest, ABlockListSeenEmptyIsReadAgainAfterAnyWrite) {
  // Each way a list is written, from the reader itself, a clone sharing its list, or the other
  // side of a mutual block, after the reader saw its list empty.
  enum class Write { CloneRegisters, CloneReBlocks, MutualRegister, SetList, OwnRegister };
  for (const Write write :
       {Write::CloneRegisters, Write::CloneReBlocks, Write::MutualRegister, Write::SetList, Write::OwnRegister}) {
    auto enemy = Make(T::Enemy);
    auto unit = Make(T::Player);
    AttackData& data = *enemy->AttackData();
    auto clone = data.Clone();
    // These two reads make the attack data note its list as empty. Without them the checks after
    // the write would pass even if that note were never renewed.
    ASSERT_FALSE(data.IsBlocking());
    ASSERT_EQ(data.BlockCharacter(), nullptr);
    switch (write) {
      // The clone shares the list and writes it in place, so the reader's own members do not
      // change. It can notice only through the count of writes common to all block lists.
      case Write::CloneRegisters: clone->RegisterBlock(unit.get(), false); break;
      case Write::CloneReBlocks: clone->ReBlock(unit.get()); break;
      case Write::MutualRegister: unit->AttackData()->RegisterBlock(enemy.get(), true); break;
      case Write::SetList: data.SetBlockList({engine::Ref<BattleObject>(unit.get())}); break;
      case Write::OwnRegister: data.RegisterBlock(unit.get(), false); break;
    }
    EXPECT_EQ(data.BlockCharacter(), unit.get()) << static_cast<int>(write);
    EXPECT_TRUE(data.IsBlockingTarget(*unit)) << static_cast<int>(write);
    EXPECT_TRUE(data.LockOnTargetExists(true)) << static_cast<int>(write);
    // Released again (the list replaced), it reads empty once more, and a clone's later write shows.
    data.DeregisterBlock(unit.get(), true);
    EXPECT_FALSE(data.IsBlocking()) << static_cast<int>(write);
    EXPECT_FALSE(data.LockOnTargetExists(true)) << static_cast<int>(write);
    // A new clone is needed, because the release gave the reader another list and the first clone
    // no longer shares it.
    auto later = data.Clone();
    later->ReBlock(unit.get());
    EXPECT_EQ(data.BlockCharacter(), unit.get()) << static_cast<int>(write);
    data.ClearBlock();
    EXPECT_FALSE(data.IsBlocking()) << static_cast<int>(write);
  }
}

TEST_F(AttackDataTest, TheBlockCharacterIsTheFirstBlockerStillThereAfterTheListWasSeen) {
  // The list is read once, then its blockers go or a clone sharing it writes it in place: each
  // later read gives its first blocker still there.
  struct Case {
    const char* name;
    int blockers;
    // Blockers destroyed after the first read, from the head.
    int gone;
    // A clone sharing the list appends a blocker after the first read.
    bool cloneAppends;
    // The blocker expected: its place among the made ones (the clone's is last), -1 for none.
    int expected;
  };
  const std::vector<Case> cases = {
      {"the only blocker stays", 1, 0, false, 0},
      {"the only blocker goes", 1, 1, false, -1},
      {"the head goes, the next one is there", 3, 1, false, 1},
      {"every blocker goes", 2, 2, false, -1},
      {"the only blocker goes after a clone appended one", 1, 1, true, 1},
  };
  for (const Case& c : cases) {
    auto enemy = Make(T::Enemy);
    AttackData& data = *enemy->AttackData();
    std::vector<engine::Ref<Fighter>> units;
    for (int i = 0; i < c.blockers; ++i) {
      units.push_back(Make(T::Player));
      data.RegisterBlock(units.back().get(), false);
    }
    auto clone = data.Clone();
    // Makes the reader remember the head and size of its list before anything changes; the cases
    // are about what it does with that memory afterwards.
    ASSERT_EQ(data.BlockCharacter(), units.front().get()) << c.name;
    if (c.cloneAppends) {
      units.push_back(Make(T::Player));
      clone->RegisterBlock(units.back().get(), false);
    }
    // Takes blockers away from the head on. With three made and one gone, the second one, index 1,
    // has to be found next.
    for (int i = 0; i < c.gone; ++i) engine::DestroyImmediate(units[static_cast<std::size_t>(i)]->gameObject());
    BattleObject* want = c.expected < 0 ? nullptr : units[static_cast<std::size_t>(c.expected)].get();
    EXPECT_EQ(data.BlockCharacter(), want) << c.name;
    EXPECT_EQ(data.IsBlocking(), want != nullptr) << c.name;
  }
}

class AttackDataCharacterTest : public ::testing::Test {
 protected:
  chara_test::CharacterWorld world;
};

// Covers the ban with a real character, whose status can be set. The same heal is asked before and
// after, so only the ban can account for the change.
TEST_F(AttackDataCharacterTest, HealBanCharactersAreNotHealed) {
  ASSERT_TRUE(world.loaded);
  AttackData heal;
  heal.SetAttackerGroup(T::Enemy);
  heal.SetHitType(Hit::Heal);
  heal.SetTargetType(E::All);
  // Set before Make so that the character is built from the changed row.
  world.row.moveType = CharacterType::Move::Ground;
  auto walker = world.Make();
  // Lowers the life so that the target counts as hurt; a full one would be refused with or without
  // the ban.
  walker->LifePoint->SetPoint(10, true);
  EXPECT_TRUE(heal.IsTarget(*walker));
  walker->Status.SetValid(CharacterStatus::Type::HealBan);
  // The status is marked valid first and then updated, and the heal is asked only after both
  // steps.
  walker->Status.Update();
  EXPECT_FALSE(heal.IsTarget(*walker));
}

}  // namespace
