/*
 * Drives the canned dialogs through a simulated page world and checks their labels, parents,
 * callbacks and closing. The fixture loads message rows that spell out their own keys, and the
 * tests replace the UiNeighbourServices hooks with lambdas that record calls or return fixed
 * values. A typical test opens a dialog, settles the world, looks the popup up by type, presses a
 * button by its transform path and settles again before checking the result. Both settling steps
 * matter, since opening and closing are spread over frames.
 */
#include "ui/dialogs/WindowMessagePopupManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/text/Markup.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

using uipages_test::PageWorld;
using M = WindowMessagePopupManager;

// Every row reads "<key name>" with its arguments appended, so a test sees which key and which
// arguments a dialog chose (a wrong argument count leaves the "{0}" in place).
const eMessage kKeys[] = {
    eMessage::FOLLOW_WINDOW_APPLIED_FOLLOW,
    eMessage::FOLLOW_TEXT_FOLLOW_ENTER,
    eMessage::COMMON_CANCEL1,
    eMessage::FOLLOW_WINDOW_MY_MAX,
    eMessage::COMMON_BUTTON_OK,
    eMessage::FOLLOW_TEXT_COUNTER,
    eMessage::FOLLOW_WINDOW_REMOVE_FOLLOW,
    eMessage::COMMON_UNLOCK,
    eMessage::SHOP_SKIN_MESSAGE,
    eMessage::SHOP_SKIN_CHANGE_CHECK,
    eMessage::SHOP_SKIN_UNIT_CHECK,
    eMessage::SHOP_EX_SKILL_KEY_UNIT_CHECK,
    eMessage::GROUP_STORY_NOT_CLEAR_QUEST,
    eMessage::COMMON_CANCEL_BUTTON,
    eMessage::COMMON_ITEM_USE_CHECK,
    eMessage::UNIT_AWAKE_ITEM_USE_TEXT,
    eMessage::COMMON_BUTTON_YES,
    eMessage::COMMON_BUTTON_NO,
    eMessage::SUGOROKU_USE_ITEM_TEXT,
    eMessage::SUGOROKU_CANCEL_ITEM_TEXT,
    eMessage::SUGOROKU_BATTLE_CANCEL_TEXT,
    eMessage::SUGOROKU_RESUME_CONFIRM,
    eMessage::COMMON_RESTART,
    eMessage::COMMON_NOT_RESTART,
    eMessage::COMMON_VOTE,
};

// Keys whose rows get a single "{0}". A key listed here must be in kKeys too, because the rows are
// built from that list alone. FOLLOW_TEXT_COUNTER takes two arguments and is handled apart in the
// fixture.
const eMessage kOneArg[] = {
    eMessage::FOLLOW_WINDOW_APPLIED_FOLLOW, eMessage::FOLLOW_WINDOW_REMOVE_FOLLOW, eMessage::SHOP_SKIN_MESSAGE,
    eMessage::SHOP_SKIN_CHANGE_CHECK,       eMessage::GROUP_STORY_NOT_CLEAR_QUEST, eMessage::COMMON_ITEM_USE_CHECK,
    eMessage::UNIT_AWAKE_ITEM_USE_TEXT,     eMessage::SUGOROKU_USE_ITEM_TEXT,
};

// Stands in for an item in the item use dialogs, which need nothing from it here but a name.
class Item : public UiNeighbourServices::IconKey {
 public:
  explicit Item(std::string name) : m_name(std::move(name)) {}
  std::string GetIconName() const override { return m_name; }

 private:
  std::string m_name;
};

// Gives each test a fresh world with a TopPopup parent and the message rows in place before any
// dialog opens.
class CannedDialogTest : public ::testing::Test {
 protected:
  CannedDialogTest() {
    // A canvas of its own for TopPopup lets the tests tell a dialog opened there from one opened
    // on Main, by checking which parent it sits under.
    top = engine::GameObject::Create("UICanvasTop")->AddComponent<engine::Canvas>();
    w.pages->SetPageParent(WindowPageManager::ParentType::TopPopup, top->transform());
    std::vector<cMessageData> rows;
    for (eMessage key : kKeys) {
      std::string suffix;
      // The counter has two places, so a count of 3 and a limit of 10 read
      // "FOLLOW_TEXT_COUNTER3/10".
      if (key == eMessage::FOLLOW_TEXT_COUNTER) {
        suffix = "{0}/{1}";
      } else if (std::find(std::begin(kOneArg), std::end(kOneArg), key) != std::end(kOneArg)) {
        suffix = "{0}";
      }
      rows.push_back({key, "", MessageKeyName(key) + suffix});
    }
    w.LoadMessages(std::move(rows));
  }

  // Finds the open page of the given type. The returned Ref turns false once the page is
  // destroyed, so tests keep it and check it again after a button press to see whether the popup
  // closed.
  template <class T = WindowMessagePopup>
  engine::Ref<T> Opened() {
    return w.pages->FindPageType<T>();
  }

  // Declared before top, so the world is built before the Ref and outlives it.
  PageWorld w;
  engine::Ref<engine::Canvas> top;
};

// Splits the yes press into two stages, request sent and answer received, to show that nothing is
// decided in between.
TEST_F(CannedDialogTest, FollowBelowTheLimitWaitsForTheAnswerBeforeDecidingAndClosing) {
  UiNeighbourServices::FollowCount() = [] { return 3; };
  UiNeighbourServices::MaxFollow() = [] { return 10; };
  std::vector<std::string> sent;
  std::function<void()> answer;
  UiNeighbourServices::ServerAccessFollowFriend() = [&](const std::string& code, std::function<void()> onAnswer) {
    sent.push_back(code);
    // Keeping the answer instead of calling it holds the request open until the test chooses to
    // finish it.
    answer = std::move(onAnswer);
  };
  int decided = 0;
  int cancelled = 0;
  // The null callback makes the dialog open itself, so the test can find it as an open page.
  M::OpenFollowPopup(
      "P123", "Alice", 600, [&] { ++decided; }, [&] { ++cancelled; }, nullptr);
  w.Settle();
  auto popup = Opened<WindowFollowMessagePopup>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->m_messageText->text(), "FOLLOW_WINDOW_APPLIED_FOLLOWAlice");
  EXPECT_EQ(popup->m_yesText->text(), "FOLLOW_TEXT_FOLLOW_ENTER");
  EXPECT_EQ(popup->m_noText->text(), "COMMON_CANCEL1");
  EXPECT_EQ(popup->m_friendCounterText->text(), "FOLLOW_TEXT_COUNTER3/10");
  // The label named PlayerName is expected to hold the player code P123. The name Alice appears in
  // the message instead.
  EXPECT_EQ(popup->transform()->Find("Window/FriendListItem/PlayerName")->gameObject()->GetComponent<engine::Text>()->text(),
            "P123");

  EXPECT_TRUE(PageWorld::Press(*popup, "Window/YesButton"));
  w.Settle();
  EXPECT_EQ(sent, std::vector<std::string>{"P123"});
  // The request has gone out but has no answer yet, so the decide callback must not have run.
  EXPECT_EQ(decided, 0);
  ASSERT_TRUE(popup);  // still open while the request runs
  ASSERT_TRUE(answer);
  // Answering now lets the dialog run the decide callback once and then close.
  answer();
  w.Settle();
  EXPECT_EQ(decided, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_FALSE(popup);
}

// With 10 followed out of 10, a count equal to the limit already counts as full. Yes then leads to
// the limit dialog instead of a request.
TEST_F(CannedDialogTest, FollowAtTheLimitClosesAndShowsTheLimitDialogWhoseOkRunsTheCancelCallback) {
  UiNeighbourServices::FollowCount() = [] { return 10; };
  UiNeighbourServices::MaxFollow() = [] { return 10; };
  bool requested = false;
  // The hook is set just to prove that it is not called.
  UiNeighbourServices::ServerAccessFollowFriend() = [&](const std::string&, std::function<void()>) { requested = true; };
  int decided = 0;
  int cancelled = 0;
  M::OpenFollowPopup(
      "P1", "Bob", 600, [&] { ++decided; }, [&] { ++cancelled; }, nullptr);
  w.Settle();
  auto follow = Opened<WindowFollowMessagePopup>();
  ASSERT_TRUE(follow);
  EXPECT_TRUE(PageWorld::Press(*follow, "Window/YesButton"));
  w.Settle();
  // The follow dialog must be gone by the time the limit dialog is looked up, so the two are not
  // on screen together.
  EXPECT_FALSE(follow);
  EXPECT_FALSE(requested);
  auto limit = Opened();
  ASSERT_TRUE(limit);
  EXPECT_EQ(limit->m_messageText->text(), "FOLLOW_WINDOW_MY_MAX");
  // The limit dialog sits 50 above the order passed in: 600 + 50 = 650.
  EXPECT_EQ(limit->m_canvasOrderController->BaseCanvasSortingOrder(), 650);
  // Closing the follow dialog does not count as cancelling. The callback waits for the OK press on
  // the limit dialog, so it runs once and not twice.
  EXPECT_EQ(cancelled, 0);
  EXPECT_TRUE(PageWorld::Press(*limit, "Window/OkButton"));
  w.Settle();
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(decided, 0);
  EXPECT_FALSE(limit);
}

// Another player's name reaches a label that renders markup: its tags show as written.
TEST_F(CannedDialogTest, AFollowedOrUnfollowedPlayersNameShowsItsMarkupAsText) {
  // Holds a matched pair of tags and an unclosed one, so both forms are covered.
  const std::string name = "<color=red>Eve</color><b>";
  M::OpenFollowPopup("P7", name, 600, nullptr, nullptr, nullptr);
  w.Settle();
  auto follow = Opened<WindowFollowMessagePopup>();
  ASSERT_TRUE(follow);
  // StripMarkup removes live tags and turns escaped ones back into text. Had the name gone in
  // unescaped, only "Eve" would be left of it and the comparison would fail.
  EXPECT_EQ(engine::text::StripMarkup(follow->m_messageText->text()), "FOLLOW_WINDOW_APPLIED_FOLLOW" + name);
  // Closes the first dialog, so that the unfollow dialog is the one found next.
  EXPECT_TRUE(PageWorld::Press(*follow, "Window/NoButton"));
  w.Settle();

  M::OpenRemoveFollowPopup("P7", name, 600, nullptr, nullptr, nullptr);
  w.Settle();
  auto unfollow = Opened();
  ASSERT_TRUE(unfollow);
  EXPECT_EQ(engine::text::StripMarkup(unfollow->m_messageText->text()), "FOLLOW_WINDOW_REMOVE_FOLLOW" + name);
}

// Sets no unfollow hook on purpose. The test depends on none being left over from another test.
TEST_F(CannedDialogTest, UnfollowWithoutAnAnswerLeavesTheDialogOpen) {
  int decided = 0;
  M::OpenRemoveFollowPopup(
      "P9", "Carol", 600, [&] { ++decided; }, nullptr, nullptr);
  w.Settle();
  auto popup = Opened();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->m_messageText->text(), "FOLLOW_WINDOW_REMOVE_FOLLOWCarol");
  EXPECT_EQ(popup->m_yesText->text(), "COMMON_UNLOCK");
  EXPECT_TRUE(PageWorld::Press(*popup, "Window/YesButton"));
  w.Settle();
  EXPECT_TRUE(w.world.HasLog("no server access is set for unfollow requests"));
  EXPECT_TRUE(popup);
  // The decide callback stands for a finished unfollow, so it must not run when no request could
  // be sent.
  EXPECT_EQ(decided, 0);
  // Cancel still closes it.
  EXPECT_TRUE(PageWorld::Press(*popup, "Window/NoButton"));
  w.Settle();
  EXPECT_FALSE(popup);
}

TEST_F(CannedDialogTest, UnfollowAnswerRunsTheDecideCallbackAndCloses) {
  std::string sent;
  UiNeighbourServices::ServerAccessUnFollowFriend() = [&](const std::string& code, std::function<void()> onAnswer) {
    sent = code;
    // Answers from inside the request call, before it returns. The dialog must cope with an
    // immediate answer as well as a late one.
    onAnswer();
  };
  int decided = 0;
  M::OpenRemoveFollowPopup(
      "P9", "Carol", 600, [&] { ++decided; }, nullptr, nullptr);
  w.Settle();
  auto popup = Opened();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(PageWorld::Press(*popup, "Window/YesButton"));
  w.Settle();
  EXPECT_EQ(sent, "P9");
  EXPECT_EQ(decided, 1);
  EXPECT_FALSE(popup);
}

// One row of the table below: how to open the dialog, the three labels it must show and the parent
// it must open under.
struct DialogCase {
  const char* name;
  std::function<void(M::Action decide, M::Action cancel)> open;
  std::string message, yes, no;
  WindowPageManager::ParentType parent;
};

TEST_F(CannedDialogTest, EachYesNoDialogShowsItsKeysAndRunsItsCallbacks) {
  // Puts both ids into the name, so a swapped or wrong id shows in the message: unit 7 and skin 2
  // give "Skin7-2".
  UiNeighbourServices::SkinName() = [](int unit, int skin) -> std::optional<std::string> {
    return "Skin" + std::to_string(unit) + "-" + std::to_string(skin);
  };
  using P = WindowPageManager::ParentType;
  // Captions that read as key names come from the loaded rows. The skin dialogs expect Japanese
  // text instead, because their captions are not taken from those rows.
  const std::vector<DialogCase> cases = {
      {"skin change", [](auto d, auto c) { M::OpenSkinChangeCheckPopup(7, 2, 600, d, c); }, "SHOP_SKIN_CHANGE_CHECKSkin7-2",
       "はい", "いいえ", P::Main},
      {"skin unit", [](auto d, auto c) { M::OpenSkinUnitCheckPopup(600, d, c); }, "SHOP_SKIN_UNIT_CHECK", "交換", "いいえ",
       P::TopPopup},
      {"sugoroku item use", [](auto d, auto c) { M::OpenSugorokuItemUsePopup(600, 4, true, d, c); },
       "SUGOROKU_USE_ITEM_TEXT4", "COMMON_BUTTON_YES", "COMMON_BUTTON_NO", P::Main},
      {"sugoroku item cancel", [](auto d, auto c) { M::OpenSugorokuItemCancelPopup(600, d, c); },
       "SUGOROKU_CANCEL_ITEM_TEXT", "COMMON_BUTTON_YES", "COMMON_BUTTON_NO", P::Main},
      {"sugoroku battle cancel", [](auto d, auto c) { M::OpenSugorokuBattleCancelPopup(600, d, c); },
       "SUGOROKU_BATTLE_CANCEL_TEXT", "COMMON_BUTTON_YES", "COMMON_BUTTON_NO", P::Main},
      {"sugoroku resume", [](auto d, auto c) { M::OpenSugorokuResumePopup(600, d, c); }, "SUGOROKU_RESUME_CONFIRM",
       "COMMON_RESTART", "COMMON_NOT_RESTART", P::Main},
      {"popular vote",
       [](auto d, auto c) { M::OpenPopularVoteConfirmPopup(cMessageExpand::GetMessage(eMessage::COMMON_VOTE), 600, d, c); },
       "COMMON_VOTE", "COMMON_VOTE", "COMMON_CANCEL1", P::Main},
  };
  for (const auto& c : cases) {
    // Each dialog is opened twice, since a press closes it: once to press yes and once to press
    // no.
    for (bool pressYes : {true, false}) {
      // The loop shares its checks between all cases, so the trace adds the dialog's name and the
      // button to a failure message.
      SCOPED_TRACE(std::string(c.name) + (pressYes ? " yes" : " no"));
      int decided = 0;
      int cancelled = 0;
      // The callbacks refer to counters that live for this pass only, so the popup has to be
      // closed before the pass ends.
      c.open([&] { ++decided; }, [&] { ++cancelled; });
      w.Settle();
      auto popup = Opened();
      ASSERT_TRUE(popup);
      EXPECT_EQ(popup->m_messageText->text(), c.message);
      EXPECT_EQ(popup->m_yesText->text(), c.yes);
      EXPECT_EQ(popup->m_noText->text(), c.no);
      // Tells the dialogs on TopPopup from those on Main, which the labels alone would not show.
      EXPECT_TRUE(popup->transform()->IsChildOf(w.pages->GetWindowParent(c.parent)));
      EXPECT_TRUE(PageWorld::Press(*popup, pressYes ? "Window/YesButton" : "Window/NoButton"));
      w.Settle();
      EXPECT_EQ(decided, pressYes ? 1 : 0);
      EXPECT_EQ(cancelled, pressYes ? 0 : 1);
      EXPECT_FALSE(popup);
    }
  }
}

TEST_F(CannedDialogTest, TheTopPopupDialogsResizeTheirWindowAndTheExSkillOneHasNoCancelCallback) {
  bool yes = false;
  M::OpenExSkillKeyUnitCheckPopup(600, [&] { yes = true; });
  w.Settle();
  auto popup = Opened();
  ASSERT_TRUE(popup);
  // Find returns a plain transform, and the size is known only to RectTransform. The casts give
  // null for another type, which the assertions below catch before the sizes are read.
  auto* window = dynamic_cast<engine::RectTransform*>(popup->transform()->Find("Window"));
  auto* text = dynamic_cast<engine::RectTransform*>(popup->transform()->Find("Window/Message"));
  ASSERT_NE(window, nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_FLOAT_EQ(window->sizeDelta().x, 660.f);
  EXPECT_FLOAT_EQ(window->sizeDelta().y, 238.f);
  EXPECT_FLOAT_EQ(text->sizeDelta().x, 700.f);
  // The no button must close the popup even though no cancel action was given, and must not run
  // the yes action.
  EXPECT_TRUE(PageWorld::Press(*popup, "Window/NoButton"));
  w.Settle();
  EXPECT_FALSE(yes);
  EXPECT_FALSE(popup);
}

// Sets no SkinName hook and needs none left from another test. The one used for the yes/no table
// returns a name for every id, so the log line would never appear.
TEST_F(CannedDialogTest, AMissingSkinIsLoggedAndTheDialogStillOpens) {
  int decided = 0;
  M::OpenSkinMessagePopup(7, 99, 600, [&] { ++decided; });
  w.Settle();
  auto popup = Opened();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(w.world.HasLog("no skin 99 for unit 7"));
  // The row ends in "{0}", so the bare key name shows that an empty name was passed. With no
  // argument at all the "{0}" would still be visible.
  EXPECT_EQ(popup->m_messageText->text(), "SHOP_SKIN_MESSAGE");
  EXPECT_TRUE(PageWorld::Press(*popup, "Window/OkButton"));
  w.Settle();
  EXPECT_EQ(decided, 1);
}

TEST_F(CannedDialogTest, TheLockedQuestDialogNamesTheQuestAndOnlyItsNoButtonShows) {
  // Knows quest 42 alone, so "Forest" in the message proves that the quest id was looked up and
  // not the order 600.
  UiNeighbourServices::QuestName() = [](int id) -> std::optional<std::string> {
    return id == 42 ? std::optional<std::string>("Forest") : std::nullopt;
  };
  int cancelled = 0;
  M::OpenStoryLockedQuest(
      600, 42, [&] { ++cancelled; }, nullptr);
  w.Settle();
  auto popup = Opened();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->m_messageText->text(), "GROUP_STORY_NOT_CLEAR_QUESTForest");
  EXPECT_EQ(popup->m_noText->text(), "COMMON_CANCEL_BUTTON");
  EXPECT_FALSE(popup->m_yesButton->gameObject()->activeSelf());
  EXPECT_FALSE(popup->m_okButton->gameObject()->activeSelf());
  EXPECT_TRUE(PageWorld::Press(*popup, "Window/NoButton"));
  w.Settle();
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(popup);
}

TEST_F(CannedDialogTest, TheItemUsePopupShowsTheItemAndTheCountsBeforeAndAfter) {
  int decided = 0;
  M::OpenUnitAwakeItemUsePopup(
      std::make_shared<Item>("Awake Orb"), 12, 5, 600, [&] { ++decided; }, nullptr, nullptr);
  w.Settle();
  auto popup = Opened<WindowItemUsePopup>();
  ASSERT_TRUE(popup);
  // The item's name fills both the message and the line asking about the use, and it also labels
  // the icon.
  EXPECT_EQ(popup->m_messageText->text(), "UNIT_AWAKE_ITEM_USE_TEXTAwake Orb");
  EXPECT_EQ(popup->m_useCheckText->text(), "COMMON_ITEM_USE_CHECKAwake Orb");
  EXPECT_EQ(popup->m_beforePossNumText->text(), "12");
  // The count after use is the count held less the count used: 12 - 5 = 7.
  EXPECT_EQ(popup->m_afterPossNumText->text(), "7");
  EXPECT_EQ(popup->transform()->Find("Window/Icon/Name")->gameObject()->GetComponent<engine::Text>()->text(), "Awake Orb");
  EXPECT_EQ(popup->m_yesText->text(), "COMMON_BUTTON_YES");
  EXPECT_EQ(popup->m_noText->text(), "COMMON_BUTTON_NO");
  EXPECT_EQ(popup->m_canvasOrderController->BaseCanvasSortingOrder(), 600);
  EXPECT_TRUE(PageWorld::Press(*popup, "Window/YesButton"));
  w.Settle();
  EXPECT_EQ(decided, 1);
  EXPECT_FALSE(popup);
}

// A null item does not stop the popup from being delivered, so a caller waiting for its callback
// still gets it.
TEST_F(CannedDialogTest, AnItemUsePopupWithoutAnItemIsLoggedAndHandedOver) {
  engine::Ref<WindowMessagePopup> handed;
  M::OpenItemSingleUsePopup(nullptr, 1, 1, 600, cMessageExpand::GetMessage(eMessage::COMMON_BUTTON_OK), nullptr, nullptr,
                            [&](engine::Ref<WindowMessagePopup> p) { handed = p; });
  w.Settle();
  ASSERT_TRUE(handed);
  EXPECT_TRUE(w.world.HasLog("item use popup opened without an item"));
  // Nothing is open because a callback was given, and this one keeps the popup without opening it.
  EXPECT_FALSE(w.pages->IsAnyOpened());
}

}  // namespace
