/*
 * Checks condition lists by building small ones from rows, running them against battle objects and
 * comparing the answers. A list reads its own rows, the object or data passed to Check, the owner
 * it is bound to, and battle-wide state such as claimed exclusive ids, the next hit type and the
 * standing quest. That last part outlives a single list, so the fixture clears the condition state
 * before each test and several tests clear it again midway. Many cases come in pairs, plain and
 * with the "!" option, because a row that has nothing to read must fail both ways instead of being
 * inverted into a pass.
 */
#include "battle/talents/conditions/InvokingCondition.h"

#include <gtest/gtest.h>

#include "battle/core/system/BattleQuestState.h"
#include "battle/core/system/GameSystem.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/talents/lifecycle/TalentExecutor.h"
#include "battle/units/characters/CharacterTestSupport.h"
#include "engine/testing/World.h"
#include "masterdata/quest/QuestData.h"

namespace {

using talents_test::Condition;
using talents_test::Row;
using K = eTalentCondType;

// GoogleTest builds a new fixture for each test, so changes to the unit's life or indomitable flag
// do not carry over. Static condition state does, which is why SetUp clears it.
class InvokingConditionTest : public ::testing::Test {
 protected:
  // Clear comes first so that an exclusive id claimed by an earlier test cannot make a list fail
  // here. The unit starts at full life as a plain player object, not a character.
  void SetUp() override {
    InvokingCondition::Clear();
    unit = battle_test::MakeObject(eBattleObjectType::Player, "unit");
    unit->SetLife(100, 100);
  }
  // A row that passes or fails on the test unit (a player unit).
  static cAbilityTrigger Holds(bool holds, std::vector<std::string> option = {}) {
    // The unit is a player unit, so asking for 1 matches and asking for 0 does not; either way the
    // row has a subject and is really evaluated.
    return Row(K::IsPlayerUnit, {holds ? 1 : 0}, std::move(option));
  }
  // Declared before the unit, so it is built first and destroyed last: the unit never outlives the
  // world.
  engine::testing::World world;
  engine::Ref<battle_test::TestBattleObject> unit;
};

// Rows a and d stand alone while b and c carry the option "1|", which puts them in OR group 1. The
// expected answer is a && (b || c) && d.
TEST_F(InvokingConditionTest, OrGroupsNeedOneOfTheirRows) {
  struct Case {
    bool a, b, c, d;
    bool holds;
  };
  // The first three cases vary which of b and c passes. The fourth fails both, and the last two
  // show that a full group cannot make up for a failing plain row.
  const Case cases[] = {
      {true, false, true, true, true},   {true, true, false, true, true},  {true, true, true, true, true},
      {true, false, false, true, false}, {false, true, true, true, false}, {true, true, true, false, false},
  };
  for (const Case& c : cases) {
    auto condition = Condition({Holds(c.a), Holds(c.b, {"1|"}), Holds(c.c, {"1|"}), Holds(c.d)});
    EXPECT_EQ(condition->Check(unit.get()), c.holds) << c.a << c.b << c.c << c.d;
  }
  // With no rows there is nothing to fail, so an empty list passes.
  EXPECT_TRUE(Condition({})->Check(unit.get()));
  // Two groups each need a passing row; group 33 shares a bit with group 1.
  EXPECT_FALSE(Condition({Holds(true, {"1|"}), Holds(false, {"2|"})})->Check(unit.get()));
  // Group 2 has one failing and one passing row, and the passing one is enough.
  EXPECT_TRUE(Condition({Holds(true, {"1|"}), Holds(false, {"2|"}), Holds(true, {"2|"})})->Check(unit.get()));
  // The group mask has 32 bits and 33 is 32 more than 1, so the two groups fall on one bit. The
  // passing row of group 1 therefore also satisfies the failing row of group 33.
  EXPECT_TRUE(Condition({Holds(true, {"1|"}), Holds(false, {"33|"})})->Check(unit.get()));
}

// The first SetLife argument is the maximum and the second the current life, so with a maximum of
// 100 the life equals the rate in percent: 49 of 100 is below 50, while 50 of 100 passes "<=" but
// not "<".
TEST_F(InvokingConditionTest, HpRateComparesWithItsOptions) {
  struct Case {
    int life;
    const char* op;
    bool holds;
  };
  for (const Case& c : {Case{49, "<", true}, Case{50, "<", false}, Case{50, "<=", true}, Case{50, ">=", true},
                        Case{51, ">", true}, Case{50, ">", false}}) {
    unit->SetLife(100, c.life);
    EXPECT_EQ(Condition({Row(K::HpRate, {50}, {c.op})})->Check(unit.get()), c.holds) << c.life << c.op;
  }
  unit->SetLife(100, 50);
  // Without an operator an equal rate passes, and "!" turns that same match into a failure.
  EXPECT_TRUE(Condition({Row(K::HpRate, {50})})->Check(unit.get()));
  EXPECT_FALSE(Condition({Row(K::HpRate, {50}, {"!"})})->Check(unit.get()));
  EXPECT_FALSE(Condition({Row(K::HpRate, {50})})->Check(static_cast<BattleObject*>(nullptr)));
  EXPECT_FALSE(Condition({Row(K::HpRate, {50}, {"!"})})
                   ->Check(static_cast<BattleObject*>(nullptr)));  // no subject fails whatever the options
}

// The quest's category, map type and clear, and the scenario and replay flags, are the battle's:
// with no battle standing every such row fails, inverted or not.
TEST_F(InvokingConditionTest, TheQuestRowsReadTheBattleTheSceneStarted) {
  // Builds a fresh one-row list for each question, so an answer depends on the battle state at
  // that moment and on nothing kept from an earlier call.
  const auto holds = [this](K kind, int number, std::vector<std::string> option = {}) {
    return Condition({Row(kind, {number}, std::move(option))})->Check(unit.get());
  };
  // Asking plain and inverted tells a row that cannot be read from one that reads as false: the
  // latter would pass with "!".
  for (const K kind : {K::IsScenarioPlay, K::IsNotCleared}) {
    EXPECT_FALSE(holds(kind, 1)) << static_cast<int>(kind);
    EXPECT_FALSE(holds(kind, 1, {"!"})) << static_cast<int>(kind);
  }
  EXPECT_FALSE(holds(K::QuestCategory, 0));

  auto row = std::make_shared<cQuestData>();
  row->category = eQuestCategory::Daily;
  row->mapType = 4;
  const QuestData quest(row, nullptr);
  BattleQuestState::Instance()->SetQuest(&quest);
  // The first flag marks scenario play and the second a replay. From here the same rows that
  // failed above have something to read.
  BattleQuestState::Instance()->SetBattle(true, false);
  EXPECT_TRUE(holds(K::IsScenarioPlay, 1));
  EXPECT_FALSE(holds(K::IsScenarioPlay, 0));
  EXPECT_TRUE(holds(K::IsNotCleared, 1));
  EXPECT_TRUE(holds(K::QuestCategory, static_cast<int>(eQuestCategory::Daily)));
  EXPECT_FALSE(holds(K::QuestCategory, static_cast<int>(eQuestCategory::Event)));
  EXPECT_TRUE(holds(K::MapType, 4));

  BattleQuestState::Instance()->SetBattle(false, true);  // a replay never counts as not cleared
  EXPECT_FALSE(holds(K::IsScenarioPlay, 1));
  EXPECT_FALSE(holds(K::IsNotCleared, 1));
  // In a replay the inverted row fails too, so the replay rejects the row outright instead of
  // yielding a false that "!" could turn round.
  EXPECT_FALSE(holds(K::IsNotCleared, 1, {"!"}));
}

// The first number is the exclusive id and the second the group. A passing list registers the id
// with its group; later a row with the same id and group fails, while one with another group
// passes.
TEST_F(InvokingConditionTest, ExclusiveIdIsClaimedByTheFirstPassingList) {
  auto first = Condition({Row(K::Exclusive, {7, 2})});
  auto same = Condition({Row(K::Exclusive, {7, 2})});
  auto other = Condition({Row(K::Exclusive, {7, 3})});
  EXPECT_TRUE(first->Check(unit.get()));
  EXPECT_TRUE(InvokingCondition::IsExclusiveRegistered(7));
  EXPECT_FALSE(same->Check(unit.get()));
  EXPECT_TRUE(other->Check(unit.get()));
  EXPECT_FALSE(same->Check(unit.get()));  // the entry stays group 2
  // Id 7 is held by group 2, so the plain row would fail and the inverted one passes.
  EXPECT_TRUE(Condition({Row(K::Exclusive, {7, 2}, {"!"})})->Check(unit.get()));
  // A row with an id but no group number fails, although id 8 is free.
  EXPECT_FALSE(Condition({Row(K::Exclusive, {8})})->Check(unit.get()));
  // A list that fails elsewhere claims nothing.
  EXPECT_FALSE(Condition({Row(K::Exclusive, {9, 1}), Holds(false)})->Check(unit.get()));
  EXPECT_FALSE(InvokingCondition::IsExclusiveRegistered(9));
  InvokingCondition::Clear();
  EXPECT_FALSE(InvokingCondition::IsExclusiveRegistered(7));
  // The list that was refused twice passes once the registry is empty: the refusal lives in the
  // shared state, not in the list.
  EXPECT_TRUE(same->Check(unit.get()));
}

TEST_F(InvokingConditionTest, TempModeClaimsNoExclusiveId) {
  auto preview = Condition({Row(K::Exclusive, {7, 2})});
  preview->SetTempMode(true);
  EXPECT_TRUE(preview->Check(unit.get()));
  // Had the first run claimed id 7 for group 2, this second one would fail.
  EXPECT_TRUE(preview->Check(unit.get()));
  EXPECT_FALSE(InvokingCondition::IsExclusiveRegistered(7));
  // The real battle afterwards still claims it first.
  EXPECT_TRUE(Condition({Row(K::Exclusive, {7, 2})})->Check(unit.get()));
  // The list that made the claim was a temporary and is already gone, yet the claim still stands.
  EXPECT_FALSE(Condition({Row(K::Exclusive, {7, 2})})->Check(unit.get()));

  // Through a talent: a skill's trial run of an exclusive talent leaves the id free.
  InvokingCondition::Clear();
  // Id 4 sits in the condition of the talent data and id 5 in the rows given to the talent itself,
  // so the test notices if trial mode reaches just one of the two lists.
  auto action = std::make_shared<talents_test::RecordingAction>();
  auto talent = talents_test::RecordingTalent(
      talents_test::RecordingData(action, TalentDefine::TriggerTiming::Summon, TalentDefine::RangeType::Owner,
                                  Condition({Row(K::Exclusive, {4, 1})})),
      {Row(K::Exclusive, {5, 1})});
  talent->SetTempMode(true);
  TalentExecutor executor;
  EXPECT_TRUE(talent->RegistExeTalentData(executor, TalentDefine::TriggerTiming::Summon, unit.get(), unit.get(), nullptr));
  // The action did run, so the ids are free because of trial mode and not because the conditions
  // went unevaluated.
  EXPECT_EQ(action->runs, 1);
  EXPECT_FALSE(InvokingCondition::IsExclusiveRegistered(4));
  EXPECT_FALSE(InvokingCondition::IsExclusiveRegistered(5));
}

// An indomitable object is refused before its rows can help, so even an empty list fails. A row
// asking for IsIndomitable 1 or the ignore-ability flag lifts that refusal.
TEST_F(InvokingConditionTest, IndomitableSubjectFailsEveryListButThoseThatAllowIt) {
  unit->IsIndomitable = true;
  EXPECT_FALSE(Condition({})->Check(unit.get()));
  EXPECT_FALSE(Condition({Holds(true)})->Check(unit.get()));
  EXPECT_TRUE(Condition({Row(K::IsIndomitable, {1})})->Check(unit.get()));
  auto ignoring = Condition({Holds(true)});
  ignoring->SetIsIgnoreAbility(true);
  EXPECT_TRUE(ignoring->Check(unit.get()));
  EXPECT_TRUE(Condition({})->Check(static_cast<const CharacterDataBase*>(nullptr)));  // data alone: no object
}

TEST_F(InvokingConditionTest, FriendEnemyOwnerAndFlagKinds) {
  auto enemy = battle_test::MakeObject(eBattleObjectType::Enemy, "enemy");
  auto boss = battle_test::MakeObject(eBattleObjectType::Enemy | eBattleObjectType::Boss, "boss");
  auto token = battle_test::MakeObject(eBattleObjectType::Player | eBattleObjectType::Token, "token");
  // Without owner data IsFriend and IsEnemy fail.
  EXPECT_FALSE(Condition({Row(K::IsEnemy, {1})})->Check(enemy.get()));
  // IsOwner compares the checked object with the one bound through SetOwnerData, so the list must
  // be bound before Check.
  auto owned = Condition({Row(K::IsOwner, {1})});
  owned->SetOwnerData(unit.get());
  EXPECT_TRUE(owned->Check(unit.get()));
  EXPECT_FALSE(owned->Check(enemy.get()));
  struct Case {
    K kind;
    BattleObject* object;
    int num;
    bool holds;
  };
  // Object types are combined flags: the boss also counts as an enemy unit and the token as a
  // player unit. Unknown kinds such as 777 fail. Limit passes here because reaching a limit is
  // answered by CheckLimit, and GiveTalent passes without any object.
  const Case cases[] = {
      {K::IsBoss, boss.get(), 1, true},        {K::IsBoss, enemy.get(), 1, false},
      {K::IsBoss, enemy.get(), 0, true},       {K::IsToken, token.get(), 1, true},
      {K::IsToken, unit.get(), 1, false},      {K::IsEnemyUnit, boss.get(), 1, true},
      {K::IsPlayerUnit, token.get(), 1, true}, {K::IsBattleCharacterEnable, unit.get(), 1, false},
      {K::None, unit.get(), 1, false},         {static_cast<K>(777), unit.get(), 1, false},
      {K::Limit, unit.get(), 1, true},         {K::GiveTalent, nullptr, 3, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Condition({Row(c.kind, {c.num})})->Check(c.object), c.holds) << static_cast<int>(c.kind);
  }
  // The plain row failed in the table above and the inverted one fails as well, so this kind
  // cannot be judged on a unit that is not a character.
  EXPECT_FALSE(Condition({Row(K::IsBattleCharacterEnable, {1}, {"!"})})->Check(unit.get()));
  EXPECT_FALSE(Condition({Row(K::IsBoss, {1}, {"!"})})->Check(boss.get()));
  EXPECT_TRUE(Condition({Row(K::IsBoss, {1}, {"!"})})->Check(enemy.get()));
  // The two negations cancel: the row asks for "not a boss", which is false for the boss, and "!"
  // turns that into a pass.
  EXPECT_TRUE(Condition({Row(K::IsBoss, {0}, {"!"})})->Check(boss.get()));
  // The owner is the enchant token the object carries.
  auto carrier = battle_test::MakeObject(eBattleObjectType::Player, "carrier");
  // The list is bound to the token, and the checked object must carry a link to that token. The
  // plain unit has no link and fails.
  auto link = std::make_shared<EnchantTokenLink>();
  link->Token = token.get();
  carrier->SetEnchantToken(link);
  auto enchant = Condition({Row(K::IsOwnerEnchantTarget, {1})});
  enchant->SetOwnerData(token.get());
  EXPECT_TRUE(enchant->Check(carrier.get()));
  EXPECT_FALSE(enchant->Check(unit.get()));
  EXPECT_TRUE(Condition({Row(K::WaitTime, {0})})->Check(unit.get()));
  // A flag row without numbers asks for true.
  EXPECT_TRUE(Condition({Row(K::IsPlayerUnit, {})})->Check(unit.get()));
}

TEST_F(InvokingConditionTest, HitTypeOfTheCalculationInProgress) {
  // One list is built once and checked before and after the hit type changes, which shows that the
  // value is read at each Check. No object is needed, as the hit type is battle-wide.
  auto physical = Condition({Row(K::IsPhysicalAttack, {1})});
  EXPECT_FALSE(physical->Check(static_cast<BattleObject*>(nullptr)));
  InvokingCondition::SetTempConditionNextHitType(eDamageCalcType::Physical);
  EXPECT_TRUE(physical->Check(static_cast<BattleObject*>(nullptr)));
  EXPECT_FALSE(Condition({Row(K::IsMagicAttack, {1})})->Check(static_cast<BattleObject*>(nullptr)));
  InvokingCondition::SetTempConditionNextHitType(eDamageCalcType::Heal);
  EXPECT_TRUE(Condition({Row(K::IsHealAttack, {1})})->Check(static_cast<BattleObject*>(nullptr)));
  InvokingCondition::Clear();
  EXPECT_EQ(InvokingCondition::TempConditionNextHitType(), eDamageCalcType::None);
}

TEST_F(InvokingConditionTest, SettingsReadFromTheRows) {
  // The default is 100 when no row sets the value. Zero is a real setting and is kept, while a
  // negative number falls back to 100.
  EXPECT_EQ(Condition({})->GetTouchAreaMagni(), 100);
  EXPECT_EQ(Condition({Row(K::TouchArea, {0})})->GetTouchAreaMagni(), 0);
  EXPECT_EQ(Condition({Row(K::TouchArea, {-5})})->GetTouchAreaMagni(), 100);
  // The first row has no number and is skipped, so the answer is 3 from the second row; the 1 in
  // the third is not reached.
  auto rows = Condition({Row(K::SkillTalent, {}), Row(K::SkillTalent, {3}), Row(K::SkillTalent, {1})});
  EXPECT_EQ(rows->GetNum(K::SkillTalent), 3);
  EXPECT_TRUE(rows->IsSkillFinish());
  EXPECT_EQ(rows->GetNum(K::GiveTalent), -1);
  EXPECT_FALSE(rows->IsGiven());
  // With no IsOwner row the stored value is -1, which is neither owner (1) nor guest (0), so both
  // questions answer false.
  EXPECT_FALSE(rows->HasOwnerCondition());
  EXPECT_FALSE(rows->HasGuestCondition());
  EXPECT_TRUE(Condition({Row(K::IsOwner, {0})})->HasGuestCondition());
  EXPECT_TRUE(Condition({Row(K::OverChargeSkillTalent, {5})})->IsOverChargeSkillAttackLaunch());
  EXPECT_TRUE(Condition({Row(K::ClassActionTalent, {4})})->IsClassActionAttackFirstLaunch());
  // The priority asks whether a numbered row is present, not which number it holds: 9 matches none
  // of the class action steps but still gives 1.
  EXPECT_EQ(Condition({Row(K::ClassActionTalent, {9})})->GetTalentPriorityFromCondition(), 1);
  EXPECT_EQ(Condition({Row(K::ClassActionTalent, {})})->GetTalentPriorityFromCondition(), 0);
  EXPECT_EQ(Condition({Row(K::IsClassActionActivated, {1})})->GetTalentPriorityFromCondition(), 1);
  EXPECT_EQ(InvokingCondition::Create(nullptr), nullptr);
  InvokingCondition list;
  list.Add(nullptr);
  list.AddCondition(K::IsBoss, 1);
  // Adding a list to itself must copy the rows it had at the start: one row becomes two, even
  // though the source grows during the copy.
  list.AddRange(&list);
  ASSERT_EQ(list.Rows().size(), 2u);
  EXPECT_EQ(list.Rows()[1].num, std::vector<int>{1});
  EXPECT_EQ(list.Rows()[1].target, InvokingCondition::Target::Default);
}

TEST_F(InvokingConditionTest, RowsAddedLaterCountInEveryAnswer) {
  // What every offer asks of a list is read from its rows as they are added.
  auto data =
      talents_test::RecordingData(std::make_shared<talents_test::RecordingAction>(), TalentDefine::TriggerTiming::Passive);
  // CheckLimit compares this count with the list's limits, so a TotalLimit of 2 is already
  // reached.
  data->ActivateCount = 2;
  InvokingCondition list;
  unit->IsIndomitable = true;
  EXPECT_FALSE(list.Check(unit.get()));
  EXPECT_FALSE(list.IsGiven());
  EXPECT_FALSE(list.CheckLimit(*data));
  // The empty list refused the indomitable unit above; this row must update the stored summary for
  // the next Check to let it through.
  list.AddCondition(K::IsIndomitable, 1);
  list.AddCondition(K::GiveTalent, 3);
  list.AddCondition(K::TotalLimit, 2);
  const cAbilityTrigger exclusive = Row(K::Exclusive, {7, 1});
  list.Add(&exclusive);
  EXPECT_TRUE(list.Check(unit.get()));
  EXPECT_TRUE(InvokingCondition::IsExclusiveRegistered(7));
  EXPECT_EQ(list.GetGiveIndex(), 3);
  EXPECT_TRUE(list.CheckLimit(*data));

  const auto rows = Condition({Row(K::IsOwner, {1}), Row(K::Limit, {5})});
  InvokingCondition copy;
  EXPECT_FALSE(copy.HasOwnerCondition());
  copy.AddRange(rows.get());
  EXPECT_TRUE(copy.HasOwnerCondition());
  EXPECT_FALSE(copy.HasGuestCondition());
  // The copied Limit is 5 and the count is 2, so the talent may still run; at a count of 5 the
  // limit is reached.
  EXPECT_FALSE(copy.CheckLimit(*data));
  data->ActivateCount = 5;
  EXPECT_TRUE(copy.CheckLimit(*data));
}

TEST_F(InvokingConditionTest, AilmentFlagsOfTheCharacterStatus) {
  chara_test::CharacterWorld chars;
  auto character = chars.Make();
  using T = CharacterStatus::Type;
  struct Case {
    K kind;
    T flag;
  };
  const Case cases[] = {{K::IsStun, T::Stun},        {K::IsPetrifaction, T::Petrifaction}, {K::IsPoison, T::Poison},
                        {K::IsBurn, T::Burn},        {K::IsScratch, T::Scratch},           {K::IsFrozen, T::Frozen},
                        {K::IsDarkness, T::Darkness}};
  for (const Case& c : cases) {
    // A flag set valid shows after the next Update and lasts until the one after, unless it is set
    // again. That is why the second Update below clears it without any explicit reset.
    character->Status.SetValid(c.flag);
    character->Status.Update();
    EXPECT_TRUE(Condition({Row(c.kind, {1})})->Check(character.get())) << static_cast<int>(c.kind);
    EXPECT_FALSE(Condition({Row(c.kind, {0})})->Check(character.get())) << static_cast<int>(c.kind);
    character->Status.Update();
    EXPECT_TRUE(Condition({Row(c.kind, {0})})->Check(character.get())) << static_cast<int>(c.kind);
    // Only characters have a status: other objects fail, even inverted.
    EXPECT_FALSE(Condition({Row(c.kind, {0})})->Check(unit.get())) << static_cast<int>(c.kind);
    EXPECT_FALSE(Condition({Row(c.kind, {1}, {"!"})})->Check(unit.get())) << static_cast<int>(c.kind);
  }
}

TEST_F(InvokingConditionTest, ExtraIndexAndBattleRecordKinds) {
  chara_test::CharacterWorld chars;
  auto character = chars.Make();
  // A character can hold several indexes, and the row passes if its number is among them: 9 is
  // found, 5 is not.
  character->AddExtraConditionIndex(4);
  character->AddExtraConditionIndex(9);
  EXPECT_TRUE(Condition({Row(K::ExtraIndex, {9})})->Check(character.get()));
  EXPECT_FALSE(Condition({Row(K::ExtraIndex, {5})})->Check(character.get()));
  EXPECT_FALSE(Condition({Row(K::ExtraIndex, {4})})->Check(unit.get()));

  GameSystem::Instance()->SetQuestId(321);
  EXPECT_TRUE(Condition({Row(K::QuestId, {321})})->Check(static_cast<BattleObject*>(nullptr)));
  EXPECT_TRUE(Condition({Row(K::QuestId, {300}, {">"})})->Check(static_cast<BattleObject*>(nullptr)));
  // The game system is a shared instance, so the quest id is cleared here to keep it from later
  // tests.
  GameSystem::Instance()->Clear();
  // Without a battle scene there is no quest record, story flag or replay flag to read.
  for (K kind : {K::QuestCategory, K::MapType, K::IsNotCleared, K::IsScenarioPlay}) {
    EXPECT_FALSE(Condition({Row(kind, {0})})->Check(static_cast<BattleObject*>(nullptr))) << static_cast<int>(kind);
    EXPECT_FALSE(Condition({Row(kind, {0}, {"!"})})->Check(static_cast<BattleObject*>(nullptr))) << static_cast<int>(kind);
  }
}

}  // namespace
