/*
 * Deploys player units into a small world of loaded unit tables and checks how they block, refund
 * their cost, run skills, relocate, fly and leave the battlefield. Helpers build skill rows, class
 * actions and attackers in code, so a test states just the numbers it depends on. Most tests
 * deploy through the fixture, attach skills with SetSkills, then drive the unit by hand with calls
 * such as ActionUpdate and read its state back. PlayerManager, GameSystem, SortieCostManager and
 * SkillDataBase are shared singletons, so a test sets the points, counts or tables it relies on
 * before acting.
 */
#include "battle/units/players/Player.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/battle/EnemyData.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/skills/ClassAction.h"
#include "battle/talents/skills/SpSkill.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/players/PlayersTestSupport.h"
#include "battle/units/standins/TalentStandIns.h"
#include "battle/units/targeting/AttackData.h"
#include "masterdata/talents/SkillDataBase.h"
#include "masterdata/talents/eBuffType.h"

namespace {

using players_test::PlayersWorld;
using players_test::UnitTraits;
using PT = eSummonPointType;

// The minimum and maximum of each time are set to the same value, so the test's number holds
// wherever between them the skill takes its time from. An overChargeId of 0 leaves the skill
// without an over-charge.
cSkillData SkillRow(int id, int coolTime, int durationTime, int overChargeId = 0) {
  cSkillData row;
  row.id = id;
  row.minCoolTime = row.maxCoolTime = coolTime;
  row.minDurationTime = row.maxDurationTime = durationTime;
  row.overChargeSkillId = overChargeId;
  return row;
}

std::shared_ptr<Skill> MakeSkill(int id, int coolTime, int durationTime, int overChargeId = 0) {
  return std::make_shared<Skill>(SkillRow(id, coolTime, durationTime, overChargeId), nullptr);
}

std::shared_ptr<ClassAction> MakeClassAction(int durationTime) {
  cClassActionData row;
  row.id = 3;
  row.durationTime = durationTime;
  return std::make_shared<ClassAction>(row, nullptr);
}

class PlayerTest : public ::testing::Test {
 protected:
  // A fatal assertion here makes gtest skip the test body, so no test runs on tables that failed
  // to load. The 100 points and 10 sorties leave room for the deployments that follow.
  void SetUp() override {
    ASSERT_TRUE(world.loaded);
    PlayersWorld::Budget(100, 10);
  }
  // Returns null when the deployment is refused, which is why callers assert on the result before
  // using it.
  static engine::Ref<Player> Deployed(const UnitTraits& traits, PT pointType = PT::Near) {
    return PlayersWorld::Deploy(PlayersWorld::Unit(traits), PlayersWorld::Point(pointType));
  }

  PlayersWorld world;
};

// Enemy data that asks for a number of blockers.
class NeedyEnemyData : public EnemyData {
 public:
  // The need is fixed per object and overrides what the enemy row would give, so one plain row
  // serves for any number of blockers.
  NeedyEnemyData(std::shared_ptr<cEnemyData> row, int need) : EnemyData(std::move(row), 100), m_need(need) {}
  int NeedBlockNum() const override { return m_need; }

 private:
  int m_need;
};

// An enemy as the block rule sees it: its need-block number and how it attacks.
struct Attacker {
  engine::Ref<battle_test::TestBattleObject> object;
};

// Builds the enemy from three independent switches. The hit type goes into both the row and the
// attack setup, so the two agree on whether it heals. A missile id makes the attack ranged; a
// melee attacker simply never gets one.
Attacker MakeAttacker(bool ranged, bool healer, int needBlock) {
  cEnemyData row;
  row.id = 301;
  row.hitType = healer ? eDamageCalcType::Heal : eDamageCalcType::Physical;
  auto data = std::make_shared<NeedyEnemyData>(std::make_shared<cEnemyData>(row), needBlock);
  auto object = battle_test::MakeObject(eBattleObjectType::Enemy);
  object->Data = data;
  auto attack = std::make_shared<AttackData>(object.get(), data);
  attack->SetHitType(row.hitType);
  if (ranged) attack->SetMissileId(5);
  object->SetAttackSetup(attack);
  return {object};
}

TEST_F(PlayerTest, TheBlockRuleByPointAndSummonType) {
  struct Case {
    PT summon;
    PT point;
    int blockNum;
    bool ranged;
    bool healer;
    bool blocks;
  };
  // Each row changes one thing against a neighbour. For instance, the all-type unit on a far point
  // lets a melee enemy pass but stops a ranged one, while the far-type unit on the same point
  // stops neither.
  const Case cases[] = {
      {PT::Far, PT::Far, 1, false, false, false},   // far unit on a far point: no melee
      {PT::Far, PT::Far, 1, true, false, false},    // ... and no ranged enemy
      {PT::Far, PT::Far, 1, false, true, false},    // ... and no healer
      {PT::All, PT::Far, 1, false, false, false},   // an all-type unit on a far point: no melee
      {PT::All, PT::Far, 1, true, false, true},     // ... but a ranged enemy
      {PT::Near, PT::Near, 1, false, false, true},  // near unit on a near point blocks both
      {PT::Near, PT::Near, 1, true, false, true},
      {PT::Far, PT::Near, 1, true, false, true},  // a far unit not on a far point
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.summon) << "/" << static_cast<int>(c.point) << " ranged "
                                    << c.ranged << " healer " << c.healer);
    // Clearing the manager keeps the unit of the previous case from standing beside the new one.
    PlayerManager::Instance()->Clear();
    auto unit = Deployed({.summonType = c.summon, .blockNum = c.blockNum}, c.point);
    ASSERT_NE(unit, nullptr);
    // The temporary attacker lives until the end of this full expression, so the object behind the
    // dereferenced handle outlasts the CanBlock call.
    EXPECT_EQ(unit->CanBlock(*MakeAttacker(c.ranged, c.healer, 1).object), c.blocks);
  }
}

TEST_F(PlayerTest, AnEnemyThatNeedsMoreBlockersThanTheUnitHasIsNotBlocked) {
  struct Case {
    int blockNum;
    int needBlock;
    bool blocks;
  };
  // The unit blocks when its count is at least the need: 1 against 2 fails, while 2 against 2 and
  // 1 against 1 are enough.
  for (const Case c : {Case{1, 2, false}, Case{2, 2, true}, Case{1, 1, true}}) {
    SCOPED_TRACE(testing::Message() << c.blockNum << " vs " << c.needBlock);
    PlayerManager::Instance()->Clear();
    auto unit = Deployed({.blockNum = c.blockNum});
    ASSERT_NE(unit, nullptr);
    unit->UpdateParamBuff();
    EXPECT_EQ(unit->CanBlock(*MakeAttacker(false, false, c.needBlock).object), c.blocks);
  }
}

TEST_F(PlayerTest, ARetreatRefundsHalfTheCostUnlessATalentRaisesIt) {
  auto unit = Deployed({.cost = 13});
  ASSERT_NE(unit, nullptr);
  // Half of 13 is 6.5 and the refund is rounded down to 6.
  EXPECT_EQ(unit->GetEvacuateCost(), 6);
  unit->MainTalentExecutor().Add(std::make_shared<TalentCallbackStandIn>(
      [](TalentDefine::ActivateTiming timing, BattleObject*, BattleObject*, TalentOption* option) {
        // The callback answers this one timing and leaves others alone; the null check covers
        // calls that bring no option to write to. With 100 added the refund becomes the whole cost
        // of 13.
        if (timing == TalentDefine::ActivateTiming::EvacuateCostUp && option != nullptr) {
          option->AddList(TalentOption::ValueType::EvacuateCost, 100);
        }
      }));
  EXPECT_EQ(unit->GetEvacuateCost(), 13);
}

TEST_F(PlayerTest, ExecuteSkillIsRefusedWhileTheSpecialSkillIsAvailable) {
  auto unit = Deployed({});
  ASSERT_NE(unit, nullptr);
  // Both charged: a cool time of 60 with no wait left.
  auto skill = MakeSkill(1, 60, 30);
  auto special = std::make_shared<SpecialSkill>(SkillRow(2, 60, 30), nullptr);
  // Skills are handed over in the order normal, special, class action, with null for a slot the
  // unit does without.
  unit->SetSkills(skill, special, nullptr);
  skill->SetRemainTime(0.f);
  special->SetRemainTime(0.f);
  ASSERT_TRUE(skill->IsAvailable());
  ASSERT_TRUE(special->IsAvailable());
  EXPECT_EQ(unit->GetSkillStatus(), Player::SkillStatus::ActiveSpecialSkill);
  // Both skills are charged, but the special one takes precedence, so the normal one is refused
  // and stays idle. The argument false means this is not the automatic check.
  EXPECT_FALSE(unit->ExecuteSkill(false));
  EXPECT_FALSE(skill->IsActivated());
  EXPECT_TRUE(unit->ExecuteSpecialSkill(false));
  EXPECT_TRUE(special->IsActivated());
  // Using one restarts the other's charge.
  EXPECT_FALSE(skill->IsAvailable());
  // The refused attempt leaves no trace in the statistics: two calls were made and one use is
  // counted.
  EXPECT_EQ(unit->Data->Statistics()->SkillCount, 1);
}

TEST_F(PlayerTest, AGoneUnitsSkillNoLongerHoldsTheUnitsData) {
  auto unit = Deployed({});
  ASSERT_NE(unit, nullptr);
  cSkillData row = SkillRow(1, 60, 30);
  // The skill needs at least one talent, because the references to the owner's data that this test
  // counts come from the talents.
  cAbilityTalent talent;
  talent.talentId = static_cast<int>(eBuffType::PowerRatePlus);
  talent.AddParam({20});
  row.talentList.push_back(talent);
  auto skill = std::make_shared<Skill>(row, nullptr);
  // A weak pointer observes the count without adding to it. The baseline is read before SetSkills,
  // so a later rise comes from attaching the skill.
  const std::weak_ptr<const CharacterDataBase> data = unit->Data;
  const long unset = data.use_count();
  unit->SetSkills(skill, nullptr, nullptr);
  ASSERT_EQ(skill->Talents().size(), 1u);
  EXPECT_GT(data.use_count(), unset);  // the skill's talents know their owner's data
  // The local skill pointer is still held here, so the count can fall only if the skill's talents
  // let go of the data, not because the skill itself died. The check is "at most" because the
  // destroyed unit may drop references of its own too.
  engine::DestroyImmediate(unit->gameObject());
  // The data keeps its skill for the next deployment; the skill must not keep the data alive.
  EXPECT_LE(data.use_count(), unset);
}

TEST_F(PlayerTest, AnImpermanentSkillChangeRunsTheOtherSkillAndHandsItsCoolTimeBack) {
  // Skill 5 has to be in the database before the unit's skill starts, since the talent names the
  // replacement just by its id. Its cool time of 40 and duration of 10 differ from the unit's own
  // 100 and 30, so the checks can tell which skill supplied a value.
  auto table = std::make_shared<cSkillDataTable>();
  table->table.push_back(SkillRow(5, 40, 10));
  SkillDataBase::Instance()->SetTablesForTest(table, nullptr, nullptr);
  auto unit = Deployed({});
  ASSERT_NE(unit, nullptr);
  auto skill = MakeSkill(1, 100, 30);
  unit->SetSkills(skill, nullptr, nullptr);
  skill->SetRemainTime(0.f);
  // A start talent asks for skill 5 in place of the unit's own.
  unit->AddTalentStandIn(TalentDefine::TriggerTiming::SkillStart,
                         [](TalentDefine::ActivateTiming at, BattleObject*, BattleObject*, TalentOption* option) {
                           // The replacement is requested at the Instant timing alone, through the
                           // option that ExecuteSkill's start talents fill in.
                           if (at == TalentDefine::ActivateTiming::Instant && option != nullptr) {
                             option->Set(TalentOption::ValueType::ImpermanentChangeSkillId, 5);
                           }
                         });
  ASSERT_TRUE(unit->ExecuteSkill(false));
  // The running skill is a different object from the unit's own, which waits untouched as the old
  // skill until the replacement ends.
  ASSERT_NE(unit->GetSkill(), skill);
  EXPECT_EQ(unit->GetSkill()->Data().id, 5);
  EXPECT_TRUE(unit->GetSkill()->IsActivated());
  EXPECT_FALSE(skill->IsActivated());
  EXPECT_EQ(unit->GetOldSkill(), skill);
  // Eleven updates are one more than the replacement's duration of 10, enough for it to end and
  // for the swap back.
  for (int i = 0; i < 11; ++i) unit->ActionUpdate();
  // The unit's own skill is back, charging for the cool time of the skill that ran.
  EXPECT_EQ(unit->GetSkill(), skill);
  EXPECT_EQ(unit->GetOldSkill(), nullptr);
  // The wait is 40 frames from skill 5, not the 100 of the unit's own row.
  EXPECT_EQ(skill->CoolTimeFrame(), 40);
  EXPECT_FLOAT_EQ(skill->GetWaitTime(), 40.f);
}

TEST_F(PlayerTest, TheAutoSkillCheckRefusesASkillBarredFromIt) {
  auto unit = Deployed({});
  ASSERT_NE(unit, nullptr);
  auto row = SkillRow(1, 60, 30);
  // The flag concerns the automatic path alone: with the same charge, ExecuteSkill(true) is
  // refused and ExecuteSkill(false) goes through.
  row.isInvalidAutoSkill = true;
  auto skill = std::make_shared<Skill>(row, nullptr);
  unit->SetSkills(skill, nullptr, nullptr);
  skill->SetRemainTime(0.f);
  EXPECT_FALSE(unit->ExecuteSkill(true));
  EXPECT_TRUE(unit->ExecuteSkill(false));
  EXPECT_FALSE(unit->ExecuteSkill(false));  // already running
}

TEST_F(PlayerTest, ARelocationStopsTheSkillsUnlessTheyAreMovable) {
  for (const bool movable : {false, true}) {
    SCOPED_TRACE(movable);
    PlayerManager::Instance()->Clear();
    auto unit = Deployed({});
    ASSERT_NE(unit, nullptr);
    // A cool time of 0 makes the skill ready at once, with no need to set the remaining time. The
    // duration of 30 keeps it from running out during the test.
    auto skill = MakeSkill(1, 0, 30);
    auto classAction = MakeClassAction(30);
    unit->SetSkills(skill, nullptr, classAction);
    ASSERT_TRUE(unit->ExecuteSkill(false));
    ASSERT_TRUE(unit->ExecuteClassAction());
    // The flag must be set before MoveStart, where the running skill is either stopped or left
    // alone.
    unit->IsMovableSkill = movable;
    unit->SetMoveRoute({cMapPointData1{}, cMapPointData1{}}, 0, 0.f, 0);
    EXPECT_TRUE(unit->IsMovingOrMoveStandby());
    unit->MoveStart();
    // Only the normal skill depends on the flag. The class action keeps running and new skills are
    // banned in both passes.
    EXPECT_EQ(skill->IsActivated(), movable);
    EXPECT_TRUE(classAction->IsActivated());
    EXPECT_TRUE(unit->IsSkillBan());
  }
}

TEST_F(PlayerTest, AKeepOutDestinationPushesTheUnitOffWithItsFullCost) {
  auto unit = Deployed({.cost = 13});
  ASSERT_NE(unit, nullptr);
  // Emptying the points after the deployment makes the later balance equal to the refund alone:
  // the full 13, where an ordinary retreat would give 6.
  SortieCostManager::Instance()->SetPoint(0);
  unit->EvacuateFromKeepOut();
  EXPECT_EQ(SortieCostManager::Instance()->GetPoint(), 13);
  EXPECT_EQ(unit->GetLostCause(), Character::LostCause::KeepOut);
  EXPECT_TRUE(unit->IsDeleteStandby());
  // The unit is already waiting for deletion, so a repeated push must not pay a second time.
  unit->EvacuateFromKeepOut();
  EXPECT_EQ(SortieCostManager::Instance()->GetPoint(), 13);
}

// Deploy points by id, as the route points name them: point 7 alone.
struct PointsById {
  // The members below are initialised before this body runs, so the point and the manager exist
  // when the table is filled. The table shares ownership of the point, and a test can still change
  // it through the member.
  PointsById() {
    SummonPointManager::PointTable table;
    table.emplace(7, point);
    manager->AddPoint(nullptr, std::move(table));
  }
  // The x of 5 is the position the route in the next test ends at.
  std::shared_ptr<SummonPoint> point = PlayersWorld::Point(PT::Near, 5.f);
  std::shared_ptr<SummonPointManager> manager = std::make_shared<SummonPointManager>();
};

TEST_F(PlayerTest, ARouteTowardsAKeepOutPointEndsTheRelocationWithAFullRefund) {
  auto points = std::make_shared<PointsById>();
  GameSystem::Instance()->SetSummonPointManager(points->manager);
  // The order matters: the point is shared by both passes and is never reset, so the open case has
  // to run before the keep-out one.
  for (const bool keepOut : {false, true}) {
    SCOPED_TRACE(keepOut);
    PlayerManager::Instance()->Clear();
    PlayersWorld::Budget(100, 10);
    if (keepOut) points->point->ToKeepOut(-1, 0, 0);
    // The unit is deployed on a point of its own; point 7 is merely where its route leads.
    auto unit = Deployed({.cost = 13});
    ASSERT_NE(unit, nullptr);
    SortieCostManager::Instance()->SetPoint(0);
    // The start keeps its default values. The destination is tied to the deploy point by its id,
    // 7, and that is how the keep-out state is found.
    cMapPointData1 from;
    cMapPointData1 to;
    to.m_pos = {5.f, 0.f};
    to.m_pointId = 7;
    unit->SetMoveRoute({from, to}, 0, 0.f, 0);
    EXPECT_EQ(unit->IsKeepOutNextSummonPoint(), keepOut);
    // Setting the route took the first step already; a second step must not refund again.
    unit->ActLateMove();
    EXPECT_EQ(SortieCostManager::Instance()->GetPoint(), keepOut ? 13 : 0);
    EXPECT_EQ(unit->GetLostCause(), keepOut ? Character::LostCause::KeepOut : Character::LostCause::None);
  }
}

TEST_F(PlayerTest, AKeepOutPointUnderAStandingUnitPushesItOff) {
  auto point = PlayersWorld::Point();
  auto unit = PlayersWorld::Deploy(PlayersWorld::Unit({.cost = 8}), point);
  ASSERT_NE(unit, nullptr);
  // Zeroed after the deployment has been paid, so the 8 read below is purely the refund.
  SortieCostManager::Instance()->SetPoint(0);
  point->ToKeepOut(-1, 0, 0);
  EXPECT_EQ(SortieCostManager::Instance()->GetPoint(), 8);
  EXPECT_EQ(unit->GetLostCause(), Character::LostCause::KeepOut);
  point->ToKeepOut(-1, 0, 0);  // only the first keep-out pushes
  EXPECT_EQ(SortieCostManager::Instance()->GetPoint(), 8);
}

TEST_F(PlayerTest, TheNoticeRootsStandApartOnlyWhileBothNoticesShow) {
  std::string error;
  // The notice objects are put into the cache before the unit is deployed. A minimal template with
  // just a name is enough, because the test looks at the roots and not at the art.
  for (const char* path : {Player::SkillNoticePath, Player::ClassActionNoticePath}) {
    GameSystem::Instance()->SetCacheObject(path,
                                           engine::Template::ParseText("notice", path, R"({"name": "notice"})", &error));
  }
  auto unit = Deployed({});
  ASSERT_NE(unit, nullptr);
  // With no cool time the skill is ready on the first update, and its run of 3 is short enough for
  // the notice to return within the test.
  auto skill = MakeSkill(1, 0, 3);
  unit->SetSkills(skill, nullptr, MakeClassAction(30));
  const engine::Transform* skillRoot = unit->transform()->Find("SkillNotice/SkillNoticeOffsetRoot");
  const engine::Transform* classRoot = unit->transform()->Find("SkillNotice/ClassActionNoticeOffsetRoot");
  ASSERT_NE(skillRoot, nullptr);
  ASSERT_NE(classRoot, nullptr);
  // Apart means 0.2 to either side of the middle, the skill's root on the left and the class
  // action's on the right; otherwise both sit at 0.
  const auto expectApart = [&](bool apart) {
    EXPECT_FLOAT_EQ(skillRoot->localPosition().x, apart ? -0.2f : 0.f);
    EXPECT_FLOAT_EQ(classRoot->localPosition().x, apart ? 0.2f : 0.f);
  };
  expectApart(false);
  unit->ActionUpdate();
  ASSERT_TRUE(unit->IsActiveSkillNoticeIcon());
  ASSERT_TRUE(unit->IsActiveClassActionNoticeIcon());
  expectApart(true);
  unit->ActionUpdate();  // an unchanged pair keeps its places
  expectApart(true);
  // A running skill hides its notice: the class action's stands alone in the middle.
  ASSERT_TRUE(unit->ExecuteSkill(false));
  unit->ActionUpdate();
  ASSERT_FALSE(unit->IsActiveSkillNoticeIcon());
  expectApart(false);
  // The loop stops as soon as the notice returns. The limit of 10 turns a notice that never
  // returns into a failed assertion rather than an endless loop.
  for (int i = 0; i < 10 && !unit->IsActiveSkillNoticeIcon(); ++i) unit->ActionUpdate();
  ASSERT_TRUE(unit->IsActiveSkillNoticeIcon());
  expectApart(true);
}

TEST_F(PlayerTest, FlightRisesAndSinksByItsSpeed) {
  auto unit = Deployed({});
  ASSERT_NE(unit, nullptr);
  std::vector<float> heights;
  for (int i = 0; i < 12; ++i) {
    // The flight state lasts for one status pass, so it is set anew between PreUpdate and Update
    // in each round.
    unit->Status.PreUpdate();
    unit->Status.SetValid(CharacterStatus::Type::Flight);
    unit->Status.Update();
    unit->ActionUpdate();
    heights.push_back(unit->SkillFloating());
  }
  // The unit rises 0.05 per update: 0.05 after the first, 0.5 after the tenth, and the twelfth
  // shows that it stops there.
  EXPECT_FLOAT_EQ(heights[0], 0.05f);
  EXPECT_FLOAT_EQ(heights[9], 0.5f);
  EXPECT_FLOAT_EQ(heights[11], 0.5f);
  EXPECT_TRUE(unit->IsFlight());
  // A status pass without SetValid drops the flight state. Ten updates at the same speed then
  // bring the unit from 0.5 back to 0.
  unit->Status.PreUpdate();
  unit->Status.Update();
  for (int i = 0; i < 10; ++i) unit->ActionUpdate();
  EXPECT_FLOAT_EQ(unit->SkillFloating(), 0.f);
}

TEST_F(PlayerTest, LeavingFreesThePointAndCountsADeadUnit) {
  auto point = PlayersWorld::Point();
  auto unit = PlayersWorld::Deploy(PlayersWorld::Unit(), point);
  ASSERT_NE(unit, nullptr);
  EXPECT_TRUE(point->IsSummoned());
  // The count belongs to the shared GameSystem, so it is reset for the check of exactly one death.
  GameSystem::Instance()->ResetDeadCount();
  unit->Dead();
  // The results are read after the manager's next BeforeAction, which also has to leave its list
  // of dead units empty.
  PlayerManager::Instance()->BeforeAction();
  EXPECT_FALSE(point->IsSummoned());
  EXPECT_EQ(unit->GetSummonPoint(), nullptr);
  EXPECT_EQ(GameSystem::Instance()->DeadCount(), 1);
  EXPECT_EQ(PlayerManager::Instance()->GetDeathObjects().size(), 0u);
}

TEST_F(PlayerTest, TheWaitMotionByOverChargeSkillClassAndBlock) {
  auto unit = Deployed({});
  ASSERT_NE(unit, nullptr);
  auto table = std::make_shared<cSkillDataTable>();
  // Skill 2 serves as the over-charge of skill 1 and is looked up by id, so the table is installed
  // before that skill is made. Its cool time of 1 lets a single update fill it.
  table->table.push_back(SkillRow(2, 1, 10));
  SkillDataBase::Instance()->SetTablesForTest(table, nullptr, nullptr);
  auto skill = MakeSkill(1, 0, 30, 2);
  auto classAction = MakeClassAction(30);
  unit->SetSkills(skill, nullptr, classAction);
  EXPECT_EQ(unit->GetWaitMotionType(), Player::WaitMotion::Normal);
  EXPECT_EQ(unit->GetMoveMotionType(), Player::MoveMotion::Normal);
  EXPECT_EQ(unit->GetAttackMotionType(), Character::AttackMotion::Normal);
  ASSERT_TRUE(unit->ExecuteSkill(false));
  EXPECT_EQ(unit->GetWaitMotionType(), Player::WaitMotion::Skill);
  EXPECT_EQ(unit->GetAttackMotionType(), Character::AttackMotion::SkillNormal);
  // The class action starts on top of the running skill, and the motion changes from the skill's
  // to the class action's.
  ASSERT_TRUE(unit->ExecuteClassAction());
  EXPECT_EQ(unit->GetWaitMotionType(), Player::WaitMotion::ClassSkill);
  EXPECT_EQ(unit->GetMoveMotionType(), Player::MoveMotion::ClassActionSkill);
  // The over-charge fills only while the skill is not running.
  skill->Stop(Skill::NormalCause);
  // One update fills the over-charge, and with a cool time of 0 the skill itself can start again
  // at once.
  skill->ActUpdate();
  ASSERT_TRUE(skill->IsOverChargeAvailable());
  // This start brings the over-charge with it. The class action has not been stopped, so the
  // motions are the combined ones.
  ASSERT_TRUE(unit->ExecuteSkill(false));
  ASSERT_TRUE(skill->IsOverChargeActivated());
  EXPECT_EQ(unit->GetWaitMotionType(), Player::WaitMotion::ClassOverCharge);
  EXPECT_EQ(unit->GetMoveMotionType(), Player::MoveMotion::ClassActionOverCharge);
  EXPECT_EQ(unit->GetAttackMotionType(), Character::AttackMotion::ClassActionOverCharge);
  // A motion the art lacks falls back to the plain wait.
  EXPECT_EQ(unit->GetWaitAnimName(Player::WaitMotion::ClassOverChargeBlock),
            unit->GetWaitAnimName(Player::WaitMotion::Normal));
}

}  // namespace
