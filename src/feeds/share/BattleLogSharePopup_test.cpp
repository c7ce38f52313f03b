/*
 * Opens the real share popup prefab in a test page world and follows it from setup to the reported
 * result. Each test opens the popup through the fixture, whose share callback adds to a list, so
 * an empty list means that nothing was shared. Opening, closing and follow-up popups finish only
 * when the world is settled, so the tests settle it before they look at the open pages.
 */
#include "feeds/share/BattleLogSharePopup.h"

#include <gtest/gtest.h>

#include <optional>

#include "account/mirror/UserData.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/share/UnitPopupTemplateTypes.h"

namespace {

class BattleLogShareTest : public ::testing::Test {
 protected:
  // The texts are short and distinct, so a test can tell by the text which message a popup shows.
  // The template types must be registered before a prefab is built from them.
  void SetUp() override {
    w.LoadMessages({{eMessage::INPUT_BATTLE_LOG_SHARE_COMMENT, "Share", "Write a comment"},
                    {eMessage::WORNIG_NG_WORD, "", "NG word"},
                    {eMessage::COMMON_CLOSE, "", "閉じる"},
                    {eMessage::BATTLE_LOG_SHARE_OVER_CONFIRM, "", "Too many"},
                    {eMessage::COMMON_DECISION_BUTTON, "", "yes"},
                    {eMessage::COMMON_CANCEL1, "", "no"}});
    RegisterUnitPopupTemplateTypes();
  }

  engine::Ref<BattleLogSharePopup> Open(int limit, bool isMaxLog, const std::string& defaultText = "") {
    WindowPageManager::CreateWindowAsync<BattleLogSharePopup>(
        BattleLogSharePopup::PrefabPath, [=, this](engine::Ref<BattleLogSharePopup> popup) {
          if (popup == nullptr) return;
          // A fixed order lets the tests compute where a follow-up popup must lie: 1100 plus the
          // step of 50 is 1150.
          if (auto canvas = popup->gameObject()->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(1100);
          popup->Setup(eMessage::INPUT_BATTLE_LOG_SHARE_COMMENT, defaultText, limit, isMaxLog,
                       [this](const BattleLogSharePopup::Result& r) { results.push_back(r); });
          w.pages->OpenPage(engine::Ref<WindowPage>(popup), WindowPageManager::Adjunct::PanelBack,
                            WindowPageManager::ParentType::Main);
        });
    // Creation is asynchronous; without this the search below could run before the page exists.
    w.Settle();
    return w.pages->FindPageType<BattleLogSharePopup>();
  }
  // Replaces the text without raising the field's change notification.
  void Type(BattleLogSharePopup& popup, const std::string& text) { popup.m_input->SetTextWithoutNotify(text); }
  // The message popup above the share popup, when one is open.
  engine::Ref<WindowMessagePopup> Message() { return w.pages->FindPageType<WindowMessagePopup>(); }

  uipages_test::PageWorld w;
  std::vector<BattleLogSharePopup::Result> results;
};

TEST_F(BattleLogShareTest, SetUpShowsTheMessageTheLimitAndTheSavedAudience) {
  // The key is spelled as the preferences read it; with another spelling the saved audience would
  // not reach the checkbox.
  UserData::Instance()->GameOptionPrefs.Update(std::string_view(R"({"battlelog_share_ckeck": true})"));
  auto popup = Open(70, false, "hello");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_title->text(), "Share");
  EXPECT_EQ(popup->m_desc->text(), "Write a comment");
  EXPECT_EQ(popup->m_input->m_DialogTitle, "Write a comment");
  EXPECT_EQ(popup->m_input->text(), "hello");
  EXPECT_EQ(popup->m_input->characterLimit(), 70);
  EXPECT_EQ(popup->m_limit->text(), "70文字まで");
  EXPECT_TRUE(popup->m_limit->gameObject()->activeSelf());
  EXPECT_TRUE(popup->m_checkbox->ButtonState());
  // The first popup must be gone before the second opens, or the search by type could return the
  // old one.
  popup->Close();
  w.Settle();

  UserData::Instance()->GameOptionPrefs.Update(std::string_view(R"({"battlelog_share_ckeck": false})"));
  // A limit of 0 means no limit, so the label is hidden instead of showing 0.
  popup = Open(0, false);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->m_limit->gameObject()->activeSelf());
  EXPECT_FALSE(popup->m_checkbox->ButtonState());
}

TEST_F(BattleLogShareTest, ACleanCommentIsReportedOnOneLineWithTheAudienceAtSharingTime) {
  auto popup = Open(70, false);
  ASSERT_NE(popup, nullptr);
  Type(*popup, "good game\r\nwell played\n");
  // The box is changed after Setup, which shows that the audience is read at the press and not
  // when the popup opens.
  popup->m_checkbox->SetState(true);
  // Presses the button in the prefab, so its link to the handler is tested as well.
  ASSERT_TRUE(uipages_test::PageWorld::Press(*popup, "Window/ShareButton"));
  ASSERT_EQ(results.size(), 1u);
  // The break between "game" and "well" leaves no space behind.
  EXPECT_EQ(results[0].Comment, "good gamewell played");
  EXPECT_TRUE(results[0].IsFriendOnly);
  w.Settle();
  EXPECT_EQ(w.pages->FindPageType<BattleLogSharePopup>(), nullptr);
}

TEST_F(BattleLogShareTest, AForbiddenWordOrAnEmojiShowsTheNoticeAndSharesNothing) {
  // The three comments hold a sign, an emoji and a word before a line break.
  for (const char* comment : {"mail me @ home", "nice \U0001F600", "LINE\nme"}) {
    auto popup = Open(70, false);
    ASSERT_NE(popup, nullptr);
    Type(*popup, comment);
    popup->OnShareButton();
    w.Settle();
    auto notice = Message();
    ASSERT_NE(notice, nullptr) << comment;
    EXPECT_EQ(notice->m_messageText->text(), "NG word");
    EXPECT_EQ(notice->m_canvasOrderController->BaseCanvasSortingOrder(), 1150);
    EXPECT_TRUE(results.empty());
    // Closing the notice returns to the comment.
    ASSERT_TRUE(uipages_test::PageWorld::Press(*notice, "Window/OkButton"));
    w.Settle();
    EXPECT_EQ(Message(), nullptr);
    // It must be the same popup object, not a newly opened one.
    ASSERT_EQ(w.pages->FindPageType<BattleLogSharePopup>(), popup);
    // The field still holds the comment as typed, with the line break of the third case.
    EXPECT_EQ(popup->m_input->text(), comment);
    // The next round needs a fresh popup.
    popup->Close();
    w.Settle();
  }
}

TEST_F(BattleLogShareTest, AtTheLimitTheShareIsConfirmedFirst) {
  auto popup = Open(70, true);
  ASSERT_NE(popup, nullptr);
  Type(*popup, "again");
  popup->OnShareButton();
  w.Settle();
  auto confirm = Message();
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->m_messageText->text(), "Too many");
  EXPECT_EQ(confirm->m_canvasOrderController->BaseCanvasSortingOrder(), 1150);
  // Declining leaves the share popup open with its text, so the player can press again.
  ASSERT_TRUE(uipages_test::PageWorld::Press(*confirm, "Window/NoButton"));
  w.Settle();
  EXPECT_TRUE(results.empty());
  ASSERT_EQ(w.pages->FindPageType<BattleLogSharePopup>(), popup);

  popup->OnShareButton();
  w.Settle();
  confirm = Message();
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(uipages_test::PageWorld::Press(*confirm, "Window/YesButton"));
  w.Settle();
  // Exactly one result: the declined attempt must not be reported later along with the accepted
  // one.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].Comment, "again");
  EXPECT_FALSE(results[0].IsFriendOnly);
  EXPECT_EQ(w.pages->FindPageType<BattleLogSharePopup>(), nullptr);
}

TEST_F(BattleLogShareTest, CancellingTheNativeDialogClosesThePopupWithoutSharing) {
  auto popup = Open(70, false);
  ASSERT_NE(popup, nullptr);
  // Setup installs this handler; calling it directly stands for the cancel of the native dialog.
  ASSERT_TRUE(popup->m_input->OnCancel);
  popup->m_input->OnCancel();
  w.Settle();
  EXPECT_EQ(w.pages->FindPageType<BattleLogSharePopup>(), nullptr);
  EXPECT_TRUE(results.empty());
}

}  // namespace
