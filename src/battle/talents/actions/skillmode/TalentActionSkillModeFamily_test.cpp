/*
 * Exercises the skill and mode actions as a battle would use them: each is created by its type
 * number, executed on a deployed player unit or an enemy character and, where the end matters,
 * finished with Deactivate. The fixture fills and installs the skill tables first, because
 * Deployed gives its units skills from them. Effects are read back from the unit, from a
 * TalentOption or from PlayerManager. Runs on enemies show that the actions meant for player units
 * leave other characters alone.
 */
#include "battle/talents/actions/skillmode/TalentActionSkillModeFamily.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/core/random/GameRandom.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/talents/enemyacts/SpActionDatabase.h"
#include "battle/talents/skills/ClassAction.h"
#include "battle/talents/skills/Skill.h"
#include "battle/talents/skills/SkillsTestSupport.h"
#include "battle/talents/skills/SpSkill.h"
#include "battle/units/characters/CharacterTestSupport.h"
#include "battle/units/players/PlayersTestSupport.h"
#include "engine/testing/World.h"
#include "masterdata/talents/SkillDataBase.h"

namespace {

using TalentDefine::ActivateTiming;
using TalentDefine::RangeType;
using TalentDefine::TriggerTiming;
using VT = TalentOption::ValueType;
using players_test::PlayersWorld;
using talents_test::Params;

// The returned shared_ptr owns the new action. The range defaults to Owner, so the object passed
// as owner is also the one the action finds as its target.
std::shared_ptr<TalentAction> Make(int type, const std::vector<std::vector<int>>& params,
                                   TriggerTiming trigger = TriggerTiming::Passive, RangeType range = RangeType::Owner) {
  auto action = std::shared_ptr<TalentAction>(TalentDefine::GetTalentAction(type));
  action->Setup(type, Params(params), nullptr, trigger, BuffParamData::BuffTiming::Normal, range,
                eSimultaneousPattern::Single, 0.f, 0);
  return action;
}

// Player units deployed from card 101, with skills 11 and 12 (cool time 300) and special
// skills 21 and 22 in the skill tables.
class TalentSkillModeActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(players.loaded);
    // The fixed seed makes the random draws repeat from run to run.
    GameRandom::Init(5);
    PlayersWorld::Budget(100, 10);
    for (int id : {11, 12, 21, 22}) skills.skills->table.push_back(skills_test::SkillRow(id, 300, 60));
    cClassActionData classAction;
    classAction.id = 3;
    classAction.maxPoint = 200;
    classAction.durationTime = 30;
    skills.classActions->table.push_back(classAction);
    // Installed after the rows are in place; a test that adds a row of its own calls Install
    // again.
    skills.Install();
  }
  void TearDown() override {
    PlayerManager::Instance()->Clear();
    // One test installs special action tables, and the nulls take them out again before the next
    // test.
    SpecialActionDatabase::Instance()->SetTables(nullptr, nullptr, nullptr, nullptr, nullptr);
  }
  // Each call uses a new point, so two units of one test do not share a place. The result can be
  // null, so callers assert on it before use.
  engine::Ref<Player> Deployed() {
    auto unit = PlayersWorld::Deploy(PlayersWorld::Unit(), PlayersWorld::Point(eSummonPointType::Near, next++));
    if (unit != nullptr) {
      unit->SetSkill(11);
      unit->SetSpecialSkill(21);
    }
    return unit;
  }
  // The guest is always null, so a target can only come from the owner. Without an option the
  // action receives null, which makes the random skill action do nothing.
  static bool Run(TalentAction& action, BattleObject* owner, TalentOption* option = nullptr) {
    return action.Execute(owner, nullptr, option, nullptr);
  }

  engine::testing::World world;
  PlayersWorld players;
  skills_test::SkillTables skills;
  float next = 1.f;
};

TEST_F(TalentSkillModeActionTest, TriggersMapToTheirActivateTimings) {
  struct Case {
    int type;
    TriggerTiming trigger;
    ActivateTiming expected;
  };
  // The rows cover branches of the overrides as well as triggers left to the base class, such as
  // Attack for 1081 and Passive for 1013.
  const Case cases[] = {
      {1081, TriggerTiming::Dead, ActivateTiming::Instant},
      {1081, TriggerTiming::Lost, ActivateTiming::Instant},
      {1081, TriggerTiming::Attack, ActivateTiming::None},
      {1127, TriggerTiming::Attack, ActivateTiming::BeforeCalcForAttacker},
      {1127, TriggerTiming::Block, ActivateTiming::BeforeCalcForBlocker},
      {1127, TriggerTiming::Organize, ActivateTiming::None},
      {1127, TriggerTiming::BattleStart, ActivateTiming::None},
      {1127, TriggerTiming::Dead, ActivateTiming::Instant},
      {1006, TriggerTiming::Dead, ActivateTiming::Instant},
      {1006, TriggerTiming::EntryPoint, ActivateTiming::Instant},
      {1006, TriggerTiming::Passive, ActivateTiming::Instant},  // raised as EarlyPassive
      {1087, TriggerTiming::Organize, ActivateTiming::Instant},
      {1013, TriggerTiming::Passive, ActivateTiming::Instant},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Make(c.type, {{1}}, c.trigger)->ActivateTiming(), c.expected) << c.type << " " << static_cast<int>(c.trigger);
  }
  // These two actions replace Manual and Passive by EarlyPassive, so the trigger read back differs
  // from the one passed in.
  EXPECT_EQ(Make(1006, {}, TriggerTiming::Manual)->TriggerTiming(), TriggerTiming::EarlyPassive);
  EXPECT_EQ(Make(1072, {{1}}, TriggerTiming::Passive)->TriggerTiming(), TriggerTiming::EarlyPassive);
}

TEST_F(TalentSkillModeActionTest, ChangeSkillChangesAtTheLastEndAndKeepsTheShortening) {
  engine::Ref<Player> unit = Deployed();
  ASSERT_NE(unit, nullptr);
  ASSERT_NE(unit->GetSkill(), nullptr);
  // The 40 is collected by the old skill 11 and must turn up again on skill 12 at the end.
  unit->GetSkill()->ShortenWaitTime(40, false);
  ASSERT_EQ(unit->GetSkill()->ShortenedWaitTime(), 40);

  // p1 = 3 asks for three ends: the first leaves 2, the second 1, and the third finds no more than
  // 1 and changes the skill.
  auto action = Make(1013, {{12}, {3}});
  for (int end = 1; end <= 3; ++end) {
    Run(*action, unit.get());
    // Running the action leaves skill 11 in place, since the change belongs to the end.
    EXPECT_EQ(unit->GetSkill()->Data().id, 11) << end;
    action->Deactivate();
    // The last end changes the skill instead of counting, so p1 stays at 1 and the formula, which
    // would give 0, no longer fits.
    if (end < 3) {
      EXPECT_EQ(action->GetParam(1), 3 - end);
    }
  }
  ASSERT_NE(unit->GetSkill(), nullptr);
  EXPECT_EQ(unit->GetSkill()->Data().id, 12);
  EXPECT_EQ(unit->GetSkill()->ShortenedWaitTime(), 40);
  // The carried 40 must come off the new skill's actual wait, not just appear in its tally.
  EXPECT_FLOAT_EQ(unit->GetSkill()->GetWaitTime(), unit->GetSkill()->CoolTimeFrame() - 40.f);
}

TEST_F(TalentSkillModeActionTest, ChangeSpecialSkillCarriesNoShorteningAndEnemiesAreLeftAlone) {
  engine::Ref<Player> unit = Deployed();
  ASSERT_NE(unit, nullptr);
  unit->GetSpecialSkill()->ShortenWaitTime(40, false);
  auto action = Make(1014, {{22}});
  Run(*action, unit.get());
  // The old special skill stays until the talent ends.
  EXPECT_EQ(unit->GetSpecialSkill()->Data().id, 21);
  action->Deactivate();
  ASSERT_NE(unit->GetSpecialSkill(), nullptr);
  EXPECT_EQ(unit->GetSpecialSkill()->Data().id, 22);
  // Unlike the skill in the test above, the new special skill starts without the 40 its
  // predecessor had collected.
  EXPECT_EQ(unit->GetSpecialSkill()->ShortenedWaitTime(), 0);

  // An enemy arms no undo: its end does nothing.
  chara_test::CharacterWorld chars;
  auto enemy = chars.Make();
  auto onEnemy = Make(1013, {{12}});
  Run(*onEnemy, enemy.get());
  onEnemy->Deactivate();
  // Null means that the end never gave skill 12 to the enemy.
  EXPECT_EQ(enemy->Data->GetSkill(), nullptr);
}

TEST_F(TalentSkillModeActionTest, WaitShorteningsReachTheirSkills) {
  engine::Ref<Player> unit = Deployed();
  ASSERT_NE(unit, nullptr);
  // The waits are taken beforehand so that the checks compare differences and do not depend on the
  // starting values.
  const float skillWait = unit->Data->GetSkill()->GetWaitTime();
  const float specialWait = unit->Data->GetSpecialSkill()->GetWaitTime();
  // One run takes the same 50 off both the skill and the special skill.
  Run(*Make(1081, {{50}}, TriggerTiming::Dead), unit.get());
  EXPECT_FLOAT_EQ(unit->Data->GetSkill()->GetWaitTime(), skillWait - 50.f);
  EXPECT_FLOAT_EQ(unit->Data->GetSpecialSkill()->GetWaitTime(), specialWait - 50.f);

  // The class action is shortened for a player unit that has one; others are skipped.
  unit->SetClassAction(3);
  ASSERT_NE(unit->GetClassAction(), nullptr);
  const float classWait = unit->GetClassAction()->GetWaitTime();
  Run(*Make(1127, {{30}}, TriggerTiming::Dead), unit.get());
  EXPECT_FLOAT_EQ(unit->GetClassAction()->GetWaitTime(), classWait - 30.f);
  engine::Ref<Player> without = Deployed();
  ASSERT_NE(without, nullptr);
  // Passing over a unit without a class action, or an enemy, is no failure: Execute still returns
  // true.
  EXPECT_TRUE(Run(*Make(1127, {{30}}, TriggerTiming::Dead), without.get()));
  chara_test::CharacterWorld chars;
  auto enemy = chars.Make();
  EXPECT_TRUE(Run(*Make(1127, {{30}}, TriggerTiming::Dead), enemy.get()));
}

TEST_F(TalentSkillModeActionTest, SkillRandomDrawsByWeight) {
  struct Case {
    std::vector<std::pair<int, int>> entries;
    int draw;
    int expected;
  };
  // The weights 1, 1 and 2 split the draws 1 to 4: 1 gives 31, 2 gives 32, and both 3 and 4 give
  // 33. Weights of 0 never cover a draw of 1 and an empty list offers nothing, so both end in 0.
  const Case cases[] = {
      {{{1, 31}, {1, 32}, {2, 33}}, 1, 31}, {{{1, 31}, {1, 32}, {2, 33}}, 2, 32}, {{{1, 31}, {1, 32}, {2, 33}}, 3, 33},
      {{{1, 31}, {1, 32}, {2, 33}}, 4, 33}, {{{0, 31}, {0, 32}}, 1, 0},           {{}, 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TalentActionSkillRandom::ChooseSkillId(c.entries, c.draw), c.expected) << c.draw;
  }

  // Three talents of one group: the draw runs over their weights and reaches the unit's option.
  std::vector<std::shared_ptr<TalentAction>> actions;
  TalentAction::TalentList group;
  const std::vector<std::vector<std::vector<int>>> params = {{{1}, {31}}, {{1}, {32}}, {{2}, {33}}};
  for (const auto& p : params) {
    auto action = std::shared_ptr<TalentAction>(TalentDefine::GetTalentAction(1124));
    actions.push_back(action);
    group.push_back(talents_test::RecordingTalent(std::make_shared<TalentData>(
        action, 1124, Params(p), nullptr, TriggerTiming::Passive, BuffParamData::BuffTiming::Normal, RangeType::Owner,
        eSimultaneousPattern::Single, 0.f, 0)));
  }
  // The group is handed out only when it is complete, so that each action sees all three talents.
  for (const auto& action : actions) action->SetSameTalents(group);
  engine::Ref<Player> unit = Deployed();
  ASSERT_NE(unit, nullptr);
  for (int seed = 1; seed <= 12; ++seed) {
    GameRandom::Init(seed);
    // The action makes this same call for a total weight of 4, so the seed's first number
    // foretells its draw. The second Init rewinds the generator so that the action gets that
    // number again.
    const int draw = GameRandom::Range(1, 5);
    GameRandom::Init(seed);
    TalentOption option;
    // The middle talent is run, yet 31 and 33 can come out as well, because the lottery spans the
    // group and not the talent that acts.
    Run(*actions[1], unit.get(), &option);
    EXPECT_EQ(option.GetData(VT::ImpermanentChangeSkillId), draw == 1 ? 31 : draw == 2 ? 32 : 33) << seed;
  }
  // Only a player unit takes a drawn skill.
  chara_test::CharacterWorld chars;
  auto enemy = chars.Make();
  TalentOption option;
  Run(*actions[0], enemy.get(), &option);
  // Not even a 0 is written, so a reader of the option can tell that no draw took place.
  EXPECT_FALSE(option.ContainsData(VT::ImpermanentChangeSkillId));
}

TEST_F(TalentSkillModeActionTest, SkillRandomHandsOutTheTalentsOfItsSkillOnce) {
  cSkillData row = skills_test::SkillRow(40, 300, 60);
  row.talentList = {skills_test::TalentRow(1009), skills_test::TalentRow(1010)};
  skills.skills->table.push_back(row);
  // Installed again because row 40 was added after SetUp had installed the tables.
  skills.Install();
  auto action = Make(1124, {{1}, {40}});
  const auto first = action->ExtraTalents();
  EXPECT_EQ(first.size(), 2u);
  // The second call must return the very talents of the first, as the list is built once and kept.
  EXPECT_EQ(action->ExtraTalents(), first);
  // There is no skill 41, which gives an empty list and no failure.
  EXPECT_TRUE(Make(1124, {{1}, {41}})->ExtraTalents().empty());
}

TEST_F(TalentSkillModeActionTest, MovableSkillLastsUntilItsEnd) {
  engine::Ref<Player> unit = Deployed();
  ASSERT_NE(unit, nullptr);
  auto action = Make(1103, {});
  Run(*action, unit.get());
  EXPECT_TRUE(unit->IsMovableSkill);
  // The flag lasts past the run itself and is cleared by the end alone.
  action->Deactivate();
  EXPECT_FALSE(unit->IsMovableSkill);
}

TEST_F(TalentSkillModeActionTest, ModeChangeSetsTheIdAndItsEndCancelsIt) {
  chara_test::CharacterWorld chars;
  chars.row.modeChangeId = 17;
  struct Case {
    std::vector<std::vector<int>> params;
    int expected;
  };
  // The enemy's own id 17 is used when p0 is missing or 0, while a p0 of 9 takes its place.
  const Case cases[] = {{{}, 17}, {{{0}}, 17}, {{{9}}, 9}};
  for (const Case& c : cases) {
    auto enemy = chars.Make();
    auto action = Make(1006, c.params);
    TalentOption option;
    // Starts at 0, so the 1 read below is what the action added.
    option.Set(VT::Comeback, 0);
    Run(*action, enemy.get(), &option);
    EXPECT_EQ(enemy->ModeChangeId(), c.expected);
    EXPECT_EQ(option.GetResult(VT::Comeback), 1);
    action->Deactivate();
    // This asks only that the set id is gone, not which id follows it.
    EXPECT_NE(enemy->ModeChangeId(), c.expected);
  }
  EXPECT_EQ(Make(1006, {{9}})->ExtraEnemyIndex(), 9);
  // A dead character keeps its mode change.
  auto dying = chars.Make();
  auto action = Make(1006, {{9}});
  // Run without an option: the mode is still set, and just the comeback mark is left out.
  Run(*action, dying.get());
  // The unit dies between the run and the end, so the closure finds it dead and does not cancel
  // the 9.
  dying->LifePoint->SetPoint(0);
  action->Deactivate();
  EXPECT_EQ(dying->ModeChangeId(), 9);
}

TEST_F(TalentSkillModeActionTest, SpecialActionPreloadsTheMissilesOfItsActionAndGroup) {
  auto actions = std::make_shared<cSpecialActionDataTable>();
  // Each missile is ten times its action's id, so a result shows which action it came from.
  for (auto [id, missile] : std::vector<std::pair<int, int>>{{5, 50}, {6, 60}, {7, 70}}) {
    cSpecialActionData row;
    row.id = id;
    row.missile = missile;
    actions->table.push_back(row);
  }
  auto groups = std::make_shared<cSpecialActionGroupDataTable>();
  cSpecialActionGroupData group;
  group.id = 9;
  // Slot 1 stays unused between two used slots, so the walk has to pass over it and still reach
  // action 7.
  group.groupParams[0].specialActionId = 6;
  group.groupParams[2].specialActionId = 7;
  groups->table = {group};
  SpecialActionDatabase::Instance()->SetTables(actions, groups, nullptr, nullptr, nullptr);

  talents_test::LogCapture log;
  // {5, 9} is one parameter with two values: action 5 gives missile 50, and group 9 adds 60 and 70
  // through its steps 6 and 7.
  EXPECT_EQ(Make(1072, {{5, 9}})->ExtraSpecialMissileIndexes(), (std::vector<int>{50, 60, 70}));
  EXPECT_EQ(Make(1072, {{5}})->ExtraSpecialMissileIndexes(), (std::vector<int>{50}));
  // Checked before the next call, which does write this message. Leaving out the group is no
  // error.
  EXPECT_FALSE(log.Contains("SpecialActionGroup Data not found"));
  // Group 8 has no row: the action's own missile is still returned and the id is logged.
  EXPECT_EQ(Make(1072, {{5, 8}})->ExtraSpecialMissileIndexes(), (std::vector<int>{50}));
  EXPECT_TRUE(log.Contains("SpecialActionGroup Data not found. id:8"));
}

TEST_F(TalentSkillModeActionTest, BattleWideSwitchesReachThePlayerManager) {
  auto data = PlayersWorld::Unit();
  PlayerManager::Instance()->AddStandbyPlayer(data);
  // No owner is needed, since the switch works on PlayerManager, which passes the facing on to its
  // standby units. Left comes first, so the later turn to the right is a visible change.
  Run(*Make(1087, {{1}}, TriggerTiming::Organize), nullptr);
  EXPECT_FALSE(data->IsLookAtRight);
  Run(*Make(1087, {{0}}, TriggerTiming::Organize), nullptr);
  EXPECT_TRUE(data->IsLookAtRight);

  Run(*Make(1097, {{1}}), nullptr);
  EXPECT_TRUE(PlayerManager::Instance()->IsMoveFlyBan);
  // A missing p0 reads as 0 and lifts the ban that the run before had set.
  Run(*Make(1097, {}), nullptr);
  EXPECT_FALSE(PlayerManager::Instance()->IsMoveFlyBan);
}

}  // namespace
