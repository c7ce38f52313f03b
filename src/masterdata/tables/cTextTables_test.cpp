/*
 * Checks the text tables against a game clock fixed at 2024-05-10 12:00:00. Lookups are tried with
 * duplicate, empty and differently cased keys, and date terms with values exactly on the boundary.
 * Errors are counted from the captured log, which shows that a bad text is reported once and then
 * answered from the row's cache. Link tests read the browser layer's lists of opened and refused
 * addresses, so no real page is needed.
 */
#include "masterdata/tables/cTextTables.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/platform/Browser.h"
#include "engine/settings/Settings.h"
#include "engine/testing/World.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/tables/HelpWindowDataBase.h"
#include "masterdata/tables/MasterDataPlayerFake.h"

namespace {

using engine::DateTime;

// Adds 1 for each captured entry of type Error and ignores other types. The capture accumulates,
// so a test clears it before the calls it wants to count.
int ErrorCount() {
  int errors = 0;
  for (const auto& e : engine::Debug::Captured()) errors += e.type == engine::LogType::Error;
  return errors;
}

class TextTablesTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the world already exists when the clock is set.
  TextTablesTest() { masterdata_test::SetGameNow(DateTime(2024, 5, 10, 12, 0, 0)); }
  engine::testing::World world;
};

TEST_F(TextTablesTest, HelpTopicsAndTheEmptyTopic) {
  cHelpWindowDataTable help;
  help.table = {{1, "", "blank", ""}, {2, "deck", "a", ""}, {3, "gacha", "b", ""}, {4, "deck", "c", ""}};
  EXPECT_FALSE(help.ContainsKey(""));
  EXPECT_TRUE(help.ContainsKey("deck"));
  EXPECT_FALSE(help.ContainsKey("Deck"));
  // Rows 2 and 4 share the topic and must come back in table order, with row 3 between them
  // skipped.
  const auto pages = help.GetRecords("deck");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0]->id, 2);
  EXPECT_EQ(pages[1]->id, 4);
  EXPECT_EQ(help.GetRecord(3)->helpId, "gacha");
}

TEST_F(TextTablesTest, HelpLookupTakesItsTableFromTheCache) {
  masterdata_test::MasterDataWorld w;
  cHelpWindowDataTable help;
  help.table = {{1, "deck", "a", ""}};
  w.source->AddTable(std::string(pav::database::DataBaseManager::FILE_NAME_HELP_WINDOW_DATA), help);
  // The table is only registered with the source at this point, not loaded, so the lookup answers
  // false.
  EXPECT_FALSE(HelpWindowDataBase::Instance()->ContainsKey("deck"));
  ASSERT_TRUE(w.Run(w.manager->LoadAsync<cHelpWindowDataTable>(
      std::string(pav::database::DataBaseManager::FILE_NAME_HELP_WINDOW_DATA), nullptr)));
  // Has to follow the load, since Init picks up the table from the cache.
  HelpWindowDataBase::Instance()->Init();
  EXPECT_TRUE(HelpWindowDataBase::Instance()->ContainsKey("deck"));
  const HelpWindowSettings settings("deck", 2);
  EXPECT_EQ(settings.DefaultIndex, 2);
}

TEST_F(TextTablesTest, UnknownTutorialKeyLogsOnceAndReadsNone) {
  cTutorialMessageData row;
  row.msg_key = "NO_SUCH_MESSAGE_KEY";
  engine::Debug::ClearCaptured();
  EXPECT_EQ(row.MessageType(), eMessage::NONE);
  // The second call returns the cached NONE, which is why the count below stays at 1.
  EXPECT_EQ(row.MessageType(), eMessage::NONE);
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_EQ(engine::Debug::Captured().back().message, "メッセージ定義が存在しません eMessage.NO_SUCH_MESSAGE_KEY");
}

TEST_F(TextTablesTest, PictureBookTerm) {
  // With no startDate the entry has no lower bound and is in term at any time.
  cPictureBookData always;
  EXPECT_TRUE(always.IsInTerm());
  cPictureBookData past;
  past.startDate = "2024/05/01 00:00:00";
  EXPECT_TRUE(past.IsInTerm());
  cPictureBookData future;
  future.startDate = "2024/06/01 00:00:00";
  EXPECT_FALSE(future.IsInTerm());
}

TEST_F(TextTablesTest, DetailTextKeysAreCaseSensitive) {
  DetailTextDataTable details;
  details.table = {{"Key", "text"}};
  EXPECT_NE(details.GetData("Key"), nullptr);
  EXPECT_EQ(details.GetData("key"), nullptr);
}

TEST_F(TextTablesTest, ResourcePathsAreOrderedByIdStably) {
  cResourceChangePath paths;
  // Ids 3, 1, 3, 2 become 1, 2, 3, 3. The two rows with id 3 land at indexes 2 and 3, with "a"
  // still ahead of "c"; an unstable sort could swap them.
  paths.CollectDefineArtifacts({{3, "a", "b"}, {1, "first", ""}, {3, "c", "d"}, {2, "e", "f"}});
  ASSERT_EQ(paths.table.size(), 4u);
  EXPECT_EQ(paths.table[0].src, "first");
  EXPECT_EQ(paths.table[2].src, "a");
  EXPECT_EQ(paths.table[3].src, "c");
}

TEST_F(TextTablesTest, BadMoviePostDateIsLoggedOnceAndReadsNone) {
  cMovieLinkData movie;
  movie.post_date = "2024/04/01 10:00:00";
  EXPECT_EQ(movie.GetPostDate(), DateTime(2024, 4, 1, 10, 0, 0));
  cMovieLinkData broken;
  broken.post_date = "yesterday";
  engine::Debug::ClearCaptured();
  EXPECT_EQ(broken.GetPostDate(), std::nullopt);
  // Asks again on purpose: the text has not changed, so the broken result comes from the cache
  // without a second log line.
  EXPECT_EQ(broken.GetPostDate(), std::nullopt);
  EXPECT_EQ(ErrorCount(), 1);
}

TEST_F(TextTablesTest, LinksGoOnlyThroughTheAddressOpener) {
  cMovieLinkData movie;
  movie.url = "javascript:alert(1)";
  EXPECT_FALSE(movie.OpenLink());
  movie.url = "http://example.invalid/movie";
  EXPECT_FALSE(movie.OpenLink());
  EXPECT_TRUE(engine::platform::Browser::Opened().empty());
  // Both addresses reached the opener and were refused there: one is not a web address, the other
  // is http and not https.
  EXPECT_EQ(engine::platform::Browser::Refused().size(), 2u);

  cBannerData banner;
  banner.option = "https://example.invalid/";
  banner.transition = TransitionCategory::Shop;
  EXPECT_FALSE(banner.OpenLink());  // not a link banner
  // Still 2, because OpenLink returned on the Shop transition before calling the opener.
  EXPECT_EQ(engine::platform::Browser::Refused().size(), 2u);
}

// Both boundaries are set to the clock's exact time. The banner ending at 12:00:00 is already out,
// since the end is exclusive; the image starting at 12:00:00 is in, since the start is inclusive
// and its empty end leaves that side open.
TEST_F(TextTablesTest, BannerAndAnnouncementTerms) {
  cBannerData banner;
  banner.startAt = "2024/05/01 00:00:00";
  banner.endAt = "2024/05/10 12:00:00";
  EXPECT_FALSE(banner.IsInTerm());
  cAnnounceImageData image;
  image.start_date = "2024/05/10 12:00:00";
  EXPECT_TRUE(image.IsInTerm());
  EXPECT_EQ(image.StartDateTime(), DateTime(2024, 5, 10, 12, 0, 0));
  EXPECT_EQ(image.EndDateTime(), std::nullopt);
}

}  // namespace
