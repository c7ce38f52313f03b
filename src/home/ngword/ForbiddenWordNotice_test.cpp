/*
 * Opens the notice over a share popup at order 1100 and checks its order, texts and single button,
 * then closes it.
 */
#include "home/ngword/ForbiddenWordNotice.h"

#include <gtest/gtest.h>

#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

TEST(ForbiddenWordNoticeTest, ShowsTheWarningFiftyAboveTheSharePopupAndClosesOnItsOneButton) {
  uipages_test::PageWorld w;
  w.LoadMessages({{eMessage::WORNIG_NG_WORD, "", "NG word"}, {eMessage::COMMON_CLOSE, "", "閉じる"}});
  ForbiddenWordNotice::Show(1100);
  w.Settle();
  auto popup = w.pages->FindPageType<WindowMessagePopup>();
  ASSERT_TRUE(popup);
  // 1100 from the caller plus the notice's own 50.
  EXPECT_EQ(popup->m_canvasOrderController->BaseCanvasSortingOrder(), 1150);
  EXPECT_EQ(popup->m_messageText->text(), "NG word");
  EXPECT_EQ(popup->m_okText->text(), "閉じる");
  EXPECT_FALSE(popup->m_yesButton->gameObject()->activeSelf());
  EXPECT_TRUE(uipages_test::PageWorld::Press(*popup, "Window/OkButton"));
  w.Settle();
  // The reference turns empty once the closed popup is gone.
  EXPECT_FALSE(popup);
}

}  // namespace
