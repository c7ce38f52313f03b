/*
 * Checks the constant readers, colour parsing, timer and date texts and the random pick against
 * small tables held in memory. The fixture puts a message table and a property sheet into the
 * memory source and runs the before-title preload, after which the static readers of ExtraDefine
 * find them in the cache. Tests that need no sheet, or need it to be absent, stand outside the
 * fixture.
 */
#include "masterdata/ExtraDefine.h"

#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "engine/time/DateTime.h"
#include "foundation/clock/ClientTime.h"
#include "masterdata/ExtraDefineManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/Property.h"
#include "masterdata/messages/cMessageDataTable.h"

namespace {

using engine::TimeSpan;
using masterdata_test::MasterDataWorld;

// The parts are simply added up as ticks, so they need not stay in their usual range: 1 day 2
// hours and 26 hours give the same span.
TimeSpan Span(int days, int hours, int minutes, int seconds) {
  return TimeSpan::FromTicks(days * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour +
                             minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond);
}

// Every test gets a new instance, and so its own world, source and cache.
class ExtraDefineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cMessageDataTable m;
    // Each template ends in its own wording, so an expected text shows both the number and which
    // message was chosen. The hours-left template takes two arguments, hours and then minutes.
    m.table = {
        {eMessage::COMMON_TIME_DAY, "", "{0}d"},
        {eMessage::COMMON_TIME_HOUR, "", "{0}h"},
        {eMessage::COMMON_TIME_MIN, "", "{0}m"},
        {eMessage::COMMON_TIME_SEC, "", "{0}s"},
        {eMessage::COMMON_MIN_AGE, "", "{0} min ago"},
        {eMessage::COMMON_HOUR_AGE, "", "{0} h ago"},
        {eMessage::COMMON_DAY_AGE, "", "{0} days ago"},
        {eMessage::COMMON_YEAR_AGE, "", "{0} years ago"},
        {eMessage::COMMON_REMAIN_DAY, "", "{0} days left"},
        {eMessage::COMMON_REMAIN_HOUR, "", "{0}h{1}m left"},
        {eMessage::COMMON_REMAIN_MIN, "", "{0}m left"},
    };
    w.source->AddTable("message_data.asset", m);
    Property p;
    // The same key stands here twice, with 50 before 99, to show which row a read takes.
    p.m_propertyInt = {{ExtraDefine::Int::Game_PlayerProp_StaminaPrice, 50},
                       {ExtraDefine::Int::Game_PlayerProp_StaminaPrice, 99},
                       {ExtraDefine::Int::Game_Sugoroku_BgmId, 7}};
    p.m_propertyIntArray = {{ExtraDefine::IntArray::Game_PlayerInitial_StartingUnits, {1, 2}}};
    p.m_propertyFloat = {{ExtraDefine::Float::App_GameApi_Timeout, 12.5f}};
    // The first colour is stored without a "#" and must still parse; the second is a word that is
    // not hexadecimal.
    p.m_propertyString = {{ExtraDefine::String::Game_Status_BurnColor, "FF8000"},
                          {ExtraDefine::String::Game_Status_FrozenColor, "blue"}};
    w.source->AddTable("property_sheet.asset", p);
    // Both tables have to be in the source before this runs, since the preload fetches them from
    // there. A failure here skips the test body, so no test reads a half-filled cache.
    ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
  }
  MasterDataWorld w;
};

TEST_F(ExtraDefineTest, KeysReadTheirFirstRowOrTheKindsDefault) {
  EXPECT_EQ(ExtraDefine::GetDefineData(ExtraDefine::Int::Game_PlayerProp_StaminaPrice), 50);
  EXPECT_EQ(ExtraDefine::GetDefineData(ExtraDefine::Int::Game_Sugoroku_BgmId), 7);
  // This key has no row in the sheet above, so the read falls back to 0.
  EXPECT_EQ(ExtraDefine::GetDefineData(ExtraDefine::Int::App_GameApi_MaxRetry), 0);
  EXPECT_EQ(ExtraDefine::GetDefineData(ExtraDefine::IntArray::Game_PlayerInitial_StartingUnits), (std::vector<int>{1, 2}));
  EXPECT_TRUE(ExtraDefine::GetDefineData(ExtraDefine::IntArray::Game_Quest_RegularRewardBoost).empty());
  EXPECT_FLOAT_EQ(ExtraDefine::GetDefineData(ExtraDefine::Float::App_GameApi_Timeout), 12.5f);
  // The same missing key is read both ways: the plain reader hides the gap as 0, the optional one
  // shows it.
  EXPECT_EQ(ExtraDefine::GetDefineData(ExtraDefine::Float::Game_BgmChange_StopTime), 0.f);
  EXPECT_EQ(ExtraDefine::GetDefineDataOpt(ExtraDefine::Float::Game_BgmChange_StopTime), std::nullopt);
  EXPECT_EQ(ExtraDefine::GetDefineData(ExtraDefine::String::Game_BattleLog_Version), "");
}

// Guards the numbers against accidental renumbering by checking entries in the middle and at the
// end of the lists, where an inserted entry would show up as a shift.
TEST(ExtraDefineEnums, KeepTheirStoredValues) {
  EXPECT_EQ(static_cast<int>(ExtraDefine::Int::Game_PlayerProp_ReceiveRange), 9);
  EXPECT_EQ(static_cast<int>(ExtraDefine::Int::Game_Tutorial_Quest_2), 49);
  EXPECT_EQ(static_cast<int>(ExtraDefine::Int::Game_Sugoroku_BgmId), 74);
  EXPECT_EQ(static_cast<int>(ExtraDefine::String::Game_AfterTutorial_UnitLvBuff_HelpId), 23);
  EXPECT_EQ(static_cast<int>(ExtraDefine::Float::Game_BgmChange_StopTime), 23);
  EXPECT_EQ(static_cast<int>(ExtraDefine::Se::SeStampCard), 41001);
  EXPECT_EQ(static_cast<int>(ExtraDefine::AttackSortConfig::EXTEND_30), 34);
  EXPECT_EQ(ExtraDefine::EffectObjectName(ExtraDefine::EffectObject::ef_100111), "ef_100111");
  EXPECT_EQ(static_cast<int>(ExtraDefine::EffectObject::ef_100111), 11);
  EXPECT_EQ(static_cast<int>(ExtraDefine::EffectObject::ef_30001), 33);
  EXPECT_EQ(static_cast<int>(ExtraDefine::EffectObject::ef_90001_SSR1), 79);
  // One past the last entry, so no name exists for it.
  EXPECT_EQ(ExtraDefine::EffectObjectName(static_cast<ExtraDefine::EffectObject>(80)), "");
}

// A manager exists but nothing was preloaded, so the cache has no sheet. Both reads make
// ExtraDefineManager look again, and its flag keeps the second miss out of the log.
TEST(ExtraDefineWithoutSheet, ReadsDefaultsAndLogsOnce) {
  MasterDataWorld w;
  EXPECT_EQ(ExtraDefine::GetDefineData(ExtraDefine::Int::Game_Sugoroku_BgmId), 0);
  EXPECT_EQ(ExtraDefine::GetDefineData(ExtraDefine::String::Game_BattleLog_Version), "");
  int errors = 0;
  // Counts errors from any source, so an unrelated error in this world fails the test too.
  for (const auto& e : w.world.Logs()) errors += e.type == engine::LogType::Error ? 1 : 0;
  EXPECT_EQ(errors, 1);
}

// "FF8000" splits into FF, 80 and 00, that is 255, 128 and 0 out of 255. With no alpha digits the
// colour is opaque.
TEST_F(ExtraDefineTest, ColoursParseHexAndBadTextIsTransparentBlack) {
  const engine::Color c = ExtraDefine::GetColorFromDefineData(ExtraDefine::String::Game_Status_BurnColor);
  EXPECT_FLOAT_EQ(c.r, 1.f);
  EXPECT_FLOAT_EQ(c.g, 128.f / 255.f);
  EXPECT_FLOAT_EQ(c.b, 0.f);
  EXPECT_FLOAT_EQ(c.a, 1.f);
  EXPECT_EQ(ExtraDefine::GetColorFromDefineData(ExtraDefine::String::Game_Status_FrozenColor), engine::Color(0, 0, 0, 0));
  // In the short form each digit stands for itself doubled: 0, F, 0, 8 become 00, FF, 00, 88, and
  // hexadecimal 88 is 136.
  EXPECT_EQ(ExtraDefine::ParseHtmlColor("#0F08"), engine::Color(0.f, 1.f, 0.f, 136.f / 255.f));
  // Five digits match none of the accepted lengths of 3, 4, 6 and 8.
  EXPECT_EQ(ExtraDefine::ParseHtmlColor("#12345"), std::nullopt);
}

TEST_F(ExtraDefineTest, CommonTimerText) {
  // The 30 minutes vanish because a day is present, and the zero hours are skipped.
  EXPECT_EQ(ExtraDefine::GetCommonTimerText(Span(1, 0, 30, 0)), "1d");
  EXPECT_EQ(ExtraDefine::GetCommonTimerText(Span(1, 3, 30, 0)), "1d3h");
  EXPECT_EQ(ExtraDefine::GetCommonTimerText(Span(0, 0, 0, 20)), "1m");
  // Exactly two hours still shows a minute, the same lower limit that turns 20 seconds into "1m".
  EXPECT_EQ(ExtraDefine::GetCommonTimerText(Span(0, 2, 0, 0)), "2h1m");
  EXPECT_EQ(ExtraDefine::GetCommonTimerText(Span(0, 2, 15, 0)), "2h15m");
}

TEST_F(ExtraDefineTest, ExtraTimerText) {
  // Less than a minute leaves no unit to show, and seconds are not used as a substitute.
  EXPECT_EQ(ExtraDefine::GetExtraTimerText(Span(0, 0, 0, 40)), "");
  EXPECT_EQ(ExtraDefine::GetExtraTimerText(Span(1, 0, 5, 0)), "1d5m");
  EXPECT_EQ(ExtraDefine::GetExtraTimerText(Span(2, 4, 0, 0)), "2d4h");
}

TEST_F(ExtraDefineTest, ElapsedTimerTextCountsTotalHoursRightAligned) {
  // One day and two hours make 26 hours; single-digit minutes and seconds come with a space before
  // them.
  EXPECT_EQ(ExtraDefine::GetElapsedTimerText(Span(1, 2, 3, 7), true), "26h 3m 7s");
  EXPECT_EQ(ExtraDefine::GetElapsedTimerText(Span(0, 0, 12, 0), true), "12m 0s");
  EXPECT_EQ(ExtraDefine::GetElapsedTimerText(Span(0, 0, 12, 9), false), "12m");
}

TEST_F(ExtraDefineTest, TimeLeftText) {
  EXPECT_EQ(ExtraDefine::GetTimeLeftText(Span(2, 5, 0, 0)), "2 days left");
  EXPECT_EQ(ExtraDefine::GetTimeLeftText(Span(0, 5, 7, 0)), "5h7m left");
  EXPECT_EQ(ExtraDefine::GetTimeLeftText(Span(0, 0, 7, 0)), "7m left");
}

TEST_F(ExtraDefineTest, LastLoginTimeText) {
  // The ages below lie well inside their units, so a little time passing between this reading and
  // the one in the call would not change a text.
  const engine::DateTime now = ClientTime::Now();
  EXPECT_EQ(ExtraDefine::GetLastLoginTimeText(now - Span(400, 0, 0, 0)), "1 years ago");
  EXPECT_EQ(ExtraDefine::GetLastLoginTimeText(now - Span(364, 0, 0, 0)), "364 days ago");
  EXPECT_EQ(ExtraDefine::GetLastLoginTimeText(now - Span(0, 0, 50, 0)), "50 min ago");
  EXPECT_EQ(ExtraDefine::GetLastLoginTimeText(now - Span(0, 5, 10, 0)), "5 h ago");
}

TEST_F(ExtraDefineTest, DatePatterns) {
  // Single-digit month, day, hour, minute and second show the zero padding in both patterns.
  const engine::DateTime d = *engine::DateTime::TryCreate(2024, 3, 7, 9, 5, 2);
  EXPECT_EQ(ExtraDefine::ToShortDatePattern(d), "2024/03/07");
  EXPECT_EQ(ExtraDefine::ToAllDatePattern(d), "2024-03-07 09:05:02");
}

// Comparing the generator's state before and after proves that an empty list uses up no draw.
TEST(ExtraDefineRandom, EmptyGivesTheDefaultWithoutDrawing) {
  engine::testing::World world;
  engine::Random::InitState(5);
  const auto before = engine::Random::GetState();
  EXPECT_EQ(ExtraDefine::RandomAt(std::vector<int>{}), 0);
  EXPECT_EQ(engine::Random::GetState(), before);
  const std::vector<int> one{42};
  // With one element the only valid index is 0, so the result does not depend on the seed.
  EXPECT_EQ(ExtraDefine::RandomAt(one), 42);
}

}  // namespace
