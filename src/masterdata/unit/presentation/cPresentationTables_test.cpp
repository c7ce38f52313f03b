/*
 * Checks the presentation table lookups and the weekly term arithmetic on rows built in memory,
 * with no asset loaded. The lookup tests cover a hit and, for several tables, a miss that must
 * give null. The term tests pass a fixed origin to MakeTerm and compare both ends of the result,
 * so they do not depend on the clock. The broken-time test switches on the log capture of
 * engine::Debug, which is shared state, and empties it before the call it checks.
 */
#include "masterdata/unit/presentation/cPresentationTables.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "masterdata/unit/presentation/cTermTemplateTable.h"

namespace {

using engine::DateTime;

TEST(EffectDataTableTest, LookupsByIdEffectIdAndName) {
  cEffectDataTable t;
  // The rows are filled by position, so they follow the member order of cEffectData; a member
  // inserted in the middle shifts the values after it.
  t.table = {{1, 100, "hit_slash", 5, BoneSearcher::BoneType::Target, true, 1, false, 0},
             {2, 101, "hit_fire", 6, BoneSearcher::BoneType::Leg, false, 1, true, 3}};
  EXPECT_EQ(t.GetData(2)->effect, "hit_fire");
  EXPECT_EQ(t.GetDataFromEffectId(100)->id, 1);
  EXPECT_EQ(t.GetData("hit_fire")->damageDelay, 3);
  EXPECT_EQ(t.GetData("Hit_fire"), nullptr);
  EXPECT_EQ(t.GetData(3), nullptr);
  EXPECT_EQ(t.GetIdArray(), (std::vector<int>{1, 2}));
}

TEST(PresentationTablesTest, RowsById) {
  cMotionDataTable motions;
  motions.table = {{4, "attack", {3, 9}}};
  EXPECT_EQ(motions.GetData(4)->motionFrames, (std::vector<int>{3, 9}));
  EXPECT_EQ(motions.GetData(5), nullptr);
  cEmoteDataTable emotes;
  emotes.table = {{10001, {{7, "smile", "Hello"}}}};
  EXPECT_EQ(emotes.GetData(10001)->data[0].message, "Hello");
  cHomeUnitTouchAreaDataTable areas;
  areas.table = {{1, 10001, 0, 0, 10, 20, 25}};
  EXPECT_EQ(areas.GetData(1)->voice_type, 25);
  cTipsDataTable tips;
  tips.table = {{3, "Tip", "Deploy early."}};
  EXPECT_EQ(tips.GetData(3)->message, "Deploy early.");
  cTipsLoadingImageTable images;
  // The last two values are the dates that do not come from the JSON, left empty as they are after
  // a read.
  images.table = {{2, "Tips/a.png", "", "", std::nullopt, std::nullopt}};
  EXPECT_EQ(images.GetData(2)->image_path, "Tips/a.png");
  EXPECT_EQ(images.GetData(1), nullptr);
}

// Builds an "every_week" row with days counted from Sunday as 0. startDay and endDay keep their 0,
// since the weekly rule does not read them.
cTermTemplate Weekly(int startDow, const char* start, int endDow, const char* end) {
  cTermTemplate t;
  t.id = "w";
  t.termType = "every_week";
  t.startDayOfWeek = startDow;
  t.startTime = start;
  t.endDayOfWeek = endDow;
  t.endTime = end;
  return t;
}

TEST(TermTemplateTest, WeeklyTerms) {
  // 2024-05-05 is a Sunday.
  const cTermTemplate monWed = Weekly(1, "12:00:00", 3, "12:00:00");
  // Tuesday 05-07 lies in the week of Sunday 05-05, so the start is 05-05 plus 1 day at 12:00,
  // already past, and the end is 05-05 plus 3 days.
  auto onTuesday = monWed.MakeTerm(DateTime(2024, 5, 7, 9, 0, 0));
  EXPECT_EQ(onTuesday.first, DateTime(2024, 5, 6, 12, 0, 0));
  EXPECT_EQ(onTuesday.second, DateTime(2024, 5, 8, 12, 0, 0));
  // Sunday opens a new week whose Monday start, 05-06 12:00, is still ahead, so the term steps
  // back to 04-29. It ended on 05-01, which shows that the returned term need not contain the
  // origin.
  auto onSunday = monWed.MakeTerm(DateTime(2024, 5, 5, 9, 0, 0));
  EXPECT_EQ(onSunday.first, DateTime(2024, 4, 29, 12, 0, 0));
  EXPECT_EQ(onSunday.second, DateTime(2024, 5, 1, 12, 0, 0));

  const cTermTemplate friMon = Weekly(5, "18:00:00", 1, "06:00:00");
  // Monday comes before Friday in a Sunday-based week, so the first end, 05-06 06:00, lies before
  // the start on 05-10 and moves on a week to 05-13.
  auto onSaturday = friMon.MakeTerm(DateTime(2024, 5, 11, 10, 0, 0));
  EXPECT_EQ(onSaturday.first, DateTime(2024, 5, 10, 18, 0, 0));
  EXPECT_EQ(onSaturday.second, DateTime(2024, 5, 13, 6, 0, 0));
}

TEST(TermTemplateTest, OtherKindsAreNotImplemented) {
  cTermTemplate t = Weekly(1, "12:00:00", 3, "12:00:00");
  t.termType = "every_month";
  EXPECT_THROW(t.MakeTerm(DateTime(2024, 5, 7, 9, 0, 0)), TermTypeNotImplemented);
  t.termType.clear();
  EXPECT_THROW(t.MakeTerm(DateTime(2024, 5, 7, 9, 0, 0)), TermTypeNotImplemented);
}

TEST(TermTemplateTest, TimeTexts) {
  struct Case {
    const char* text;
    bool ok;
    int64_t seconds;
  };
  // "1.02:00:00" is one day and two hours, 86400 + 7200 = 93600 seconds. "24:00:00" fails because
  // a full day has to be written in the day part.
  for (const Case c : {Case{"12:00:00", true, 43200}, Case{"6:30", true, 23400}, Case{"1.02:00:00", true, 93600},
                       Case{"24:00:00", false, 0}, Case{"noon", false, 0}, Case{"", false, 0}, Case{"12:00:00:00", false, 0},
                       Case{"-1:00", false, 0}}) {
    const auto span = cTermTemplate::ParseTimeOfDay(c.text);
    EXPECT_EQ(span.has_value(), c.ok) << c.text;
    if (span) {
      EXPECT_EQ(span->Ticks(), c.seconds * engine::TimeSpan::TicksPerSecond) << c.text;
    }
  }
  // A broken time is logged and reads as midnight.
  engine::Debug::SetCapture(true);
  engine::Debug::ClearCaptured();
  const auto term = Weekly(1, "soon", 3, "12:00:00").MakeTerm(DateTime(2024, 5, 7, 9, 0, 0));
  EXPECT_EQ(term.first, DateTime(2024, 5, 6, 0, 0, 0));
  EXPECT_FALSE(engine::Debug::Captured().empty());
}

TEST(TermTemplateTest, TableGetMatchesExactly) {
  cTermTemplateTable t;
  EXPECT_EQ(t.Get("a"), nullptr);
  t.templates = {Weekly(1, "1:00", 2, "1:00")};
  t.templates[0].id = "weekend";
  // Compares addresses: Get must return the row inside templates, not a copy.
  EXPECT_EQ(t.Get("weekend"), &t.templates[0]);
  EXPECT_EQ(t.Get("Weekend"), nullptr);
}

}  // namespace
