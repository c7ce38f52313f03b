/*
 * Checks how an ability row becomes talents and how those talents answer offers, fill descriptions
 * and give parameter buffs, along with the recipe levels and stock kept by AbilityDataBase. Rows
 * are built in place by small helpers, while the fixture loads the recipe and bom ability tables
 * that level lookups read. Offers are observed through talents whose actions count their runs,
 * passed through a TalentExecutor made in the test. Tests that depend on ownership compare row
 * addresses and watch the row's lifetime.
 */
#include "battle/talents/abilities/Ability.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "account/battle/TokenData.h"
#include "account/units/UnitTablesTestSupport.h"
#include "account/units/talents/AbilityDataBase.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/lifecycle/TalentData.h"
#include "battle/talents/lifecycle/TalentExecutor.h"
#include "battle/units/buffs/BuffParam.h"
#include "battle/units/buffs/cBuffTypeExpand.h"
#include "engine/testing/World.h"

namespace {

using TalentDefine::ActivateTiming;
using TalentDefine::RangeType;
using TalentDefine::TriggerTiming;

// Its highest recipe step is 4, which makes its maximum level 5; SetUp builds the table that these
// ids refer to.
constexpr int kRecipeToLevel4 = 9;
constexpr int kRecipeWithoutSteps = 10;
constexpr int kBomAbility = 600;

// Gives the talent one base parameter set, and a maximum set only when max is not empty. A test
// about rates has to pass both, as in {10} and {20}; otherwise the row has no maximum to move
// toward.
cAbilityTalent TalentRow(int type, TriggerTiming timing, std::vector<int> base, std::vector<int> max = {},
                         RangeType range = RangeType::Owner) {
  cAbilityTalent row;
  row.talentId = type;
  row.timing = static_cast<int>(timing);
  row.range = static_cast<int>(range);
  row.AddParam(std::move(base));
  if (!max.empty()) row.maxParam.push_back(cAbilityTalent::Param{std::move(max)});
  return row;
}

// The name is derived from the id, so row 11 is called "ability 11", which the tests compare
// against. Recipe id 0, the default, makes IsNullRecipe true.
cAbilityData AbilityRow(int id, std::vector<cAbilityTalent> talents, std::string text = "", int recipeId = 0) {
  cAbilityData row;
  row.id = id;
  row.name = "ability " + std::to_string(id);
  row.text = std::move(text);
  row.recipeId = recipeId;
  row.talentList = std::move(talents);
  return row;
}

// A talent of the given trigger whose action counts its runs, acting when it is taken up.
std::shared_ptr<Talent> Recording(TriggerTiming trigger, std::shared_ptr<talents_test::CallbackAction>* action) {
  *action = std::make_shared<talents_test::CallbackAction>(nullptr, ActivateTiming::Instant);
  // Runs after the action is stored, because the talent's data is built around that same action;
  // the caller's pointer therefore sees the runs.
  return talents_test::RecordingTalent(talents_test::RecordingData(*action, trigger));
}

class AbilityTest : public ::testing::Test {
 protected:
  // Both tables have to be added to the source before Load reads them. The ASSERT ends the setup
  // on failure, so no test body runs on missing tables.
  void SetUp() override {
    cSkillRecipeTable recipes;
    cSkillRecipeData toLevel4;
    toLevel4.id = kRecipeToLevel4;
    // The highest step is deliberately not the last one: taking the last step, 3, would give a
    // maximum level of 4 instead of 5.
    for (int level : {1, 4, 2, 3}) toLevel4.recipes.push_back(PecipeSet{level, {}});
    cSkillRecipeData empty;
    empty.id = kRecipeWithoutSteps;
    recipes.table = {toLevel4, empty};
    tables.w.source->AddTable("recipe_ability.asset", recipes);
    cAbilityDataTable abilities;
    // The talent's value runs from 10 to 20 and the row uses the recipe with maximum level 5, so
    // each level above 1 adds a quarter of the range.
    abilities.table = {AbilityRow(kBomAbility, {TalentRow(6, TriggerTiming::Passive, {10}, {20})}, "", kRecipeToLevel4)};
    tables.w.source->AddTable("ability_data.asset", abilities);
    ASSERT_TRUE(tables.Load());
  }
  // Makes a bom with the given ability level, whose card carries exactly one ability, abilityId.
  // That id must be in the loaded ability table for GetAbility to find a row.
  std::shared_ptr<BomData> Bom(int abilityLevel, int abilityId = kBomAbility) {
    // The card is copied because its ability list is replaced below; writing to the factory's card
    // would carry over to later lookups.
    auto card = std::make_shared<cUnitCard>(*GameDataFactory::Instance()->GetBomUnitCard(201));
    card->ability = {abilityId};
    const cJobData* job = GameDataFactory::Instance()->GetJobData(200, 0);
    TokenBomData row;
    return std::make_shared<BomData>(row, &row, nullptr, card, *job, 1, 0, abilityLevel, false);
  }

  // A fixture member, so the tables outlive the objects that a test body creates from them.
  account_test::UnitTablesWorld tables;
};

// A recipe step leads from its level to the next, so steps up to 4 end at level 5. A recipe
// without steps and an unknown id both give level 1, and asking for a step at the maximum level
// finds none.
TEST_F(AbilityTest, TheMaximumLevelIsTheHighestRecipeStepPlusOne) {
  const auto& db = *AbilityDataBase::Instance();
  EXPECT_EQ(db.GetMaxLevel(kRecipeToLevel4), 5);
  EXPECT_EQ(db.GetMaxLevel(kRecipeWithoutSteps), 1);
  EXPECT_EQ(db.GetMaxLevel(12345), 1);
  ASSERT_NE(db.GetRecipe(kRecipeToLevel4, 4), nullptr);
  EXPECT_EQ(db.GetRecipe(kRecipeToLevel4, 4)->level, 4);
  EXPECT_EQ(db.GetRecipe(kRecipeToLevel4, 5), nullptr);
}

TEST_F(AbilityTest, OnlyABomMovesItsTalentsTowardTheirMaximumWithItsAbilityLevel) {
  struct Case {
    int level;
    float rate;
    int param;
  };
  // The rate is the level's progress from 1 to the maximum 5: level 3 gives (3 - 1) / (5 - 1) =
  // 0.5, and the parameter becomes 10 + 0.5 * (20 - 10) = 15. Level 0 must not go below rate 0.
  for (const Case c : {Case{0, 0.f, 10}, Case{1, 0.f, 10}, Case{3, 0.5f, 15}, Case{5, 1.f, 20}}) {
    const auto bom = Bom(c.level);
    EXPECT_EQ(bom->MaxAbilityLevel(), 5);
    EXPECT_FLOAT_EQ(Ability::GetMaxParamRate(kRecipeToLevel4, bom.get()), c.rate) << c.level;
    const auto ability = bom->GetAbility();
    ASSERT_NE(ability, nullptr);
    EXPECT_EQ(ability->Talents().at(0)->GetParam(0), c.param) << c.level;
  }
  // A unit (no bom) keeps rate 0 with the same recipe; so does a recipe of one level.
  const cAbilityData row = AbilityRow(601, {TalentRow(6, TriggerTiming::Passive, {10}, {20})}, "", kRecipeToLevel4);
  const auto unit = GameDataFactory::Instance()->GetPlayerUnitCard(101);
  ASSERT_NE(unit, nullptr);
  EXPECT_FLOAT_EQ(Ability::GetMaxParamRate(kRecipeToLevel4, Bom(5).get()), 1.f);
  // With maximum level 1 there is no span to divide by, so the rate has to stay 0 even for a bom
  // of level 5.
  EXPECT_FLOAT_EQ(Ability::GetMaxParamRate(kRecipeWithoutSteps, Bom(5).get()), 0.f);
  EXPECT_FLOAT_EQ(Ability::GetMaxParamRate(kRecipeToLevel4, nullptr), 0.f);
  // Without an owner the talent stays at its base value 10, although the row has a maximum of 20.
  EXPECT_EQ(Ability(row).Talents().at(0)->GetParam(0), 10);
}

TEST_F(AbilityTest, AStoppedAbilityRegistersOnlyLostTalents) {
  std::shared_ptr<talents_test::CallbackAction> attackAction;
  std::shared_ptr<talents_test::CallbackAction> lostAction;
  Ability ability(AbilityRow(5, {}));
  ability.AddTalent(Recording(TriggerTiming::Attack, &attackAction));
  ability.AddTalent(Recording(TriggerTiming::Lost, &lostAction));
  TalentExecutor executor;
  EXPECT_TRUE(ability.RegistExeTalentData(executor, TriggerTiming::Attack, nullptr, nullptr, nullptr));
  // Empties the executor so that the attack talent taken up before the stop has no part in the
  // offers that follow.
  executor.Clear(false);
  ability.Stop();
  // The second call checks that stopping again is harmless.
  ability.Stop();
  EXPECT_TRUE(ability.IsStop());
  EXPECT_FALSE(ability.RegistExeTalentData(executor, TriggerTiming::Attack, nullptr, nullptr, nullptr));
  EXPECT_TRUE(ability.RegistExeTalentData(executor, TriggerTiming::Lost, nullptr, nullptr, nullptr));
  // The single run comes from the offer before the stop; a count of 2 would mean that the stopped
  // ability still passed the attack timing on.
  EXPECT_EQ(attackAction->runs, 1);
  EXPECT_EQ(lostAction->runs, 1);
}

// One talent taking up the offer must not end it: all three share a timing and each has to run
// once. The result is true if at least one took it up, so an ability without talents returns
// false.
TEST_F(AbilityTest, EveryTalentIsOfferedTheTimingAndNoTalentsRegisterNothing) {
  std::vector<std::shared_ptr<talents_test::CallbackAction>> actions(3);
  Ability ability(AbilityRow(5, {}));
  for (auto& action : actions) ability.AddTalent(Recording(TriggerTiming::Passive, &action));
  TalentExecutor executor;
  EXPECT_TRUE(ability.RegistExeTalentData(executor, TriggerTiming::Passive, nullptr, nullptr, nullptr));
  for (const auto& action : actions) EXPECT_EQ(action->runs, 1);
  ability.UnloadExeTalent(executor);
  // Unloading goes by the talents' own data, so the executor must hold none of the three
  // afterwards.
  for (const auto& talent : ability.Talents()) EXPECT_FALSE(executor.Contains(talent->GetTalentData().get()));
  TalentExecutor other;
  EXPECT_FALSE(Ability(AbilityRow(6, {})).RegistExeTalentData(other, TriggerTiming::Passive, nullptr, nullptr, nullptr));
}

// Rows are matched by id, but id 0 stands for no ability: that row does not even match itself.
TEST_F(AbilityTest, SameAbilityNeedsARowAndANonZeroIndex) {
  const cAbilityData seven = AbilityRow(7, {});
  const cAbilityData eight = AbilityRow(8, {});
  const cAbilityData zero = AbilityRow(0, {});
  EXPECT_TRUE(Ability(seven).IsSameAbility(&seven));
  EXPECT_FALSE(Ability(seven).IsSameAbility(&eight));
  EXPECT_FALSE(Ability(seven).IsSameAbility(nullptr));
  EXPECT_FALSE(Ability(zero).IsSameAbility(&zero));
}

TEST_F(AbilityTest, TheRowGivesNameRecipeAndSkipEndAndEachTalentItsStatistics) {
  cAbilityData row =
      AbilityRow(11, {TalentRow(6, TriggerTiming::Passive, {1}), TalentRow(7, TriggerTiming::Passive, {2})}, "t", 0);
  row.skipend = true;
  Ability ability(row);
  EXPECT_EQ(ability.GetName(), "ability 11");
  EXPECT_TRUE(ability.IsNullRecipe());
  EXPECT_TRUE(ability.IsBattleEventSkipEnd());
  ASSERT_EQ(ability.Talents().size(), 2u);
  auto statistics = std::make_shared<AbilityStatistics>(eAbilitySlotType::BasePassive, 0, 0);
  ability.SetStatistics(statistics);
  for (int i = 0; i < 2; ++i) {
    // Compares pointers: talent i must hold the very object the record keeps under index i, or its
    // counts would never reach the record.
    EXPECT_EQ(ability.Talents()[static_cast<size_t>(i)]->GetTalentData()->Statistics(),
              statistics->GetOrCreateTalentStatistics(i));
  }
  ability.SetStatistics(nullptr);
  EXPECT_EQ(ability.Statistics(), nullptr);
}

// The first number of a command picks the talent, so [v,0,0] gives 150 and [v,1,0] gives 45. A
// command that appears twice is filled both times.
TEST_F(AbilityTest, TheDescriptionIsFilledWithTheTalentValues) {
  const cAbilityData row =
      AbilityRow(12, {TalentRow(6, TriggerTiming::Passive, {150}), TalentRow(6, TriggerTiming::Passive, {45})},
                 "up [v,0,0] then [v,1,0] and [v,0,0]");
  Ability ability(row);
  EXPECT_EQ(ability.GetText(nullptr), "up 150 then 45 and 150");
  EXPECT_EQ(ability.GetParamString(nullptr, "[v,1,0]"), "45");
  EXPECT_EQ(ability.GetParamString(nullptr, "[]"), "");
}

TEST_F(AbilityTest, AnAbilityKeepsASharedRowAliveAndCopiesABorrowedOne) {
  const auto make = [] { return AbilityRow(13, {TalentRow(6, TriggerTiming::Passive, {150})}, "up [v,0,0]"); };
  // Shared: the ability reads that very row and holds it after the giver let go.
  auto row = std::make_shared<const cAbilityData>(make());
  const cAbilityData* address = row.get();
  const std::weak_ptr<const cAbilityData> watch = row;
  // The row is moved in, so the ability and its talents are its only holders and watch shows
  // whether they keep it alive.
  Ability shared(std::move(row), nullptr);
  EXPECT_EQ(&shared.Data(), address);
  EXPECT_FALSE(watch.expired());
  // Borrowed: the row may go right after.
  auto borrowed = std::make_unique<cAbilityData>(make());
  Ability copied(*borrowed);
  EXPECT_NE(&copied.Data(), borrowed.get());
  // From here on the copied ability can only pass the checks below from its own row.
  borrowed.reset();
  for (const Ability* ability : {&shared, &copied}) {
    EXPECT_EQ(ability->Data().id, 13);
    EXPECT_EQ(ability->GetName(), "ability 13");
    EXPECT_EQ(ability->GetText(nullptr), "up 150");
    ASSERT_EQ(ability->Talents().size(), 1u);
  }
  // No row at all: an empty one, without talents.
  Ability none(std::shared_ptr<const cAbilityData>(), nullptr);
  EXPECT_EQ(none.Data().id, 0);
  EXPECT_TRUE(none.Talents().empty());
  EXPECT_EQ(none.GetText(nullptr), "");
}

TEST_F(AbilityTest, TheTalentsReadTheAbilityRowAndHoldItPastTheAbility) {
  auto row = std::make_shared<const cAbilityData>(
      AbilityRow(14, {TalentRow(6, TriggerTiming::Passive, {150}), TalentRow(7, TriggerTiming::Passive, {5, 6})}));
  const cAbilityData* address = row.get();
  const std::weak_ptr<const cAbilityData> watch = row;
  std::shared_ptr<Talent> kept;
  {
    Ability ability(std::move(row), nullptr);
    ASSERT_EQ(ability.Talents().size(), 2u);
    // Equal addresses prove that each talent points into the shared row's list and has no copy of
    // its own, so the list must not be changed while talents exist.
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(&ability.Talents()[i]->Row(), &address->talentList[i]);
    kept = ability.Talents()[1];
  }
  // The ability is gone; its talent still reads the row (and a clone shares it).
  EXPECT_FALSE(watch.expired());
  EXPECT_EQ(kept->Row().talentId, 7);
  ASSERT_EQ(kept->Row().param.size(), 1u);
  EXPECT_EQ(kept->Row().param[0].num, (std::vector<int>{5, 6}));
  const std::shared_ptr<Talent> clone = kept->Clone();
  EXPECT_EQ(&clone->Row(), &kept->Row());
  // Leaves the clone as the last holder, which shows that it shares ownership of the row and
  // doesn't borrow it from the talent it was cloned from.
  kept.reset();
  EXPECT_FALSE(watch.expired());
  EXPECT_EQ(clone->Row().talentId, 7);
}

TEST_F(AbilityTest, TheDiffTextWrapsChangedValuesByPosition) {
  // Makes one talent per value, so the value at position i is what [v,i,0] shows.
  const auto row = [](std::vector<int> values, std::string text) {
    std::vector<cAbilityTalent> talents;
    for (int v : values) talents.push_back(TalentRow(6, TriggerTiming::Passive, {v}));
    return AbilityRow(13, std::move(talents), std::move(text));
  };
  Ability now(row({150, 45}, "A [v,0,0] B [v,1,0]"));
  Ability same(row({150, 45}, "A [v,0,0] B [v,1,0]"));
  Ability lower(row({100, 45}, "A [v,0,0] B [v,1,0]"));
  Ability shorter(row({100}, "A [v,0,0]"));
  const std::string tag = "<c>{0}</c>";
  EXPECT_EQ(now.GetDiffText(nullptr, nullptr, &same, tag), "A 150 B 45");
  EXPECT_EQ(now.GetDiffText(nullptr, nullptr, &lower, tag), "A <c>150</c> B 45");
  // The earlier text has only one command. Position 0 differs (150 against 100) and is wrapped,
  // while position 1 has nothing to compare with and stays plain.
  EXPECT_EQ(now.GetDiffText(nullptr, nullptr, &shorter, tag), "A <c>150</c> B 45");
  EXPECT_EQ(now.GetDiffText(nullptr, nullptr, nullptr, tag), "A 150 B 45");
}

// Of the four talents two give buffs: type 1009 lies above the limit of 500, and type 3 answers
// Attack, not Passive. The buffs keep the row's order, 30 before 7.
TEST_F(AbilityTest, ParameterBuffsComeFromParameterTalentsOfThatTimingAndRange) {
  const cAbilityData row =
      AbilityRow(14, {TalentRow(6, TriggerTiming::Passive, {30}), TalentRow(1009, TriggerTiming::Passive, {50}),
                      TalentRow(2, TriggerTiming::Passive, {7}), TalentRow(3, TriggerTiming::Attack, {9})});
  Ability ability(row);
  const auto buffs = ability.CreateParamBuff(TriggerTiming::Passive, RangeType::Owner, nullptr, nullptr);
  ASSERT_EQ(buffs.size(), 2u);
  EXPECT_EQ(buffs[0]->BuffData(), cBuffTypeExpand::GetBuffData(static_cast<eBuffType>(6)));
  EXPECT_EQ(buffs[0]->Params().Param, 30);
  EXPECT_EQ(buffs[0]->Params().Timing, BuffParamData::BuffTiming::Normal);
  EXPECT_EQ(buffs[0]->Params().FlyText, 1);
  EXPECT_EQ(buffs[0]->Params().EffectId, 0);
  EXPECT_EQ(buffs[0]->TerminalTime(), 0);
  EXPECT_EQ(buffs[0]->StatusType(), CharacterStatus::Type::None);
  EXPECT_EQ(buffs[1]->Params().Param, 7);
  EXPECT_TRUE(ability.CreateParamBuff(TriggerTiming::Passive, RangeType::Guest, nullptr, nullptr).empty());
  // The talent lookup is separate from buff creation, and it finds the one Attack talent.
  EXPECT_EQ(ability.GetSpecificTimignTalents(TriggerTiming::Attack, RangeType::Owner, nullptr, nullptr).size(), 1u);
}

TEST_F(AbilityTest, CreateRebuildsTalentsFromParameterSetsWithTheGivenTiming) {
  const cAbilityData row =
      AbilityRow(15, {TalentRow(6, TriggerTiming::Passive, {30}), TalentRow(6, TriggerTiming::Attack, {40})});
  const auto ability =
      Ability::Create(row, {{cAbilityTalent::Param{{5}}}}, TriggerTiming::BattleEvent, eSimultaneousPattern::Single);
  ASSERT_EQ(ability->Talents().size(), 2u);
  EXPECT_EQ(ability->Talents()[0]->GetParam(0), 5);
  EXPECT_EQ(ability->Talents()[1]->GetParam(0), 40);
  for (const auto& talent : ability->Talents()) {
    EXPECT_EQ(talent->GetTalentData()->GetTriggerTiming(), TriggerTiming::BattleEvent);
  }
  // None leaves the timings as the row gives them, so talent 1 still answers Attack.
  const auto own = Ability::Create(row, {}, TriggerTiming::None, eSimultaneousPattern::Single);
  EXPECT_EQ(own->Talents()[1]->GetTalentData()->GetTriggerTiming(), TriggerTiming::Attack);
  // Offers follow the rebuilt timings.
  TalentExecutor executor;
  EXPECT_FALSE(ability->RegistExeTalentData(executor, TriggerTiming::Passive, nullptr, nullptr, nullptr));
  EXPECT_FALSE(ability->RegistExeTalentData(executor, TriggerTiming::Attack, nullptr, nullptr, nullptr));
  EXPECT_TRUE(ability->RegistExeTalentData(executor, TriggerTiming::BattleEvent, nullptr, nullptr, nullptr));
  // Both talents were taken up by the one offer, where the ability with its own timings registers
  // just its single Attack talent below.
  EXPECT_EQ(executor.Count(), 2);
  TalentExecutor other;
  EXPECT_FALSE(own->RegistExeTalentData(other, TriggerTiming::BattleEvent, nullptr, nullptr, nullptr));
  EXPECT_TRUE(own->RegistExeTalentData(other, TriggerTiming::Attack, nullptr, nullptr, nullptr));
  EXPECT_EQ(other.Count(), 1);
}

TEST(AbilityDataBaseTest, TheResourceIdOfAnAttachableAbility) {
  EXPECT_EQ(AbilityDataBase::GetRid(12), "skill.attachable.12");
}

TEST(AbilityDataBaseTest, TheTableOfEachKind) {
  struct Case {
    eAbilityType type;
    std::string file;
    int timing;
  };
  const Case cases[] = {{eAbilityType::Normal, "ability_data.asset", -1},
                        {eAbilityType::Pray, "pray_ability_data.asset", 2},
                        {eAbilityType::Extra, "ex_ability_data.asset", 3},
                        {static_cast<eAbilityType>(9), "", -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(cAbilityType::GetAbilityFileName(c.type), c.file);
    EXPECT_EQ(cAbilityType::GetBuffTiming(c.type), c.timing);
  }
}

TEST(AbilityDataBaseTest, ASubSkillSyncWithCountBelowOneRemovesTheStock) {
  engine::testing::World world;
  auto& db = *AbilityDataBase::Instance();
  db.SetAbilityData({{12, 2}, {13, 4}, {14, 1}});
  // The second call updates the stock without replacing it: 12 isn't listed and keeps its 2, while
  // 13 with 0 and 14 with -1 are removed. A removed id reads as count 0 and is gone from the id
  // list.
  db.SetAbilityData({{13, 0}, {14, -1}});
  EXPECT_EQ(db.GetPossessCount(12), 2);
  EXPECT_EQ(db.GetPossessCount(13), 0);
  EXPECT_EQ(db.GetPossessAttachAbilityIds(), (std::vector<int>{12}));
  EXPECT_EQ(AbilityDataBase::GetRemainCount(12, 2, nullptr), 2);
  EXPECT_TRUE(db.GetPossessAttachAbilityRarityData("").empty());
}

}  // namespace
