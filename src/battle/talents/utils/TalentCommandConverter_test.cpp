/*
 * Tests the converter from raw text to final value, with talents and units small enough to work
 * out by hand. The fixture loads the tables, fixes the frame rate and makes three talents; Unit
 * builds a player, and Convert chains splitting and replacing as one step. Where input is bad, the
 * tests check the log as well as the returned text.
 */
#include "battle/talents/utils/TalentCommandConverter.h"

#include <gtest/gtest.h>

#include "account/battle/EnemyData.h"
#include "account/battle/PlayerData.h"
#include "account/units/UnitTablesTestSupport.h"
#include "battle/talents/TalentsTestSupport.h"
#include "engine/core/Application.h"

namespace {

using TalentDefine::TriggerTiming;
using DI = CharacterType::DrawIllust;

class TalentCommandConverterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cJobDataTable jobs;
    for (int id : {100, 101, 102}) {
      cJobData job;
      job.id = id;
      // With 1000 as the base, each percent of a card's life is worth 10 points at level 1.
      job.minLife = 1000;
      job.maxLife = 2000;
      jobs.table.push_back(job);
    }
    tables.w.source->AddTable("job_data.asset", jobs);
    ASSERT_TRUE(tables.Load());
    // The SEC cases divide by this rate, so their expected seconds hold only at 30.
    engine::Application::SetTargetFrameRate(30);
    talents = {Talent::Create(1128, TriggerTiming::Passive, {150}), Talent::Create(1128, TriggerTiming::Passive, {45}),
               Talent::Create(1128, TriggerTiming::Passive, {15})};
    // Talent 0 gets a second parameter set: parameter 1 of talent 0 is 15.
    cAbilityTalent row;
    // Each AddParam call fills the next parameter index: 0 is 150, 1 is 15 and 2 is 7.
    row.talentId = 1128;
    row.AddParam({150});
    row.AddParam({15});
    row.AddParam({7});
    talents[0] = std::make_shared<Talent>(row);
  }
  // A useAwakingCost of 0 gives an awakened unit and 1 one that is not, as AwakeningTexts asserts.
  std::shared_ptr<PlayerData> Unit(int useAwakingCost, int lifeRate = 120) {
    // A copy, so that changing the life below leaves the factory's card as it was.
    auto base = *GameDataFactory::Instance()->GetPlayerUnitCard(101);
    base.life = lifeRate;  // percent of the class's 1000 at level 1
    const cJobData* job = GameDataFactory::Instance()->GetJobData(base.classId, 0);
    auto unit = std::make_shared<PlayerData>(std::make_shared<const cUnitCard>(base), *job, 0, 0, 1, 0, 0, useAwakingCost,
                                             nullptr, nullptr, nullptr, DI::Normal, DI::Normal, DI::Normal, nullptr,
                                             std::nullopt, false, false, false);
    unit->SetLevel(1);
    unit->SetMaxLevel(50);
    unit->Setup();
    return unit;
  }
  // Converts one command the way a skill text does.
  std::string Convert(const CharacterDataBase* data, const std::string& command) {
    const auto split = TalentCommandConverter::GetCommandSplit(command);
    // The marker keeps a refused split apart from a command that converts to empty text.
    return split ? TalentCommandConverter::GetParamString(data, talents, *split) : std::string("<none>");
  }

  account_test::UnitTablesWorld tables;
  std::vector<std::shared_ptr<Talent>> talents;
};

TEST_F(TalentCommandConverterTest, CommandsAreFoundWithTheirBrackets) {
  // The second command keeps both closing brackets, and plain text between commands is left out.
  EXPECT_EQ(TalentCommandConverter::GetCommand("攻撃力[MAG,0,0]倍、[SEC,1,0]]秒 [hp] end"),
            (std::vector<std::string>{"[MAG,0,0]", "[SEC,1,0]]", "[hp]"}));
  EXPECT_TRUE(TalentCommandConverter::GetCommand("no commands [] here").empty());
  EXPECT_EQ(TalentCommandConverter::GetCommandSplit("[MAG,0,0]]"), (std::vector<std::string>{"MAG", "0", "0"}));
  EXPECT_EQ(TalentCommandConverter::GetCommandSplit("[awaked,a,,b]"), (std::vector<std::string>{"awaked", "a", "", "b"}));
  talents_test::LogCapture log;
  EXPECT_FALSE(TalentCommandConverter::GetCommandSplit("[]]").has_value());
  EXPECT_TRUE(log.Contains("command format isvaild: []]"));
}

TEST_F(TalentCommandConverterTest, TalentValues) {
  struct Case {
    const char* command;
    const char* text;
  };
  // In [x,a,b] the kind is unknown and both indexes read as 0, so it shows parameter 0 of talent
  // 0, which is 150. [v,0,9] asks for a parameter the talent does not have and expects 0.
  const Case cases[] = {
      {"[MAG,0,0]", "2.5"}, {"[MAG,1,0]", "1.45"}, {"[MAG,0,0]]", "2.5"}, {"[SEC,1,0]", "1.5"}, {"[SEC,0,0]", "5"},
      {"[v,0,2]", "7"},     {"[v,0,1]", "15"},     {"[v,2,0]", "15"},     {"[v,0,9]", "0"},     {"[x,a,b]", "150"},
  };
  auto unit = Unit(0);
  for (const Case& c : cases) EXPECT_EQ(Convert(unit.get(), c.command), c.text) << c.command;
}

TEST_F(TalentCommandConverterTest, MissingTalentLogsAndGivesZero) {
  talents_test::LogCapture log;
  // Null data does no harm here, since the talent branch never looks at the unit.
  EXPECT_EQ(Convert(nullptr, "[v,5,0]"), "0");
  EXPECT_TRUE(log.Contains("TalentCommandConverter GetTalentParamData talent not found. index:5"));
  // The missing talent counts as 0, and MAG turns that into 0 / 100 + 1 = 1. The index is parsed
  // as -1, so the range check refuses it.
  EXPECT_EQ(Convert(nullptr, "[MAG,-1,0]"), "1");
  EXPECT_TRUE(log.Contains("index:-1"));
}

TEST_F(TalentCommandConverterTest, StatusValues) {
  auto unit = Unit(0);
  // 120 percent of 1000; the 180 expected below is 15 percent of this.
  ASSERT_EQ(unit->Life(), 1200);
  EXPECT_EQ(Convert(unit.get(), "[hp]"), std::to_string(unit->Life()));
  EXPECT_EQ(Convert(unit.get(), "[attack]"), std::to_string(unit->Power()));
  EXPECT_EQ(Convert(unit.get(), "[defense]"), std::to_string(unit->Defense()));
  EXPECT_EQ(Convert(unit.get(), "[mdefense]"), std::to_string(unit->MagicDefense()));
  // Parameter 1 of talent 0 is 15 percent of the life.
  EXPECT_EQ(Convert(unit.get(), "[hp,x,0,1]"), "180");
  EXPECT_EQ(Convert(unit.get(), "[attack,x,2,0]"), std::to_string(15 * unit->Power() / 100));

  talents_test::LogCapture log;
  EXPECT_EQ(Convert(nullptr, "[hp]"), "0");
  EXPECT_TRUE(log.Contains("TalentCommandConverter GetStatusParamData CharacterDataBase not found."));
  // Malformed commands show nothing and are logged.
  EXPECT_EQ(Convert(unit.get(), "[hp,x,0]"), "");
  // Two parts, where a talent command needs three; the stat share above has three and needs four.
  EXPECT_EQ(Convert(unit.get(), "[v,0]"), "");
  EXPECT_TRUE(log.Contains("too few parts"));
}

TEST_F(TalentCommandConverterTest, StatusShareFloorsInSixtyFourBits) {
  // A life of 1250 leaves a fraction for -1 and -15 percent, so flooring and cutting towards zero
  // give different results.
  auto unit = Unit(0, 125);
  ASSERT_EQ(unit->Life(), 1250);
  cAbilityTalent row;
  row.talentId = 1128;
  row.AddParam({-1});
  row.AddParam({2000000});
  row.AddParam({-15});
  // Replaces the fixture's talents, so index 0 now means this row.
  talents = {std::make_shared<Talent>(row)};
  EXPECT_EQ(Convert(unit.get(), "[hp,x,0,0]"), "-13");   // -12.5 floored
  EXPECT_EQ(Convert(unit.get(), "[hp,x,0,2]"), "-188");  // -187.5 floored
  // 2000000 x 1250 is 2500000000, above the 32-bit limit of 2147483647, although the result after
  // dividing by 100 fits.
  EXPECT_EQ(Convert(unit.get(), "[hp,x,0,1]"), "25000000");
}

TEST_F(TalentCommandConverterTest, AwakeningTexts) {
  auto awakened = Unit(0);
  auto notAwakened = Unit(1);
  ASSERT_TRUE(awakened->IsAwakingCompleted());
  ASSERT_FALSE(notAwakened->IsAwakingCompleted());
  cEnemyData row;
  row.life = 300;
  // An enemy is character data but not PlayerData, so neither awakening command shows its text.
  auto enemy = std::make_shared<EnemyData>(std::make_shared<const cEnemyData>(row), 100);
  struct Case {
    const CharacterDataBase* data;
    const char* command;
    const char* text;
  };
  // The last case has no text part, so even an awakened unit gives an empty string.
  const Case cases[] = {
      {awakened.get(), "[awaked,覚醒後]", "覚醒後"},
      {notAwakened.get(), "[awaked,覚醒後]", ""},
      {awakened.get(), "[notawaked,覚醒前]", ""},
      {notAwakened.get(), "[notawaked,覚醒前]", "覚醒前"},
      {enemy.get(), "[awaked,覚醒後]", ""},
      {enemy.get(), "[notawaked,覚醒前]", ""},
      {nullptr, "[awaked,覚醒後]", ""},
      {awakened.get(), "[awaked]", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Convert(c.data, c.command), c.text) << c.command;
}

}  // namespace
