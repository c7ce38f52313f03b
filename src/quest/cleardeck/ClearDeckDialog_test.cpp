/*
 * Checks the deck rows on their own and then the whole dialog opened from its template. The row
 * tests use a banner that records requests and popups instead of performing them and keeps the
 * callbacks, so that each test decides when a server answer, a closed message or a Yes arrives.
 * The loader test drives the icon queue by hand, and the last test lets a cache answer at once and
 * follows the dialog from opening to closing.
 */
#include "quest/cleardeck/ClearDeckDialog.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/states/social/Friend.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "engine/text/Markup.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/unit/RarityTable.h"
#include "quest/cleardeck/ClearDeckInfo.h"
#include "quest/cleardeck/ClearDeckTemplateTypes.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "unit/box/UnitDetailOpenerTestSupport.h"

namespace {

// Replaces the row's outward calls with entries in a list. The button logic under test remains
// that of ClearDeckBanner.
class RecordingBanner : public engine::Cloneable<RecordingBanner, ClearDeckBanner> {
 public:
  std::vector<std::string> calls;
  // Holds the answer to the last follow request; calling it plays the server's reply.
  std::function<void(bool)> followDone;
  // Calling this plays the closing of the followed message.
  std::function<void()> followedClosed;
  // Calling this plays a press on Yes; leaving it alone stands for an unanswered question.
  std::function<void()> copyYes;

 protected:
  void RequestFollow(const std::string& playerCode, std::function<void(bool)> done) override {
    calls.push_back("follow " + playerCode);
    followDone = std::move(done);
  }
  void OpenFollowLimitPopup() override { calls.push_back("follow limit"); }
  void OpenFollowedPopup(std::function<void()> closed) override {
    calls.push_back("followed");
    followedClosed = std::move(closed);
  }
  void OpenCopyQuestion(const std::string& userName, std::function<void()> yes) override {
    // Records the name as the row passes it, before the real method would escape it.
    calls.push_back("copy? " + userName);
    copyYes = std::move(yes);
  }
  void OpenMessage(eMessage key) override { calls.push_back("message " + std::to_string(static_cast<int>(key))); }
};

class ClearDeckDialogTest : public ::testing::Test {
 protected:
  // The card ids used below need the unit tables, so a failed load stops the test here.
  void SetUp() override { ASSERT_TRUE(tables.Load()); }

  // Builds a row entry for player P-9 of quest 3 with one unit per card id. By default its log is
  // shared with everybody and there is no follow in either direction.
  static std::shared_ptr<ClearDeckBannerNode> Node(std::vector<int> cards, std::string scope = "fwr", bool isFollow = false,
                                                   bool isFollower = false) {
    pav::api::QuestTeamLog log;
    // The name carries markup, so a test can tell whether it was escaped.
    log.name = "<i>Rival</i>";
    log.player_code = "P-9";
    log.log_sharing_scope = std::move(scope);
    int slot = 0;
    for (int card : cards) {
      // Slots count up from 0 in the order of the cards: {101, 104} gives card 101 in slot 0 and
      // card 104 in slot 1. The unit itself travels as JSON text, as the log holds it.
      log.team.units.push_back({slot++, R"({"gear_set":{"A":0,"B":0,"C":0,"D":0},"card_id":)" + std::to_string(card) + "}"});
    }
    return std::make_shared<ClearDeckBannerNode>(std::make_shared<ClearDeckInfo>(log, isFollow, isFollower, 3),
                                                 engine::Vector2{100, 100});
  }

  // A row with three unit slots, each with its empty marker.
  static engine::Ref<RecordingBanner> Banner() {
    // The support and rental slots stay unset, so these tests also run the row through its null
    // checks.
    auto banner = engine::GameObject::Create("Row")->AddComponent<RecordingBanner>();
    for (int i = 0; i < 3; ++i) {
      auto slot = engine::GameObject::Create("Slot")->AddComponent<BattleLogBannerUnitSlot>();
      slot->m_emptyIcon = engine::GameObject::Create("Empty");
      banner->unitSlots.push_back(slot);
    }
    banner->m_userName = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
    banner->m_followButton = engine::GameObject::Create("Follow");
    banner->m_alreadyFollowButton = engine::GameObject::Create("Following");
    banner->m_enableBattlelogShare = engine::GameObject::Create("ShareOn");
    banner->m_disableBattlelogShare = engine::GameObject::Create("ShareOff");
    return banner;
  }

  // One value per unit slot, true where the empty marker is showing; {false, true, true} means
  // only the first slot has a unit.
  static std::vector<bool> EmptyMarkers(const ClearDeckBanner& banner) {
    std::vector<bool> out;
    for (const auto& slot : banner.unitSlots) out.push_back(slot->m_emptyIcon->activeSelf());
    return out;
  }

  account_test::UnitTablesWorld tables;
};

// Follows two rows through the queue, one of them rebound to another entry while it waits.
TEST_F(ClearDeckDialogTest, ARecycledRowLoadsOnlyItsNewEntryAndOneRowLoadsAtATime) {
  auto first = Banner();
  auto second = Banner();
  auto a = Node({101, 102});
  auto b = Node({104});
  auto c = Node({101});
  ClearDeckDialog::BannerLoaderQueue queue;
  queue.Enqueue(first, a, nullptr);
  queue.Enqueue(first, a, nullptr);  // the same row and entry again: nothing new
  queue.Enqueue(second, c, nullptr);
  // Three calls leave two loaders, one for each row.
  ASSERT_EQ(queue.queue.size(), 2u);
  // The first row is recycled for entry b before anything loaded.
  first->Setup(b, nullptr);
  queue.Enqueue(first, b, nullptr);
  ASSERT_EQ(queue.queue.size(), 2u);
  // The loader for the old entry is gone and the new one joins at the end, so the second row now
  // comes first: the order is c, then b.
  EXPECT_EQ(queue.queue.back()->node, b);
  // Bound by hand here, as the dialog does before it queues a row; otherwise the loader would find
  // no icons to place.
  second->Setup(c, nullptr);

  // Without a resource loader every icon counts as done at once.
  queue.Update();
  // Update takes the loader at the front out of the queue and starts it, which leaves one waiting.
  ASSERT_NE(queue.currentLoader, nullptr);
  EXPECT_EQ(queue.currentLoader->node, c);
  EXPECT_EQ(queue.queue.size(), 1u);
  // Loading runs over several frames; the step limit keeps a stuck loader from hanging the test.
  tables.w.world.StepUntil([&] { return queue.currentLoader->IsFinished(); }, 20);
  EXPECT_EQ(EmptyMarkers(*second), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(EmptyMarkers(*first), (std::vector<bool>{true, true, true}));  // not yet its turn
  // Only after the current loader has finished does another Update start the next one.
  queue.Update();
  ASSERT_NE(queue.currentLoader, nullptr);
  EXPECT_EQ(queue.currentLoader->node, b);
  tables.w.world.StepUntil([&] { return queue.currentLoader->IsFinished(); }, 20);
  EXPECT_EQ(EmptyMarkers(*first), (std::vector<bool>{false, true, true}));  // b's one unit, not a's two

  // Cleared, waiting loaders never start and their rows stay empty.
  auto third = Banner();
  third->Setup(a, nullptr);
  queue.Enqueue(third, a, nullptr);
  // The front is the third row's loader, since the one for b has already left the queue. It is
  // kept so that it can be examined after Clear.
  auto waiting = queue.queue.front();
  queue.Clear();
  EXPECT_EQ(queue.currentLoader, nullptr);
  EXPECT_TRUE(queue.queue.empty());
  // A cleared loader no longer counts as waiting, although its state value is still Waiting.
  // Starting it directly has no effect either, which the unchanged state and the empty slots show.
  EXPECT_FALSE(waiting->IsWaiting());
  waiting->StartAsync();
  queue.Update();
  tables.w.world.Step(5);
  EXPECT_EQ(waiting->state, ClearDeckDialog::BannerLoader::State::Waiting);
  EXPECT_EQ(EmptyMarkers(*third), (std::vector<bool>{true, true, true}));
}

// Each case binds a fresh row, so no mark can be left over from the case before.
TEST_F(ClearDeckDialogTest, TheShareMarkFollowsTheScopeAndTheFollowMark) {
  struct Case {
    std::string scope;
    bool isFollower;
    bool shared;
  };
  // Scope, whether the player follows us, and the expected mark. The last case shows that an empty
  // scope stays unshared even with a follower.
  const Case cases[] = {{"fwr", false, true}, {"fnd", true, true}, {"fnd", false, false}, {"", true, false}};
  for (const Case& c : cases) {
    auto banner = Banner();
    banner->Setup(Node({101}, c.scope, false, c.isFollower), nullptr);
    EXPECT_EQ(banner->m_enableBattlelogShare->activeSelf(), c.shared) << c.scope << c.isFollower;
    EXPECT_EQ(banner->m_disableBattlelogShare->activeSelf(), !c.shared) << c.scope << c.isFollower;
    EXPECT_EQ(banner->m_userName->text(), engine::text::EscapeMarkup("<i>Rival</i>"));
  }
}

// A unit of the row opens in the Rental pattern from its own record and steps through the row's
// unit icons, wrapping; the header and help ids go along only when the row has a header id.
TEST_F(ClearDeckDialogTest, ARowsUnitOpensAsAnotherPlayersUnitAndStepsThroughTheRow) {
  auto opener = std::make_shared<unitbox_test::RecordingOpener>();
  // The opener is found through the service locator, so binding a recording one catches the detail
  // request without opening a window.
  ServiceLocator::Bind<IUnitDetailOpener>(opener);
  auto banner = Banner();
  banner->Setup(Node({101, 102, 104}), nullptr);
  // Called directly in place of the loader, as no resources are needed here.
  banner->OnIconLoaded();
  ASSERT_EQ(banner->m_iconKeysDataUnitList.size(), 3u);
  // Starts from index 2, the last of the three icons.
  banner->ChangeStatusState(banner->m_iconKeysDataUnitList[2]);
  ASSERT_EQ(opener->opened, std::vector<std::string>{"other 104 rental"});
  ASSERT_TRUE(opener->lastOther.has_value());
  EXPECT_FALSE(opener->lastOther->headerCustomId.has_value());
  EXPECT_FALSE(opener->lastOther->background.has_value());
  const auto shift = opener->lastOther->shift;
  ASSERT_NE(shift, nullptr);
  // The function remembers where it stands. From index 2 a step of 1 gives 3, which wraps to index
  // 0, card 101.
  EXPECT_EQ(shift(nullptr, 1)->GetUnitId(), 101);
  // From index 0 a step of -1 wraps back to index 2, card 104.
  EXPECT_EQ(shift(nullptr, -1)->GetUnitId(), 104);
  // From index 2 a step of -4 gives -2, which wraps to index 1, card 102, so steps longer than the
  // row wrap too.
  EXPECT_EQ(shift(nullptr, -4)->GetUnitId(), 102);

  banner->m_statusViewHeaderCustomId = 7;
  banner->m_statusViewHelpId = "help";
  // An icon that is not one of the row's unit icons gets no shift function.
  banner->ChangeStatusState(ClearDeckBanner::CreateIconKeysData(banner->m_node->Info->Units()[0]));
  EXPECT_EQ(opener->lastOther->headerCustomId, 7);
  EXPECT_EQ(opener->lastOther->helpId, std::string("help"));
  EXPECT_EQ(opener->lastOther->shift, nullptr);
  // The binding is global and would otherwise reach into later tests.
  ServiceLocator::Unbind<IUnitDetailOpener>();
}

TEST_F(ClearDeckDialogTest, FollowingIsRefusedWhenTheListIsFullAndMarkedOnlyOnceTheMessageClosed) {
  // Rank 1 may follow one player.
  auto ranks = std::make_shared<PlayerRankExperienceTable>();
  ranks->table.table = {0, 1000};
  auto info = std::make_shared<PlayerRankInfoTable>();
  info->table = {{10, 1}, {20, 2}};
  UserData& user = *UserData::Instance();
  user.StaminaLevel.SetTables(ranks, info);
  ServerData::ExpModule exp;
  // 10 lies between the thresholds 0 and 1000, which makes the player rank 1.
  exp.exp = 10;
  user.StaminaLevel.SetExpData(exp);
  ASSERT_EQ(user.StaminaLevel.MaxFollow(), 1);

  auto banner = Banner();
  auto node = Node({101});
  banner->Setup(node, nullptr);
  EXPECT_TRUE(banner->m_followButton->activeSelf());
  EXPECT_FALSE(banner->m_alreadyFollowButton->activeSelf());
  banner->OnFollowButton();
  banner->OnFollowButton();  // pressed again while the request runs
  // One entry for two presses: the second found the first request still unanswered.
  ASSERT_EQ(banner->calls, std::vector<std::string>{"follow P-9"});
  banner->followDone(true);
  EXPECT_EQ(banner->calls.back(), "followed");
  // The success has arrived but the message is still open, so the row has not changed yet.
  EXPECT_TRUE(banner->m_followButton->activeSelf());
  banner->followedClosed();
  EXPECT_FALSE(banner->m_followButton->activeSelf());
  EXPECT_TRUE(banner->m_alreadyFollowButton->activeSelf());
  // The info is marked as well as the row, so binding the same node again keeps the following
  // mark.
  EXPECT_TRUE(node->Info->IsFollow());

  // One followed player fills the list: the limit popup, no request.
  auto followed = std::make_shared<Friend>();
  followed->UserCode = "P-9";
  followed->IsFollwedByMe = true;
  user.FriendState.UpdateByFriends({followed});
  ASSERT_EQ(user.FriendState.FollowCount(), 1);
  banner->calls.clear();
  // The earlier answer released the running flag, so this press gets as far as the limit check,
  // where 1 >= 1 refuses it.
  banner->OnFollowButton();
  EXPECT_EQ(banner->calls, std::vector<std::string>{"follow limit"});
}

TEST_F(ClearDeckDialogTest, ADeckWithoutAnyOwnedUnitIsNotCopiedAndAnotherIsCopiedOnYes) {
  // The player owns card 104 and no other card, so the first deck below has no match and the
  // second has one.
  UserData::Instance()->SetUnitData({account_test::Unit(5, 104)});
  std::vector<std::shared_ptr<ClearDeckInfo>> copied;
  auto banner = Banner();
  banner->Setup(Node({101, 102}), [&copied](std::shared_ptr<ClearDeckInfo> info) { copied.push_back(std::move(info)); });
  banner->OnDeckCopyButton();
  // The number is that of the message key OpenNotCopyPopup passes on.
  EXPECT_EQ(banner->calls, std::vector<std::string>{"message 937"});
  EXPECT_TRUE(copied.empty());

  auto node = Node({101, 104});
  banner->Setup(node, [&copied](std::shared_ptr<ClearDeckInfo> info) { copied.push_back(std::move(info)); });
  banner->OnDeckCopyButton();
  // The name is unescaped here because escaping belongs to the question popup, which the recording
  // banner replaces.
  EXPECT_EQ(banner->calls.back(), "copy? <i>Rival</i>");
  // Pressing the button only asks; nothing is copied before the Yes.
  EXPECT_TRUE(copied.empty());
  banner->copyYes();
  ASSERT_EQ(copied.size(), 1u);
  // The action receives the node's own info object and not a copy of it.
  EXPECT_EQ(copied[0], node->Info);
}

}  // namespace

namespace {

// Answers inside the request call with two logs. Only the first has a sharing scope; the second
// leaves it empty.
class AnsweringCache : public ClearDeckCache {
 protected:
  void RequestTeamLogs(int, std::function<void(Logs)> done) override {
    Logs logs(2);
    logs[0].name = "<b>A</b>";
    logs[0].player_code = "A-1";
    logs[0].log_sharing_scope = "fnd";
    logs[1].name = "B";
    logs[1].player_code = "B-2";
    done(std::move(logs));
  }
};

// Runs the real path from Open through the template to the rows, with only the server request
// replaced.
TEST(ClearDeckDialogTemplateTest, TheDialogListsOneRowPerLogWithTheFollowMarksOfTheFriendState) {
  uipages_test::PageWorld w;
  RegisterClearDeckTemplateTypes();
  auto follower = std::make_shared<Friend>();
  follower->UserCode = "A-1";
  follower->IsFollower = true;
  // A-1 follows us but is not followed by us, and B-2 is unknown to the friend state, so the two
  // rows must differ in their marks.
  UserData::Instance()->FriendState.UpdateByFriends({follower});
  AnsweringCache cache;
  ClearDeckDialog::Open(8, cache);
  // The logs arrive at once but the window is created asynchronously, so it can be looked up only
  // after settling.
  w.Settle();
  auto dialog = w.pages->FindPageType<ClearDeckDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->m_questId, 8);
  ASSERT_EQ(dialog->m_scrollNodes.size(), 2u);
  EXPECT_TRUE(dialog->m_scrollNodes[0]->Info->IsFollower());
  EXPECT_FALSE(dialog->m_scrollNodes[0]->Info->IsFollow());
  EXPECT_FALSE(dialog->m_scrollNodes[1]->Info->IsFollower());
  // The template is hidden again once the rows exist, so it is not seen as a third row.
  EXPECT_FALSE(dialog->m_contentOrigin->gameObject()->activeSelf());
  ASSERT_EQ(dialog->Rows().size(), 2u);
  const auto& row = dialog->Rows()[0];
  EXPECT_EQ(row->m_userName->text(), engine::text::EscapeMarkup("<b>A</b>"));
  EXPECT_TRUE(row->m_enableBattlelogShare->activeSelf());  // "fnd" and the player follows us
  EXPECT_FALSE(dialog->Rows()[1]->m_enableBattlelogShare->activeSelf());
  ASSERT_NE(dialog->m_battleLoaderQueue, nullptr);
  w.Settle();
  // The dialog's own Update has worked through both rows; the test never touches the queue.
  EXPECT_EQ(dialog->m_battleLoaderQueue->currentLoader, nullptr);
  EXPECT_TRUE(dialog->m_battleLoaderQueue->queue.empty());
  ASSERT_TRUE(w.Press(*dialog, "Window/CloseButton"));
  w.Settle();
  // Closing removes the page from the manager, not just from view.
  EXPECT_EQ(w.pages->FindPageType<ClearDeckDialog>(), nullptr);
}

}  // namespace
