/*
 * Tests the battle-log window and its rows without a real server: which logs are listed, which tab
 * opens, when likes and shares are sent, and what a row displays. RecordingLogServer notes
 * requests in a Sent object that the fixture also holds, and it keeps the like and share callbacks
 * so that a test chooses when and how the answer comes. RecordingLogPage does the same for popups
 * and replays. The fixture sets the clock, settings and master data before it creates the page,
 * and the row tests reuse that setup by deriving from it.
 */
#include "feeds/battlelog/HomeWindowPageBattleLog.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/states/social/Friend.h"
#include "battle/scene/battlelog/BattleLogInfo.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/text/Markup.h"
#include "feeds/battlelog/cFollowStateView.h"
#include "foundation/clock/ClientTime.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/ExtraDefineManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/Property.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "masterdata/tables/MasterDataPlayerFake.h"

namespace {

// Log ages are subtracted from this fixed time, and SetUp makes it the game clock as well, so the
// expiry checks do not depend on when the tests run.
const engine::DateTime kLogNow(2024, 5, 10, 12, 0, 0);
// SetUp stores this as the battle version and the Own and Shared helpers stamp it on their logs,
// so the two agree.
constexpr int kVersion = 2;

// Likes are kept apart from calls, so an empty calls list says nothing about likes. Each callback
// field holds the latest request only; a second Like replaces the callback of the first.
struct Sent {
  std::vector<std::string> calls;
  std::vector<std::vector<pav::api::LikeBattleLog>> likes;
  std::function<void(bool)> likeDone;
  std::function<void(bool)> shareDone;
};

class RecordingLogServer : public IBattleLogPageServer {
 public:
  explicit RecordingLogServer(std::shared_ptr<Sent> sent) : m_sent(std::move(sent)) {}
  void Share(const std::string& fileName, bool isFriendOnly, const std::string& comment,
             std::function<void(bool)> done) override {
    m_sent->calls.push_back("share " + fileName + (isFriendOnly ? " friends " : " all ") + comment);
    // The answer is held back, so a test can look at the logs while the request is still open and
    // then run shareDone with the outcome it wants.
    m_sent->shareDone = std::move(done);
  }
  void Unshare(const std::string& fileName, std::function<void(bool)> done) override {
    m_sent->calls.push_back("unshare " + fileName);
    // Answers inside the call, so everything that follows an unshare has happened by the time
    // OnUnshareButton returns.
    done(true);
  }
  void Like(const std::vector<pav::api::LikeBattleLog>& entries, std::function<void(bool)> done) override {
    m_sent->likes.push_back(entries);
    m_sent->likeDone = std::move(done);
  }
  void UpdateReminder(int revisionSeconds, int revision) override {
    m_sent->calls.push_back("reminder " + std::to_string(revisionSeconds) + " rev " + std::to_string(revision));
  }

 private:
  std::shared_ptr<Sent> m_sent;
};

// Replaces the popups and the replay start with entries in shown, whose order is the order in
// which the page asked for them.
class RecordingLogPage : public engine::Cloneable<RecordingLogPage, HomeWindowPageBattleLog> {
 public:
  std::vector<std::string> shown;
  std::function<void(const std::string&, bool)> shareResult;

 protected:
  void OpenSharePopup(bool isMaxLog, std::function<void(const std::string&, bool)> result) override {
    shown.push_back(isMaxLog ? "share popup at limit" : "share popup");
    // Kept for the test to run with a comment and an audience, which stands for the player
    // confirming the dialog.
    shareResult = std::move(result);
  }
  void OpenUnshareConfirm(std::function<void()> onDecide) override {
    shown.push_back("unshare?");
    // Confirms at once, so the unshare request goes out without a further step in the test.
    onDecide();
  }
  void OpenUnsharedNotice() override { shown.push_back("unshared"); }
  void StartReplay(const InfoPtr& info) override { shown.push_back("replay " + info->FileName()); }
};

std::int64_t SecondsAgo(engine::TimeSpan ago) { return ClientTime::ToUnixTimestamp(kLogNow - ago); }

class BattleLogPageTest : public ::testing::Test {
 protected:
  // The order matters: the tables are added to the source before the preload reads them,
  // ExtraDefineManager is initialised from the loaded data, and the page comes last.
  void SetUp() override {
    // The save keys of the local settings: the seen-log record is written.
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    masterdata_test::SetGameNow(kLogNow);
    Property p;
    // The share limit of 2 lets two shared own logs reach it in the sharing test.
    p.m_propertyInt = {{ExtraDefine::Int::Game_BattleLog_BattleVersion, kVersion},
                       {ExtraDefine::Int::Game_BattleLog_ShareLimitNum, 2}};
    w.source->AddTable("property_sheet.asset", p);
    cMessageDataTable messages;
    // The row tests compare the result label with these two texts.
    messages.table = {{eMessage::BATTLE_LOG_WIN_LABEL, "", "WIN"}, {eMessage::BATTLE_LOG_LOSS_LABEL, "", "LOSS"}};
    w.source->AddTable("message_data.asset", messages);
    // A fatal failure here keeps the test body from running, so no test goes on with a page that
    // was not created.
    ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
    ExtraDefineManager::Instance()->Init();
    page = engine::GameObject::Create("BattleLogDialog")->AddComponent<RecordingLogPage>();
    // Must come before any action that sends something, because a new page starts with the
    // access-manager server.
    page->SetServer(std::make_shared<RecordingLogServer>(sent));
  }

  // Without sharedAt the log gets a null profile and counts as unshared. The profile is a local
  // that is gone once Own returns, so BattleLogInfo may use the pointer only while it is being
  // built.
  static HomeWindowPageBattleLog::InfoPtr Own(const std::string& file, engine::TimeSpan age,
                                              std::optional<std::int64_t> sharedAt = std::nullopt) {
    pav::api::BattleLog log;
    log.log_file_name = file;
    log.quest_id = 11;
    log.version = kVersion;
    log.created_at = SecondsAgo(age);
    pav::api::SharedLogProfile profile;
    profile.log_file_name = file;
    profile.shared_at = sharedAt.value_or(0);
    return std::make_shared<BattleLogInfo>(log, sharedAt ? &profile : nullptr, nullptr, nullptr);
  }

  HomeWindowPageBattleLog::InfoPtr Shared(const std::string& file, engine::TimeSpan age, std::int64_t sharedAt, bool seen,
                                          const std::string& comment = "", int likes = 0) {
    pav::api::BattleLog log;
    log.log_file_name = file;
    log.player_code = "P-" + file;
    log.quest_id = 11;
    log.version = kVersion;
    log.created_at = SecondsAgo(age);
    pav::api::SharedLogProfile profile;
    profile.log_file_name = file;
    profile.shared_at = sharedAt;
    profile.name = "<b>sharer</b>";
    profile.comment = comment;
    profile.like_count = likes;
    BattleLogViewLog viewLog;
    // A log counts as read when the view log holds an entry for its file; here the entry carries
    // the very time at which the log was shared. Without it the log is unread.
    if (seen) viewLog.SetSeconds(file, sharedAt);
    // The empty list makes the logs start as not liked, so the first SetIsLiked(true) is a change.
    // Being static, it outlives the logs built on it, unlike profile and viewLog.
    static const std::vector<std::string> noLikes;
    return std::make_shared<BattleLogInfo>(log, &profile, &noLikes, &viewLog);
  }

  // Keeps the order of the nodes, so one comparison checks both which logs are listed and how they
  // are sorted.
  static std::vector<std::string> Files(const std::vector<HomeWindowPageBattleLog::NodePtr>& nodes) {
    std::vector<std::string> out;
    for (const auto& node : nodes) out.push_back(node->Info->FileName());
    return out;
  }

  masterdata_test::MasterDataWorld w;
  std::shared_ptr<Sent> sent = std::make_shared<Sent>();
  engine::Ref<RecordingLogPage> page;
};

TEST_F(BattleLogPageTest, LogsAreListedNewestFirstUntilFourteenWholeDays) {
  using engine::TimeSpan;
  // The two sides of the limit: one hour short of 14 days is still 13 whole days, while 14 days to
  // the second is expired.
  EXPECT_FALSE(HomeWindowPageBattleLog::IsExpired(kLogNow - TimeSpan(13, 23, 0, 0), kLogNow));
  EXPECT_TRUE(HomeWindowPageBattleLog::IsExpired(kLogNow - TimeSpan(14, 0, 0, 0), kLogNow));

  const auto young = Own("young", TimeSpan(0, 1, 0, 0));
  const auto almost = Own("almost", TimeSpan(13, 23, 0, 0));
  const auto old = Own("old", TimeSpan(14, 0, 0, 0));
  // Handed over unsorted and with the expired log in the middle, so the expected result needs both
  // the sorting and the filter.
  page->UpdateInfos({almost, old, young}, {}, false);
  EXPECT_EQ(Files(page->State(HomeWindowPageBattleLog::LogType::Mine).Nodes), (std::vector<std::string>{"young", "almost"}));
  // The list as handed over is kept whole; the share limit counts it.
  EXPECT_EQ(page->State(HomeWindowPageBattleLog::LogType::Mine).Logs.size(), 3u);

  // One hour before it expires, a log can still be replayed.
  page->OnReplay(almost);
  EXPECT_EQ(page->shown, std::vector<std::string>{"replay almost"});
}

TEST_F(BattleLogPageTest, ASelectedFileInBothListsSelectsTheOwnTabAndAnUnknownOneKeepsTheTab) {
  using engine::TimeSpan;
  page->UpdateInfos({Own("both", TimeSpan(0, 1, 0, 0))}, {Shared("both", TimeSpan(0, 1, 0, 0), 100, true)}, false);
  // Starts on the shared tab without a file, so the later move to tab 0 can come only from the
  // file name.
  page->SelectTab(1, std::nullopt, true);
  EXPECT_EQ(page->m_currentTabId, 1);
  page->SelectTab(1, std::string("both"), true);
  EXPECT_EQ(page->m_currentTabId, 0);
  // The call before left the page on tab 0, so tab 1 is selected again before the unknown name is
  // tried.
  page->SelectTab(1, std::nullopt, true);
  page->SelectTab(1, std::string("nowhere"), true);
  EXPECT_EQ(page->m_currentTabId, 1);
}

TEST_F(BattleLogPageTest, LikesAreSentLazilyOnlyWhenChangedAndKeptPendingWhenTheRequestFails) {
  using engine::TimeSpan;
  const auto a = Shared("a", TimeSpan(0, 1, 0, 0), 100, true);
  const auto b = Shared("b", TimeSpan(0, 2, 0, 0), 100, true);
  page->UpdateInfos({}, {a, b}, false);

  // Liked and taken back before a lazy point: nothing is sent.
  a->SetIsLiked(true);
  a->SetIsLiked(false);
  page->ExecLazyTasks();
  EXPECT_TRUE(sent->likes.empty());

  // The log a is back in its first state, so the request must hold b alone, with order 1 for a
  // like.
  b->SetIsLiked(true);
  page->ExecLazyTasks();
  ASSERT_EQ(sent->likes.size(), 1u);
  ASSERT_EQ(sent->likes[0].size(), 1u);
  EXPECT_EQ(sent->likes[0][0].player_code, "P-b");
  EXPECT_EQ(sent->likes[0][0].log_file_name, "b");
  EXPECT_EQ(sent->likes[0][0].order, 1);
  EXPECT_TRUE(b->IsOldLiked()) << "marked before the answer";
  // The failure takes the mark back, and the next lazy point sends the same like again although
  // nobody touched the log in between.
  sent->likeDone(false);
  EXPECT_FALSE(b->IsOldLiked()) << "a failed like stays pending";

  page->ExecLazyTasks();
  ASSERT_EQ(sent->likes.size(), 2u);
  sent->likeDone(true);
  // The like has now been accepted, so taking it back is a change of its own and goes out with
  // order 2.
  b->SetIsLiked(false);
  page->ExecLazyTasks();
  ASSERT_EQ(sent->likes.size(), 3u);
  EXPECT_EQ(sent->likes[2][0].order, 2);
  sent->likeDone(true);
  // Everything sent has been accepted, so this lazy point must find nothing to send and the count
  // stays at three.
  page->ExecLazyTasks();
  EXPECT_EQ(sent->likes.size(), 3u);
}

TEST_F(BattleLogPageTest, SharingAtTheLimitStopsTheOwnLogSharedEarliest) {
  using engine::TimeSpan;
  // Shared at 1000, before the 2000 of the expired log, which makes this the one to give way. The
  // shared time decides, not the age of the log: the expired one is older and stays shared.
  const auto first = Own("first", TimeSpan(1, 0, 0, 0), 1000);
  // Expired, yet it counts towards the limit.
  const auto expired = Own("expired", TimeSpan(20, 0, 0, 0), 2000);
  const auto fresh = Own("fresh", TimeSpan(0, 1, 0, 0));
  page->UpdateInfos({first, expired, fresh}, {}, false);
  // Two own logs are shared and the limit is 2, so the popup must open in its limit form.
  page->OnShareButton(fresh);
  ASSERT_EQ(page->shown, std::vector<std::string>{"share popup at limit"});
  page->shareResult("hello", true);
  ASSERT_EQ(sent->calls, std::vector<std::string>{"share fresh friends hello"});
  EXPECT_FALSE(fresh->IsShared()) << "nothing changes before the answer";
  // Success shares fresh and stops first, which leaves two shared logs, again exactly the limit.
  sent->shareDone(true);
  EXPECT_TRUE(fresh->IsShared());
  EXPECT_FALSE(first->IsShared());
  EXPECT_TRUE(expired->IsShared());

  // Works for an expired log too. The confirmation, the request and the notice all run within this
  // call, so the notice is the last entry in shown.
  page->OnUnshareButton(expired);
  EXPECT_FALSE(expired->IsShared());
  EXPECT_EQ(page->shown.back(), "unshared");
}

TEST_F(BattleLogPageTest, TheReminderGoesOnlyWithAStoredRevisionOnceEverySharedLogIsRead) {
  using engine::TimeSpan;
  const auto unread = Shared("unread", TimeSpan(0, 1, 0, 0), 300, false);
  const auto read = Shared("read", TimeSpan(0, 1, 0, 0), 500, true);
  // One of the two shared logs is still unread, which alone is enough to hold the reminder back.
  page->UpdateInfos({}, {unread, read}, false);
  EXPECT_TRUE(sent->calls.empty());
  // Now both logs are read, so only the absent stored revision keeps the reminder from being sent.
  page->SetReaded(unread);
  EXPECT_TRUE(sent->calls.empty()) << "no stored revision, nothing sent";
}

// ---- rows

class BattleLogRowTest : public BattleLogPageTest {
 protected:
  // Gives a row a text field of its own, since these tests build rows by hand and do not load a
  // prefab.
  static engine::Ref<engine::Text> Label(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<engine::Text>();
  }
};

// Exactly 16 characters stay on one line and the 17th moves to the next. The Japanese text has 17
// letters of three bytes each in UTF-8, so its break belongs after byte 48; counting bytes would
// break it far too early.
TEST_F(BattleLogRowTest, CommentsBreakOnceAfterTheOneLineLimit) {
  const std::string sixteen(16, 'a');
  EXPECT_EQ(BattleLogShareBanner::BreakComment(sixteen, 16), sixteen);
  EXPECT_EQ(BattleLogShareBanner::BreakComment(sixteen + "b", 16), sixteen + "\nb");
  // There is one break at most: of these 40 characters the second line takes the remaining 24,
  // though that is more than 16.
  EXPECT_EQ(BattleLogShareBanner::BreakComment(sixteen + std::string(24, 'c'), 16), sixteen + "\n" + std::string(24, 'c'));
  // Characters, not bytes.
  EXPECT_EQ(BattleLogShareBanner::BreakComment("あいうえおかきくけこさしすせそたち", 16),
            "あいうえおかきくけこさしすせそた\nち");
}

TEST_F(BattleLogRowTest, ARowShowsTheResultLikesAndTheSharersTextsEscaped) {
  using engine::TimeSpan;
  auto row = engine::GameObject::Create("Row")->AddComponent<BattleLogBanner>();
  row->questResult = Label("Result");
  row->m_likeText = Label("Like");
  auto share = row->gameObject()->AddComponent<BattleLogShareBanner>();
  share->m_nameText = Label("Name");
  share->m_commentText = Label("Comment");
  share->m_commentArea = engine::GameObject::Create("CommentArea");
  share->m_unreadBadge = engine::GameObject::Create("Unread");
  // Has to be linked before Setup, because the test calls Setup on the row alone and expects it to
  // fill the share part's texts and badge as well.
  row->m_derivedBehaviour = share;

  // No rating is set, which shows as LOSS. The 120000 likes are more than the label shows, so it
  // stops at 99999. The markup in the comment must appear as plain text and not format the label.
  const auto lost = Shared("lost", TimeSpan(0, 1, 0, 0), 100, false, "<i>gg</i>", 120000);
  row->Setup(nullptr, std::make_shared<BattleLogBannerNode>(lost, engine::Vector2{100, 100}), true, nullptr, nullptr,
             nullptr, nullptr);
  EXPECT_EQ(row->questResult->text(), "LOSS");
  EXPECT_EQ(row->m_likeText->text(), "99999");
  EXPECT_EQ(share->m_nameText->text(), engine::text::EscapeMarkup("<b>sharer</b>"));
  EXPECT_EQ(share->m_commentText->text(), engine::text::EscapeMarkup("<i>gg</i>"));
  EXPECT_TRUE(share->m_unreadBadge->activeSelf());

  // A like shows at once and changes nothing on the server.
  share->OnLikeButton();
  EXPECT_TRUE(lost->IsLiked());
  EXPECT_TRUE(sent->likes.empty());

  auto own = engine::GameObject::Create("OwnRow")->AddComponent<BattleLogBanner>();
  own->m_likeText = Label("OwnLike");
  own->questResult = Label("OwnResult");
  pav::api::BattleLog log;
  log.log_file_name = "won";
  // A rating of 3 turns the result into WIN, in contrast to the log above without one.
  log.rating = 3;
  log.created_at = SecondsAgo(TimeSpan(0, 1, 0, 0));
  own->Setup(nullptr,
             std::make_shared<BattleLogBannerNode>(std::make_shared<BattleLogInfo>(log, nullptr, nullptr, nullptr),
                                                   engine::Vector2{100, 100}),
             true, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(own->questResult->text(), "WIN");
  EXPECT_EQ(own->m_likeText->text(), "") << "an unshared log shows no count";
}

TEST_F(BattleLogRowTest, SeenEntriesOlderThanFourteenDaysBeforeTheEarliestShareAreDropped) {
  const engine::DateTime earliest = kLogNow - engine::TimeSpan(1, 0, 0, 0);
  // The earliest share is at noon on 9 May, so the cut falls 1,209,600 seconds before it, at noon
  // on 25 April.
  const std::int64_t cut = ClientTime::ToUnixTimestamp(earliest) - 14LL * 24 * 3600;
  BattleLogViewLog record;
  // An entry exactly on the cut stays and one a single second older goes, which fixes the
  // comparison at the boundary.
  record.SetSeconds("kept", cut);
  record.SetSeconds("dropped", cut - 1);
  record.Save(true);
  record.RemoveGarbage(earliest);
  EXPECT_TRUE(record.Contains("kept"));
  EXPECT_FALSE(record.Contains("dropped"));
  EXPECT_TRUE(record.IsDirty());
  // Saving clears the dirty flag. The second RemoveGarbage finds only the kept entry and must
  // leave the flag clear, so that no needless write follows.
  record.Save(false);
  record.RemoveGarbage(earliest);
  EXPECT_FALSE(record.IsDirty()) << "nothing removed, nothing to write";
}

TEST_F(BattleLogRowTest, TheFollowStateShowsExactlyOneView) {
  auto view = engine::GameObject::Create("Follow")->AddComponent<cFollowStateView>();
  view->noneView = engine::GameObject::Create("None");
  view->followView = engine::GameObject::Create("Follow");
  view->followerView = engine::GameObject::Create("Follower");
  view->mutualView = engine::GameObject::Create("Mutual");
  // Covers the four combinations of the two flags. The text in shown must equal the name of the
  // object created for that view, since the loop compares names.
  const struct {
    bool follower;
    bool followed;
    const char* shown;
  } cases[] = {{false, false, "None"}, {false, true, "Follow"}, {true, false, "Follower"}, {true, true, "Mutual"}};
  for (const auto& c : cases) {
    Friend other;
    other.IsFollower = c.follower;
    other.IsFollwedByMe = c.followed;
    // The same view goes through the cases in turn, so a change must also switch off what the case
    // before had switched on.
    view->ChangeView(other);
    for (const auto& o : {view->noneView, view->followView, view->followerView, view->mutualView}) {
      EXPECT_EQ(o->activeSelf(), o->name() == c.shown) << c.shown << " " << o->name();
    }
  }
}

}  // namespace
