/*
 * Tests the friend view against the real menu template and a small friend table filled per test.
 * The fixture loads the tables and registers the template types; a test then adds its players,
 * builds the view with MakeView and checks ShownCodes or the widgets. Searches run as routines, so
 * the world has to be stepped before their outcome is read. The last test covers the page's
 * refresh interval and needs no view.
 */
#include "home/friends/FriendView.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "engine/assets/Template.h"
#include "engine/settings/Settings.h"
#include "engine/text/Markup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplateTypes.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/widgets/WidgetTemplateTypes.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "home/friends/FriendTemplateTypes.h"
#include "home/friends/OtherFriendsPage.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "ui/icons/IconTemplateTypes.h"
#include "ui/icons/views/RentalIcon.h"
#include "ui/lists/ListTemplateTypes.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/scroll/ScrollTemplateTypes.h"
#include "ui/widgets/UiWidgetsTemplateTypes.h"

namespace {

// The nickname is wrapped in bold tags on purpose, so a row that failed to escape it would be
// noticed. The login day falls in one month, which makes a higher day a later login.
std::shared_ptr<Friend> MakeFriend(const std::string& code, int rank, bool followed, bool follower, bool recommended,
                                   int loginDay) {
  auto f = std::make_shared<Friend>();
  f->UserCode = code;
  f->Nickname = "<b>" + code + "</b>";
  f->Rank = rank;
  f->IsFollwedByMe = followed;
  f->IsFollower = follower;
  f->IsRecommended = recommended;
  f->LastLoginAt = engine::DateTime(2026, 1, loginDay);
  return f;
}

// The shipped friends template over a table manager with unit cards and the list texts.
class FriendViewTest : public ::testing::Test {
 protected:
  // The order matters: the message table is added before the tables load, and the component types
  // are registered before any test loads the template. Each message has its own text, so a test
  // can tell which key was used.
  void SetUp() override {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    cMessageDataTable messages;
    messages.table = {{eMessage::FOLLOW_TEXT_4, "", "no follows"},
                      {eMessage::FOLLOWER_TEXT_1, "", "no followers"},
                      {eMessage::COMMON_NULL_DATA, "", "no data"},
                      {eMessage::FRIEND_TEXT_10, "", "own code"},
                      {eMessage::FOLLOW_TEXT_SEARCH_ERROR, "", "search error"}};
    tables.w.source->AddTable("message_data.asset", messages);
    ASSERT_TRUE(tables.Load());
    uipages_test::InstallPageManagers({WindowPageManager::ParentType::Main});
    engine::RegisterUiTemplateTypes();
    RegisterWidgetTemplateTypes();
    ExpandComponent::RegisterScrollTemplateTypes();
    RegisterListTemplateTypes();
    RegisterIconTemplateTypes();
    RegisterUiWidgetsTemplateTypes();
    RegisterFriendTemplateTypes();
    // This code fits the search pattern, so when it is refused in a search, the own-code check is
    // the reason.
    UserMetaData meta("ME000001");
    meta.Nickname = "Me";
    UserData::Instance()->SetMetaData(meta);
  }

  void AddFriends(const std::vector<std::shared_ptr<Friend>>& friends) {
    UserData::Instance()->FriendState.UpdateByFriends(friends);
  }

  // Builds the view from the template and returns null on failure, printing the world's log if the
  // template did not load. Tests must check the result before using it.
  engine::Ref<FriendView> MakeView() {
    auto tmpl = engine::Resources::Load<engine::Template>("UI/Menu/Menu_Friend");
    if (tmpl == nullptr) {
      for (const auto& l : world().Logs()) std::printf("log: %s\n", l.message.c_str());
      return nullptr;
    }
    engine::Ref<engine::GameObject> root = tmpl->Instantiate();
    if (root == nullptr) return nullptr;
    engine::Ref<FriendView> view = root->GetComponentInChildren<FriendView>(true);
    if (view == nullptr) return nullptr;
    // Collects the messages in the fixture, where a test can compare or clear them.
    view->OnSearchFailed = [this](const std::string& text) { failures.push_back(text); };
    view->Setup();
    world().Step(2);
    return view;
  }
  engine::testing::World& world() { return tables.w.world; }

  account_test::UnitTablesWorld tables;
  std::vector<std::string> failures;
};

// Four players cover the lists: A is followed and follows back, B is only followed, C only
// follows, and D is merely recommended.
TEST_F(FriendViewTest, EachTabListsItsPlayersAndEqualRanksKeepTheTableOrder) {
  AddFriends({MakeFriend("AAAA0001", 5, true, true, false, 3), MakeFriend("BBBB0002", 5, true, false, false, 1),
              MakeFriend("CCCC0003", 9, false, true, false, 2), MakeFriend("DDDD0004", 1, false, false, true, 4)});
  engine::Ref<FriendView> view = MakeView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->CurrentTab(), eFriendViewTab::MutualFollow);
  // None with a forced update resolves to the tab Setup chose and fills its list for the first
  // time.
  view->SetupFriendList(eFriendViewTab::None);
  EXPECT_EQ(view->CurrentTab(), eFriendViewTab::MutualFollow);
  EXPECT_EQ(view->ShownCodes(), (std::vector<std::string>{"AAAA0001"}));

  // By rank, either way: the two rank-5 players stay in table order.
  view->m_toggleSortTypeButton->SetState(true);
  // B logged in earlier than A, so a fallback to login order would show up in one of the
  // directions. With equal ranks the order must not flip.
  for (const bool ascending : {true, false}) {
    view->m_toggleSortButton->SetState(ascending);
    view->SelectTab(eFriendViewTab::Follow, true);
    EXPECT_EQ(view->ShownCodes(), (std::vector<std::string>{"AAAA0001", "BBBB0002"})) << ascending;
  }
  // By last login, descending.
  view->m_toggleSortTypeButton->SetState(false);
  view->m_toggleSortButton->SetState(false);
  // Unforced is enough here because the tab really changes from Follow. A logged in on day 3 and C
  // on day 2, so A comes first.
  view->SelectTab(eFriendViewTab::Follower, false);
  EXPECT_EQ(view->ShownCodes(), (std::vector<std::string>{"AAAA0001", "CCCC0003"}));
  EXPECT_FALSE(view->m_toggleSortTypeButton->gameObject()->activeSelf());
  EXPECT_FALSE(view->m_toggleSortButton->gameObject()->activeSelf());
  EXPECT_TRUE(view->m_followerRecycleScroll.ScrollRoot->activeSelf());
  EXPECT_FALSE(view->m_recycleScroll.ScrollRoot->activeSelf());

  // Leaving the follower tab must bring the sort toggles back.
  view->SelectTab(eFriendViewTab::Search, false);
  EXPECT_EQ(view->ShownCodes(), (std::vector<std::string>{"DDDD0004"}));
  EXPECT_TRUE(view->m_toggleSortTypeButton->gameObject()->activeSelf());
  EXPECT_TRUE(view->m_searchRecycleScroll.ScrollRoot->activeSelf());
  EXPECT_FALSE(view->m_searchRecycleScroll.NullText->gameObject()->activeSelf());
}

// The one player is recommended but neither followed nor a follower, so the three lists tested are
// empty.
TEST_F(FriendViewTest, EmptyListsShowTheirTexts) {
  AddFriends({MakeFriend("DDDD0004", 1, false, false, true, 4)});
  engine::Ref<FriendView> view = MakeView();
  ASSERT_NE(view, nullptr);
  struct Case {
    eFriendViewTab tab;
    const char* text;
  };
  // Follow and MutualFollow share a scroll and a text, while Follower has its own of each.
  for (const Case& c : {Case{eFriendViewTab::Follower, "no followers"}, Case{eFriendViewTab::Follow, "no follows"},
                        Case{eFriendViewTab::MutualFollow, "no follows"}}) {
    view->SelectTab(c.tab, true);
    ASSERT_NE(view->CurrentScroll(), nullptr);
    EXPECT_TRUE(view->CurrentScroll()->NullText->gameObject()->activeSelf());
    EXPECT_EQ(view->CurrentScroll()->NullText->text(), c.text);
  }
}

// Runs refused codes first, then follows one good search through the ways its result is dropped
// again.
TEST_F(FriendViewTest, TheSearchTakesOnlyEightCapitalsAndDigitsAndTheOwnCodeFailsFirst) {
  AddFriends({MakeFriend("DDDD0004", 1, false, false, true, 4), MakeFriend("KNOWN001", 7, false, false, false, 2)});
  engine::Ref<FriendView> view = MakeView();
  ASSERT_NE(view, nullptr);
  struct Case {
    const char* code;
    const char* failure;
  };
  // In order: the player's own code, lower case, six characters, nine characters, and a hyphen
  // among eight.
  for (const Case& c : {Case{"ME000001", "own code"}, Case{"known001", "search error"}, Case{"KNOWN0", "search error"},
                        Case{"KNOWN0012", "search error"}, Case{"KNOWN-01", "search error"},
                        // Well formed but unknown: without a server nothing is found.
                        Case{"ZZZZ9999", "search error"}}) {
    SCOPED_TRACE(c.code);
    // Cleared per case, so the comparison below proves that exactly one message came from this
    // search.
    failures.clear();
    view->SetSearchPlayerCode(c.code);
    view->OnSearch();
    world().Step(3);
    EXPECT_EQ(failures, std::vector<std::string>{c.failure});
  }
  failures.clear();
  // This player is in the table but neither linked nor recommended, so the search is the only way
  // to see them on the tab.
  view->SetSearchPlayerCode("KNOWN001");
  view->OnSearch();
  world().Step(3);
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(view->CurrentTab(), eFriendViewTab::Search);
  EXPECT_EQ(view->ShownCodes(), std::vector<std::string>{"KNOWN001"});
  // A failed search, or leaving the tab and coming back, lists the recommended players again.
  view->SetSearchPlayerCode("BAD-CODE");
  view->OnSearch();
  world().Step(3);
  EXPECT_EQ(view->ShownCodes(), std::vector<std::string>{"DDDD0004"});
  view->SetSearchPlayerCode("KNOWN001");
  view->OnSearch();
  world().Step(3);
  EXPECT_EQ(view->ShownCodes(), std::vector<std::string>{"KNOWN001"});
  // Both calls change the tab, and the first change already clears the stored result.
  view->SelectTab(eFriendViewTab::Follow, false);
  view->SelectTab(eFriendViewTab::Search, false);
  EXPECT_EQ(view->ShownCodes(), std::vector<std::string>{"DDDD0004"});
  view->SetSearchPlayerCode("KNOWN001");
  view->OnSearch();
  world().Step(3);
  // An empty code goes back to the recommended players.
  view->SetSearchPlayerCode("");
  view->OnSearch();
  world().Step(3);
  EXPECT_EQ(view->ShownCodes(), std::vector<std::string>{"DDDD0004"});
  EXPECT_TRUE(FriendView::IsSearchCode("A1B2C3D4"));
}

// Sets up one row three times in sequence, since a pooled row must not keep anything from the
// player before.
TEST_F(FriendViewTest, ARowShowsItsPlayerEscapedAndBlanksForACodeTheTableLacks) {
  auto lender = MakeFriend("LEND0001", 12, true, false, false, 5);
  // One unit is lent out while the row has three icon slots, so the first gets a key and the other
  // two stay empty.
  lender->SetRentalUnits({std::make_shared<UnitBasisData>(account_test::Unit(7, 101))});
  AddFriends({lender, MakeFriend("NONE0002", 3, true, false, false, 5)});
  engine::Ref<FriendView> view = MakeView();
  ASSERT_NE(view, nullptr);
  // The row is copied straight from the template, so Setup is tested without the scroll and its
  // pool.
  engine::Ref<FriendListItem> row = engine::Instantiate(view->m_recycleScroll.ContentTemplate);
  ASSERT_NE(row, nullptr);
  row->Setup("LEND0001");
  EXPECT_EQ(row->m_playerNameText->text(), engine::text::EscapeMarkup("<b>LEND0001</b>"));
  EXPECT_EQ(row->m_playerRankText->text(), "12");
  // The player is already followed, so the row offers unfollowing and hides the follow button.
  EXPECT_FALSE(row->m_followButton->activeSelf());
  EXPECT_TRUE(row->m_removeFollowButton->activeSelf());
  ASSERT_EQ(row->LeadUnitIcons().size(), 3u);
  EXPECT_NE(row->LeadUnitIcons()[0]->Key(), nullptr);
  EXPECT_EQ(row->LeadUnitIcons()[1]->Key(), nullptr);
  EXPECT_EQ(row->LeadUnitIcons()[2]->Key(), nullptr);

  row->Setup("NONE0002");
  // The slots are kept and emptied, not removed: there are still three, now including the first
  // one, which held a unit before.
  ASSERT_EQ(row->LeadUnitIcons().size(), 3u);
  for (const auto& icon : row->LeadUnitIcons()) EXPECT_EQ(icon->Key(), nullptr);

  // A pooled row given a code the table lacks shows nobody, not the player before.
  row->Setup("GONE0003");
  EXPECT_EQ(row->m_playerNameText->text(), "");
  EXPECT_EQ(row->m_playerRankText->text(), "");
  // With no record there is nobody to follow or unfollow, so both buttons are hidden.
  EXPECT_FALSE(row->m_followButton->activeSelf());
  EXPECT_FALSE(row->m_removeFollowButton->activeSelf());
  EXPECT_EQ(row->FriendData(), nullptr);
}

// Checks the limit from both sides: at 300 seconds after the update the list is still fresh, at
// 301 it is stale.
TEST_F(FriendViewTest, AListIsFetchedAgainOnlyStrictlyAfterFiveMinutes) {
  // The server time is set by hand, so the result does not depend on the real clock.
  ClientTime::SetServerTime(1767225600);
  ClientTime::UpdateTimestampByNow(OtherFriendsPage::UpdateFriendsKey);
  EXPECT_FALSE(OtherFriendsPage::IsStale(OtherFriendsPage::UpdateFriendsKey));
  ClientTime::SetServerTime(1767225600 + 300);
  EXPECT_FALSE(OtherFriendsPage::IsStale(OtherFriendsPage::UpdateFriendsKey));
  ClientTime::SetServerTime(1767225600 + 301);
  EXPECT_TRUE(OtherFriendsPage::IsStale(OtherFriendsPage::UpdateFriendsKey));
  // This test stamped the friends key alone; the followers key has its own time and counts as
  // stale without one.
  EXPECT_TRUE(OtherFriendsPage::IsStale(OtherFriendsPage::UpdateFollowersKey));
}

}  // namespace
