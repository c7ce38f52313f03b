/*
 * Drives BattleLogCache through a fake server that notes the calls it gets and holds the two list
 * answers until the test releases them, while log texts are answered at once. A test asks for a
 * listing, releases the answers with Answer, then checks the lists handed to the callback and the
 * calls noted. The fixture clears the client timestamps before and after a test because they are
 * static state that would otherwise carry a reload period from one test into the next.
 */
#include "battle/scene/battlelog/BattleLogCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/mirror/UserData.h"
#include "foundation/clock/ClientTime.h"

namespace {

using AllData = ServerData::GetBattleLogAllResponseData;
using FeedData = ServerData::GetSocialSharedLogFeedResponseData;

pav::api::BattleLog Log(const std::string& file) {
  pav::api::BattleLog log;
  log.log_file_name = file;
  log.quest_id = 11;
  log.rating = 3;
  log.version = 2;
  log.fmt_ver = "1.0";
  log.created_at = 1700000000;
  return log;
}

// The file name ties a profile to its log. The like count includes the player's own like, so a
// liked log with 5 likes has 4 from others.
pav::api::SharedLogProfile Profile(const std::string& file, int likes, std::int64_t sharedAt,
                                   const std::string& name = "sharer", const std::string& comment = "") {
  pav::api::SharedLogProfile profile;
  profile.log_file_name = file;
  profile.like_count = likes;
  profile.shared_at = sharedAt;
  profile.name = name;
  profile.comment = comment;
  return profile;
}

// Answers as the queue does: in the order asked, when the test says so.
class FakeServer : public IBattleLogServer {
 public:
  void GetBattleLogInfoAll(std::function<void(std::shared_ptr<AllData>)> done) override {
    calls.push_back("all");
    // The callback is kept, not run, and a second request replaces it, so a test must answer one
    // listing before it can rely on the next.
    allDone = std::move(done);
  }
  void GetSharedLogFeed(std::function<void(std::shared_ptr<FeedData>)> done) override {
    calls.push_back("feed");
    feedDone = std::move(done);
  }
  void GetBattleLogUrl(const std::string& fileName,
                       std::function<void(std::shared_ptr<ServerData::GetBattleLogResponseData>)> done) override {
    calls.push_back("url " + fileName);
    auto answer = std::make_shared<ServerData::GetBattleLogResponseData>();
    answer->logUrl = "https://logs.example/" + fileName;
    // Answering inside the call means LoadLogAsync can have its text before it returns.
    done(answer);
  }
  void GetBattleLogData(const std::string& url, std::function<void(const std::string&)> done) override {
    calls.push_back("get " + url);
    done("{\"log\":\"" + url + "\"}");
  }
  // A listing must have been asked for first, since calling an empty std::function throws. The own
  // list is answered before the feed.
  void Answer(std::vector<pav::api::BattleLog> own, std::vector<pav::api::BattleLog> feedLogs,
              std::vector<pav::api::SharedLogProfile> profiles, std::vector<std::string> likes = {}) {
    auto all = std::make_shared<AllData>();
    all->battleLogs = std::move(own);
    all->sharedLogProfs = std::vector<pav::api::SharedLogProfile>{};
    auto feed = std::make_shared<FeedData>();
    feed->battleLogs = std::move(feedLogs);
    feed->sharedLogProfs = std::move(profiles);
    feed->listOfLikes = std::move(likes);
    allDone(all);
    feedDone(feed);
  }
  std::vector<std::string> calls;
  std::function<void(std::shared_ptr<AllData>)> allDone;
  std::function<void(std::shared_ptr<FeedData>)> feedDone;
};

class BattleLogCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { ClientTime::ClearTimestamps(); }
  void TearDown() override { ClientTime::ClearTimestamps(); }
  // The answers given at once (from the cache); later ones count in `answers`.
  int Listings(BattleLogCache& cache) {
    // Counted before the request, so an answer given inside LoadInfoAsync returns 1 and one still
    // held by the server returns 0.
    const int before = answers;
    // The fixture outlives a cache declared in a test body, so capturing this stays valid for a
    // late answer.
    cache.LoadInfoAsync([this](const BattleLogCache::InfoList& own, const BattleLogCache::InfoList& shared) {
      ++answers;
      lastOwn = own;
      lastShared = shared;
    });
    return answers - before;
  }
  std::shared_ptr<FakeServer> server = std::make_shared<FakeServer>();
  int answers = 0;
  BattleLogCache::InfoList lastOwn, lastShared;
};

TEST_F(BattleLogCacheTest, TwoListingsWithinTheReloadPeriodMakeOneRequestPair) {
  BattleLogCache cache(server);
  EXPECT_EQ(Listings(cache), 0);
  server->Answer({Log("own1")}, {Log("f1")}, {Profile("f1", 2, 1700000100)});
  EXPECT_EQ(answers, 1);
  ASSERT_EQ(lastOwn.size(), 1u);
  EXPECT_TRUE(lastOwn[0]->IsMineLog());
  // An own log is built without a like list and so starts as read.
  EXPECT_TRUE(lastOwn[0]->IsReaded());
  EXPECT_EQ(Listings(cache), 1) << "the second listing is answered from the cache";
  EXPECT_EQ(server->calls, (std::vector<std::string>{"all", "feed"}));
  cache.ClearCache();
  Listings(cache);
  // The two new calls are noted before anything is answered, so both lists are requested without
  // waiting for each other.
  EXPECT_EQ(server->calls.size(), 4u);
}

// The entry "bare" has no profile, so four feed logs give three infos, still in feed order.
TEST_F(BattleLogCacheTest, FeedEntriesWithoutAProfileAreDroppedAndLikesAreCountedOnce) {
  BattleLogCache cache(server);
  Listings(cache);
  server->Answer({}, {Log("f1"), Log("bare"), Log("f2"), Log("f3")},
                 {Profile("f1", 0, 1700000100), Profile("f2", 5, 1700000200), Profile("f3", 5, 1700000300)}, {"f1", "f2"});
  ASSERT_EQ(lastShared.size(), 3u);
  struct Expect {
    const char* file;
    int otherLikes, likes;
    bool liked;
  };
  // The player's like is taken out of the count and added back by LikeNum. For f1, liked with a
  // count of 0, the others stay at 0 instead of -1 and the total is 1; f2 gives 4 + 1 = 5; f3 is
  // not liked and keeps 5.
  const Expect expects[] = {{"f1", 0, 1, true}, {"f2", 4, 5, true}, {"f3", 5, 5, false}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(expects[i].file);
    EXPECT_EQ(lastShared[i]->FileName(), expects[i].file);
    EXPECT_EQ(lastShared[i]->OtherLikeNum(), expects[i].otherLikes);
    EXPECT_EQ(lastShared[i]->LikeNum(), expects[i].likes);
    EXPECT_EQ(lastShared[i]->IsOldLiked(), expects[i].liked);
    EXPECT_FALSE(lastShared[i]->IsMineLog());
  }
  EXPECT_TRUE(cache.HasUnreadLog());
}

TEST_F(BattleLogCacheTest, NothingHappensWhenTheOwnListDidNotArrive) {
  BattleLogCache cache(server);
  Listings(cache);
  // A null answer stands for an own list that did not arrive; the feed that follows must not
  // complete the listing alone.
  server->allDone(nullptr);
  server->feedDone(std::make_shared<FeedData>());
  EXPECT_EQ(answers, 0);
  EXPECT_FALSE(cache.HasUnreadLog());
  // Had the failure been stored as empty lists, this would be answered at once and return 1.
  EXPECT_EQ(Listings(cache), 0) << "a failed fetch leaves the lists missing";
}

TEST_F(BattleLogCacheTest, ACachedTextIsServedWithoutARequestUntilAFetchNoLongerListsIt) {
  BattleLogCache cache(server);
  Listings(cache);
  server->Answer({Log("own1")}, {}, {});
  std::string text;
  cache.LoadLogAsync("own1", [&](const std::string& t) { text = t; });
  EXPECT_EQ(text, "{\"log\":\"https://logs.example/own1\"}");
  const std::size_t calls = server->calls.size();
  // The added mark proves that the second callback ran, while the unchanged call count proves that
  // no request was made for it.
  cache.LoadLogAsync("own1", [&](const std::string& t) { text = t + "!"; });
  EXPECT_EQ(server->calls.size(), calls);
  EXPECT_EQ(text.back(), '!');
  cache.ClearCache();
  Listings(cache);
  // This answer lists no files at all, so the text kept for own1 has to go.
  server->Answer({}, {}, {});
  EXPECT_FALSE(cache.HasLog("own1"));
}

TEST_F(BattleLogCacheTest, MarkingOwnLogsSeenChangesNothingAndSharedOnesAreMarked) {
  BattleLogCache cache(server);
  Listings(cache);
  // The file own1 is in both the own list and the feed, so marking the own entry could wrongly
  // mark the shared one too.
  const std::vector<pav::api::SharedLogProfile> profiles = {Profile("own1", 0, 1700000100), Profile("f1", 0, 1700000100)};
  server->Answer({Log("own1")}, {Log("own1"), Log("f1")}, profiles);
  ASSERT_EQ(lastShared.size(), 2u);
  cache.SetReadedLog(*lastOwn[0]);
  cache.SetReadedLog(*lastShared[1]);
  // The lists are too old now; the seen-log record stays.
  ClientTime::ClearTimestamps();
  Listings(cache);
  server->Answer({Log("own1")}, {Log("own1"), Log("f1")}, profiles);
  EXPECT_FALSE(lastShared[0]->IsReaded()) << "marking the player's own log changes nothing";
  EXPECT_TRUE(lastShared[1]->IsReaded());
  // The shared own1 is still unseen, which is enough to keep the unread state although f1 was
  // seen.
  EXPECT_TRUE(cache.HasUnreadLog());
}

// The raw name stays as sent and only the markup form is escaped. The comment shrinks from 500 to
// 200; its characters are one byte each, so size() equals the character count here.
TEST_F(BattleLogCacheTest, OtherPlayersTextsAreCappedAndEscapedForMarkup) {
  BattleLogCache cache(server);
  Listings(cache);
  server->Answer({}, {Log("f1")}, {Profile("f1", 0, 1700000100, "<b>bold</b>", std::string(500, 'x'))});
  ASSERT_EQ(lastShared.size(), 1u);
  EXPECT_EQ(lastShared[0]->UserName(), "<b>bold</b>");
  EXPECT_EQ(lastShared[0]->UserNameMarkup().find("<b>"), std::string::npos);
  EXPECT_EQ(lastShared[0]->Comment().size(), BattleLogInfo::CommentMaxLength);
}

TEST(BattleLogViewLogTest, SetUpdateGarbageAndSavedForm) {
  BattleLogViewLog record;
  record.SetSeconds("a", 100);
  EXPECT_TRUE(record.IsDirty());
  record.SetSeconds("b", 2000000);
  EXPECT_EQ(record.ToText(), R"({"Logs":[{"Nm":"a","St":100},{"Nm":"b","St":2000000}]})");
  BattleLogViewLog reread = BattleLogViewLog::FromText(record.ToText());
  EXPECT_FALSE(reread.IsDirty());
  reread.SetSeconds("a", 100);
  EXPECT_FALSE(reread.IsDirty()) << "the same seconds change nothing";
  // Only a known name takes the new time: b moves from 2000000 to 2000001 and makes the record
  // dirty, while zz was never seen and is not added.
  reread.Update({Profile("b", 0, 2000001), Profile("zz", 0, 5)});
  EXPECT_TRUE(reread.IsDirty());
  EXPECT_EQ(reread.SecondsOf("b"), 2000001);
  EXPECT_FALSE(reread.Contains("zz"));
  EXPECT_TRUE(BattleLogViewLog::FromText("not json").ToText() == R"({"Logs":[]})");
}

TEST_F(BattleLogCacheTest, TheMirrorsOwnMadeOnce) {
  UserData& user = *UserData::Instance();
  // Dropping the cache held by the shared instance makes the first Of call create one; the second
  // must return the same object.
  user.BattleLogs = nullptr;
  BattleLogCache& own = BattleLogCache::Of(user);
  EXPECT_EQ(&own, user.BattleLogs.get());
  EXPECT_EQ(&BattleLogCache::Of(user), &own);
}

}  // namespace
