/*
 * Drives UserStaminaAndLevel with hand-made records and tables instead of the master-data cache.
 * The stamina tests set the game clock, hand in a record and tick the world, then read the live
 * count and both countdown texts. The level tests feed rising experience totals and check the
 * level, the rise flag and the table lookups. Experience comes first where a test needs a stamina
 * cap, because the cap belongs to the level.
 */
#include "account/states/UserStaminaAndLevel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "account/analytics/TrackingTestSupport.h"
#include "account/states/StatesTestSupport.h"
#include "engine/testing/World.h"
#include "foundation/core/ServiceLocator.h"
#include "missions/missions/MissionNotificationManager.h"
#include "missions/missions/MissionRankUpNoticeHold.h"

namespace {

using engine::DateTime;
using Notice = UserStaminaAndLevel::Notice;
using states_test::SetGameNow;

// Levels 1..20 starting every 100 experience; the rank rows give a stamina cap of 20 and a
// follow cap of 30 at every level.
std::shared_ptr<PlayerRankExperienceTable> ExpTable20() {
  auto table = std::make_shared<PlayerRankExperienceTable>();
  // Index 0 is level 1, so 450 experience falls in index 4, which is level 5.
  for (uint32_t level = 0; level < 20; ++level) table->table.table.push_back(level * 100);
  return table;
}

std::shared_ptr<PlayerRankInfoTable> RankInfo20() {
  auto table = std::make_shared<PlayerRankInfoTable>();
  table->table.assign(20, PlayerRankInfo{20, 30});
  return table;
}

ServerData::ExpModule Exp(int64_t exp) {
  ServerData::ExpModule m;
  m.exp = exp;
  m.level_cap = 20;
  return m;
}

ServerData::StaminaModule Stamina(int stamina, int capacity, int interval, DateTime last, int maxCapacity = 999) {
  ServerData::StaminaModule m;
  m.stamina = stamina;
  m.capacity = capacity;
  m.max_capacity = maxCapacity;
  m.recover_interval_sec = interval;
  m.lasted_recover_at = last;
  return m;
}

class StaminaTest : public ::testing::Test {
 protected:
  StaminaTest() {
    // Collects the notices in the order they are raised, so a test can look at the last one.
    user = std::make_unique<UserStaminaAndLevel>([this](Notice n) { notices.push_back(n); });
    user->SetTables(ExpTable20(), RankInfo20());
  }
  // One tick of both timers at game time t.
  void TickAt(DateTime t) {
    // The clock has to move before the step, because the timers compare against the game time when
    // they run.
    SetGameNow(t);
    world.Step(1, 1.0f);
  }
  engine::testing::World world;
  std::vector<Notice> notices;
  std::unique_ptr<UserStaminaAndLevel> user;
};

TEST_F(StaminaTest, LiveCountAndBothCountdowns) {
  user->SetExpData(Exp(450));  // level 5
  SetGameNow(DateTime(2024, 3, 1, 12, 11, 0));
  user->SetStaminaData(Stamina(10, 20, 300, DateTime(2024, 3, 1, 12, 0, 0)));
  // Eleven minutes at 300 seconds a point give two whole points, 10 + 2.
  EXPECT_EQ(user->Stamina(), 12);
  EXPECT_EQ(user->MaxStamina(), 20);
  // The count is right as soon as the record is set, but the texts stay empty until the first
  // tick.
  EXPECT_EQ(user->StaminaCountNext(), "");
  TickAt(DateTime(2024, 3, 1, 12, 11, 0));
  EXPECT_EQ(user->StaminaCountNext(), "0:04:00");
  // Eight points are missing: 4 minutes to the next one and 7 more at 5 minutes each make 39.
  EXPECT_EQ(user->StaminaCountMax(), "0:39:00");

  // One second before the point due at 12:15 the count has not moved; full is at 12:50, so 35:01
  // remain.
  TickAt(DateTime(2024, 3, 1, 12, 14, 59));
  EXPECT_EQ(user->Stamina(), 12);
  EXPECT_EQ(user->StaminaCountMax(), "0:35:01");
  // A point counts at the exact second it is due.
  TickAt(DateTime(2024, 3, 1, 12, 15, 0));
  EXPECT_EQ(user->Stamina(), 13);
  EXPECT_EQ(user->StaminaCountMax(), "0:35:00");
  TickAt(DateTime(2024, 3, 1, 12, 15, 1));
  EXPECT_EQ(user->StaminaCountNext(), "0:04:59");
  EXPECT_EQ(user->StaminaCountMax(), "0:34:59");
}

TEST_F(StaminaTest, FullAndOverfullStamina) {
  user->SetExpData(Exp(450));
  SetGameNow(DateTime(2024, 3, 1, 12, 0, 0));
  // 25 is above the cap of 20, so the hours since the last recovery add nothing and both texts
  // show dashes.
  user->SetStaminaData(Stamina(25, 20, 300, DateTime(2024, 3, 1, 10, 0, 0)));
  TickAt(DateTime(2024, 3, 1, 13, 0, 0));
  EXPECT_EQ(user->Stamina(), 25);
  EXPECT_EQ(user->StaminaCountNext(), "--:--:--");
  EXPECT_EQ(user->StaminaCountMax(), "--:--:--");
}

TEST_F(StaminaTest, ZeroIntervalRecoversNothing) {
  user->SetExpData(Exp(450));
  SetGameNow(DateTime(2024, 3, 1, 12, 0, 0));
  user->SetStaminaData(Stamina(3, 20, 0, DateTime(2024, 3, 1, 10, 0, 0)));
  EXPECT_EQ(user->Stamina(), 3);
  EXPECT_TRUE(world.HasLog(engine::LogType::Warning, "stamina charge time is zero"));
}

TEST_F(StaminaTest, CanStaminaReceiveAgainstTheAbsoluteCap) {
  SetGameNow(DateTime(2024, 3, 1, 12, 0, 0));
  user->SetStaminaData(Stamina(950, 20, 300, DateTime(2024, 3, 1, 12, 0, 0), 999));
  // 950 + 50 is 1000, one over the absolute cap of 999, while 49 reaches it exactly. The rank cap
  // of 20 plays no part here.
  EXPECT_FALSE(user->CanStaminaReceive(50));
  EXPECT_TRUE(user->CanStaminaReceive(49));
}

TEST_F(StaminaTest, LevelRiseFlagAndBeforeLevel) {
  auto tracking = RecordingTracking::InstallNew();
  // CalcLevel finds the hold through the locator, so it must be bound before the rise for the
  // mission notices to stop.
  ServiceLocator::Bind<IRankUpNoticeHold>(std::make_shared<MissionRankUpNoticeHold>());
  user->SetExpData(Exp(450));  // first record after login: no rise
  EXPECT_EQ(user->Level(), 5);
  EXPECT_FALSE(user->IsLevelup());
  EXPECT_FALSE(MissionNotificationManager::IsStop());
  EXPECT_TRUE(tracking->events.empty());
  user->SetExpData(Exp(650));
  EXPECT_EQ(user->Level(), 7);
  EXPECT_EQ(user->BeforeLevel(), 5);
  EXPECT_TRUE(user->IsLevelup());
  // The rank-up window goes before mission notices, and the level reached is reported.
  EXPECT_TRUE(MissionNotificationManager::IsStop());
  EXPECT_EQ(tracking->events, (std::vector<std::string>{"af_level_achieved af_level=7"}));
  user->SetExpData(Exp(750));
  EXPECT_EQ(user->Level(), 8);
  // The rise to 7 was not acknowledged, so the level before stays 5 instead of becoming 7.
  EXPECT_EQ(user->BeforeLevel(), 5);
  user->CheckLevelup();
  // 760 is still level 8. With the flag cleared, the level before catches up to 8 and no new rise
  // is marked.
  user->SetExpData(Exp(760));
  EXPECT_FALSE(user->IsLevelup());
  EXPECT_EQ(user->BeforeLevel(), 8);
  EXPECT_EQ(notices.back(), Notice::MaxStamina);
}

TEST_F(StaminaTest, LevelTableLookups) {
  // 5000 lies far beyond the last start of 1900, so the level stops at 20.
  user->SetExpData(Exp(5000));
  EXPECT_EQ(user->Level(), 20);
  EXPECT_TRUE(user->IsMaxUserLevel(20));
  EXPECT_EQ(user->GetUserToNextExp(20), 0);
  EXPECT_EQ(user->GetUserNextExp(20), 1900);
  EXPECT_EQ(user->GetUserNextExp(5), 500);
  // Level 3 starts at 200, so 199 is the last total of level 2.
  EXPECT_EQ(user->GetUserLevelByExp(199), 2);
  EXPECT_EQ(user->GetUserCurrentExp(2, 150), 50);
  EXPECT_EQ(user->GetUserToNextExp(2), 100);
}

TEST_F(StaminaTest, ExperienceBeforeTheTablesOnlyKeepsTheRecord) {
  // An empty notify function is allowed; Raise then does nothing.
  UserStaminaAndLevel bare(nullptr);
  bare.SetExpData(Exp(450));
  EXPECT_EQ(bare.Exp(), 450);
  EXPECT_EQ(bare.Level(), 0);
  bare.SetTables(ExpTable20(), RankInfo20());
  // SetTables leaves the level alone, so this call applies the kept 450. Coming from level 0, it
  // is no rise.
  bare.CalcLevel();
  EXPECT_EQ(bare.Level(), 5);
  EXPECT_FALSE(bare.IsLevelup());
}

}  // namespace
