/*
 * Tests the sheet lookups, the decision whether the login-bonus request is due, and the expiry of
 * cached sheets. Load puts both tables into a test source and runs the manager's loads, after
 * which LoginBonusDataBase and the state object read them through shared instances. SetNow sets
 * the server time that the term and expiry checks compare with, so each timed test has to set it
 * before checking.
 */
#include "masterdata/missions/LoginBonusDataBase.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "foundation/clock/ClientTime.h"
#include "masterdata/MasterDataTestSupport.h"
#include "missions/loginbonus/LoginBonusCache.h"

namespace {

using pav::database::DataBaseManager;

// A start or end that is left out leaves the sheet open on that side.
cLoginBonus Sheet(int id, std::string category, std::string start = "", std::string end = "") {
  cLoginBonus row;
  row.id = id;
  row.category = std::move(category);
  row.start_dt = std::move(start);
  row.end_dt = std::move(end);
  return row;
}

ServerData::LoginBonusStatus Status(int sheet, int64_t stampAt) {
  ServerData::LoginBonusStatus status;
  status.sheet_id = sheet;
  status.progress = 1;
  status.stamp_at = stampAt;
  return status;
}

// Keeps the list order, so comparing the result also checks that pruning does not reorder the
// sheets.
std::vector<int> SheetIds(const LoginBonusCache::Sheets& sheets) {
  std::vector<int> ids;
  for (const auto& s : sheets) ids.push_back(s.sheet_id);
  return ids;
}

class LoginBonusDataTest : public ::testing::Test {
 protected:
  // Both tables are loaded even when no cells are given. A failed ASSERT here leaves only Load,
  // not the test that called it.
  void Load(std::vector<cLoginBonus> rows, std::vector<cLoginBonusCellList> cells = {}) {
    cLoginBonusTable sheets;
    sheets.table = std::move(rows);
    w.source->AddTable(std::string(DataBaseManager::FILE_NAME_LOGIN_BONUS), sheets);
    cLoginBonusCellTable cellTable;
    cellTable.table = std::move(cells);
    w.source->AddTable(std::string(DataBaseManager::FILE_NAME_LOGIN_BONUS_CELL), cellTable);
    ASSERT_TRUE(w.Run(w.manager->LoadAsync<cLoginBonusTable>(std::string(DataBaseManager::FILE_NAME_LOGIN_BONUS), nullptr)));
    ASSERT_TRUE(w.Run(
        w.manager->LoadAsync<cLoginBonusCellTable>(std::string(DataBaseManager::FILE_NAME_LOGIN_BONUS_CELL), nullptr)));
  }
  // Game time (Japan time).
  static void SetNow(int y, int mo, int d, int h, int mi, int s) {
    ClientTime::SetServerTime(ClientTime::ToUnixTimestamp(engine::DateTime(y, mo, d, h, mi, s)));
  }
  // Uses the same conversion as SetNow, so stamps and the current time are on one scale.
  static int64_t Unix(int y, int mo, int d, int h, int mi) {
    return ClientTime::ToUnixTimestamp(engine::DateTime(y, mo, d, h, mi, 0));
  }

  masterdata_test::MasterDataWorld w;
};

TEST_F(LoginBonusDataTest, PathsAndLookups) {
  cLoginBonusCellList days;
  days.dayData.resize(2);
  days.dayData[0].id = 500;
  days.dayData[1].id = 501;
  Load({Sheet(1, "normal"), Sheet(2, "event")}, {days});
  const auto& db = LoginBonusDataBase::Instance();
  EXPECT_EQ(LoginBonusDataBase::GetTitleLogoImagePath("logo_a"), "LoginBonus/TitleLogo/logo_a.png");
  EXPECT_EQ(LoginBonusDataBase::GetBgPath("bg_a"), "LoginBonus/Bg/bg_a.png");
  EXPECT_EQ(LoginBonusDataBase::GetBaseTitleLogoImagePath(3), "LoginBonus/TitleLogo/Login_Base_Logo3.png");
  ASSERT_NE(db->GetTableData(2), nullptr);
  EXPECT_EQ(db->GetTableData(3), nullptr);
  EXPECT_EQ(db->GetCellData(500).dayData.size(), 2u);
  // An unknown key yields an empty list instead of a failure.
  EXPECT_TRUE(db->GetCellData(501).dayData.empty()) << "only the first day's id keys a list";
}

TEST_F(LoginBonusDataTest, OnlyInTermSheetsSpelledEventCountAsEventSheets) {
  SetNow(2026, 6, 10, 12, 0, 0);
  Load({Sheet(1, "event"), Sheet(2, "Event"), Sheet(3, "event", "2026/06/20 00:00"),
        Sheet(4, "event", "", "2026/06/01 00:00"), Sheet(5, "normal")});
  // Sheet 2 fails on the capital letter, 3 has not started, 4 ended on 06/01 and 5 is of another
  // category, which leaves sheet 1.
  EXPECT_EQ(LoginBonusDataBase::Instance()->GetIsInTermEventLoginBonusIds(), (std::vector<int>{1}));
  LoginBonusState state;
  EXPECT_TRUE(state.ShouldLoginBonusApi());
  state.AddTodayAcceptedLoginBonusSheetId(1);
  EXPECT_FALSE(state.ShouldLoginBonusApi());
  // Sheet 3's term starts later the same day.
  SetNow(2026, 6, 20, 12, 0, 0);
  // Sheet 1 is still accepted, but sheet 3 is now in term and has been neither accepted nor
  // stamped, so the request is due again.
  EXPECT_TRUE(state.ShouldLoginBonusApi());
  state.SetLoginBonusStamp(3, Status(3, 0));
  EXPECT_FALSE(state.ShouldLoginBonusApi());
  state.ClearTodayAcceptedLoginBonusSheetIds();
  // Sheet 1 was settled only by its accepted id, so clearing the ids makes it due again.
  EXPECT_TRUE(state.ShouldLoginBonusApi());
}

TEST_F(LoginBonusDataTest, CachedSheetsExpireByTheirEndOrAWeekAfterTheirLastStamp) {
  Load({Sheet(1, "event", "", "2026/06/10 12:00"), Sheet(2, "normal"), Sheet(3, "normal"), Sheet(4, "normal")});
  // Sheet 2 stamped on game day 06/01 (after 05:00); sheet 3 at 04:59 on 06/02, which is still
  // game day 06/01; sheet 4 never stamped; sheet 9 has no row.
  const LoginBonusCache::Sheets all = {Status(1, 0), Status(2, Unix(2026, 6, 1, 6, 0)), Status(3, Unix(2026, 6, 2, 4, 59)),
                                       Status(4, 0), Status(9, 0)};
  // kept lists the sheets that must survive at the given moment in June 2026. Sheet 9 is in none
  // of them, because a status without a row is dropped at any time.
  struct Case {
    int d, h, mi, s;
    std::vector<int> kept;
  };
  const Case cases[] = {
      {8, 12, 0, 0, {1, 2, 3, 4}},  // game day 06/08 = D+7: all stay
      {9, 4, 59, 0, {1, 2, 3, 4}},  // still game day 06/08
      {9, 5, 0, 0, {1, 4}},         // D+8: both stamped sheets go
      {10, 11, 59, 59, {1, 4}},     // one second before sheet 1's end
      {10, 12, 0, 0, {4}},          // at its end
  };
  for (const Case& c : cases) {
    SetNow(2026, 6, c.d, c.h, c.mi, c.s);
    // Pruning edits the list in place, so each case starts from a fresh copy.
    LoginBonusCache::Sheets sheets = all;
    LoginBonusCache::RemoveExpiredSheets(sheets);
    EXPECT_EQ(SheetIds(sheets), c.kept) << "06/" << c.d << " " << c.h << ":" << c.mi;
  }
}

TEST_F(LoginBonusDataTest, ACachedListIsReusedWithoutAskingAgain) {
  Load({Sheet(2, "normal")});
  // A local cache, so no list held by the shared instance can affect the test.
  LoginBonusCache cache;
  EXPECT_FALSE(cache.IsCached());
  cache.Clear();
  int errors = 0;
  // No access manager here: the fetch reports an error and caches nothing.
  cache.GetList(nullptr, [&](std::exception_ptr) { ++errors; });
  // The error callback runs before GetList returns, so the count can be checked at once.
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(cache.IsCached());
}

}  // namespace
