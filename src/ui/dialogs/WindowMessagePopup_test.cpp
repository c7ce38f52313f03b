/*
 * Checks how the message popup and its related pages open, react to buttons and Back, and close.
 * Each test builds its own PageWorld, then steps or settles it so that loading and closing can
 * finish before the checks. The popups treat Back differently: some close, some take the key and
 * stay, and the tests pin down which does what. Pages handed to a callback are not open until
 * someone calls OpenPage, so several tests inspect them in that state.
 */
#include "ui/dialogs/WindowMessagePopup.h"

#include <gtest/gtest.h>

#include "engine/platform/Browser.h"
#include "engine/settings/Settings.h"
#include "ui/dialogs/WindowConnectionErrorPopupPage.h"
#include "ui/dialogs/WindowMaintenancePopup.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageObjectData.h"
#include "ui/pages/WindowPopupPage.h"

namespace {

using uipages_test::PageWorld;

// Builds a message with its arguments straight from text, so these tests need no message table.
// "Leave {0}?" with "home" shows as "Leave home?".
MessageData Row(std::string title, std::string message, std::vector<engine::text::FormatArg> args = {}) {
  auto row = std::make_shared<cMessageData>();
  row->title = std::move(title);
  row->message = std::move(message);
  return MessageData(row, std::move(args));
}

// Gives a Ref that turns false when the page is destroyed, which the tests use to see that a popup
// has closed.
template <class T>
engine::Ref<T> OpenedPage(PageWorld& w) {
  return w.pages->FindPageType<T>();
}

TEST(WindowMessagePopupTest, BackOnAYesNoPopupRunsItsCancelAndClosesIt) {
  PageWorld w;
  int decided = 0;
  int cancelled = 0;
  WindowMessagePopupManager::BaseYesNoWindow(
      600, Row("Title", "Leave {0}?", {"home"}), "Yes", "No", [&] { ++decided; }, [&] { ++cancelled; }, nullptr);
  w.Settle();
  auto popup = OpenedPage<WindowMessagePopup>(w);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->m_messageText->text(), "Leave home?");
  EXPECT_EQ(popup->m_titleText->text(), "Title");
  EXPECT_TRUE(popup->m_yesButton->gameObject()->activeSelf());
  EXPECT_FALSE(popup->m_okButton->gameObject()->activeSelf());
  EXPECT_EQ(popup->m_canvasOrderController->BaseCanvasSortingOrder(), 600);
  // BackAction returns true when a page took the key. Here it acts like the no button: cancel runs
  // once and the popup closes.
  EXPECT_TRUE(w.pages->BackAction());
  w.Settle();
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(decided, 0);
  EXPECT_FALSE(popup);
}

// An OK popup made by the Base function offers nothing to cancel, so Back must neither close it
// nor count as OK.
TEST(WindowMessagePopupTest, BackOnAnOkOnlyPopupIsConsumedAndThePopupStays) {
  PageWorld w;
  int decided = 0;
  WindowMessagePopupManager::BaseOkWindow(
      600, Row("", "Done"), "OK", [&] { ++decided; }, nullptr);
  w.Settle();
  auto popup = OpenedPage<WindowMessagePopup>(w);
  ASSERT_TRUE(popup);
  // True here means that the key was used up, not that anything closed. The popup is still there
  // after settling.
  EXPECT_TRUE(w.pages->BackAction());
  w.Settle();
  EXPECT_TRUE(popup);
  EXPECT_EQ(decided, 0);
  EXPECT_TRUE(PageWorld::Press(*popup, "Window/OkButton"));
  w.Settle();
  EXPECT_EQ(decided, 1);
  EXPECT_FALSE(popup);
}

// The counterpart to the test above: a canned OK dialog that opens itself with the panel does
// close on Back.
TEST(WindowMessagePopupTest, AnOkOnlyPopupOpenedByItselfWithThePanelClosesOnBack) {
  PageWorld w;
  WindowMessagePopupManager::OpenBattleLogUnshared(600);
  w.Settle();
  auto popup = OpenedPage<WindowMessagePopup>(w);
  ASSERT_TRUE(popup);
  // The popup's own BGFilter object is off when it opens with the panel.
  EXPECT_FALSE(popup->transform()->Find("BGFilter")->gameObject()->activeSelf());
  EXPECT_TRUE(w.pages->BackAction());
  w.Settle();
  EXPECT_FALSE(popup);
}

TEST(WindowMessagePopupTest, ADialogGivenACallbackIsLeftToTheCallerToOpen) {
  PageWorld w;
  engine::Ref<WindowMessagePopup> handed;
  WindowMessagePopupManager::OpenStoryPlay("Ch.1", false, 600, nullptr, nullptr,
                                           [&](engine::Ref<WindowMessagePopup> p) { handed = p; });
  w.Settle();
  ASSERT_TRUE(handed);
  // The popup has been loaded and filled in, but it does not count as open until OpenPage is
  // called on it.
  EXPECT_FALSE(w.pages->IsAnyOpened());
  handed->OpenPage(WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
  w.Settle();
  EXPECT_TRUE(w.pages->IsOpened<WindowMessagePopup>());
}

TEST(WindowMessagePopupTest, YesRunsTheDecideCallbackThenCloses) {
  PageWorld w;
  std::vector<std::string> order;
  WindowMessagePopupManager::BaseYesNoWindow(
      600, Row("T", "M"), "Yes", "No", [&] { order.push_back("yes"); }, [&] { order.push_back("no"); }, nullptr);
  w.Settle();
  auto popup = OpenedPage<WindowMessagePopup>(w);
  ASSERT_TRUE(popup);
  // Added after opening and before the press, so the list records when the close starts relative
  // to the yes action.
  popup->AddStartCloseFunction([&] { order.push_back("closing"); });
  EXPECT_TRUE(PageWorld::Press(*popup, "Window/YesButton"));
  w.Settle();
  // The action comes first, so it still runs with the popup in place. The no action must not
  // appear at all.
  EXPECT_EQ(order, (std::vector<std::string>{"yes", "closing"}));
}

// Passing a path is what brings up the cover, even when it is the default template's own path as
// here.
TEST(WindowMessagePopupTest, ACustomTemplatePathShowsTheLoadingCaptionWhileLoading) {
  PageWorld w;
  WindowMessagePopupManager::BaseOkWindow(
      600, Row("", "x"), "OK", nullptr, [](engine::Ref<WindowMessagePopup>) {}, WindowMessagePopup::PrefabPath);
  // Read straight after the call, before any frame has run, so the cover must go up at once and
  // not when loading starts later.
  EXPECT_EQ(w.covers->GetCoverCount(CanvasCoverManager::Type::LoadingText), 1);
  w.world.Step(3);
  EXPECT_EQ(w.covers->GetCoverCount(CanvasCoverManager::Type::LoadingText), 0);
  WindowMessagePopupManager::BaseOkWindow(600, Row("", "x"), "OK", nullptr, [](engine::Ref<WindowMessagePopup>) {});
  // The same request without a path raises no cover, also read before any frame runs.
  EXPECT_EQ(w.covers->GetCoverCount(CanvasCoverManager::Type::LoadingText), 0);
}

// Buttons are chosen by combining flags: Yes | No turns those two on and leaves OK off.
TEST(WindowPopupPageTest, TheLayoutChoosesTheButtonsAndAnEmptyTitleLiftsTheMessage) {
  PageWorld w;
  engine::Ref<WindowPopupPage> popup;
  WindowPopupPage::Open("", "Text", WindowPopupPage::Yes | WindowPopupPage::No,
                        [&](engine::Ref<WindowPopupPage> p) { popup = p; });
  // Two frames are enough for the popup to be delivered. It is not open yet, so its layout is read
  // from the object itself.
  w.world.Step(2);
  ASSERT_TRUE(popup);
  auto* window = popup->transform()->Find("Window");
  EXPECT_TRUE(window->Find("YesButton")->gameObject()->activeSelf());
  EXPECT_TRUE(window->Find("NoButton")->gameObject()->activeSelf());
  EXPECT_FALSE(window->Find("OkButton")->gameObject()->activeSelf());
  EXPECT_FALSE(window->Find("Title")->gameObject()->activeSelf());
  // With no title shown, the message moves up into the space, to a local y of 30.
  EXPECT_FLOAT_EQ(popup->textLabel()->transform()->localPosition().y, 30.f);

  bool decided = false;
  // Set before opening, so the check at the end shows that Back did not go through the decide
  // action.
  popup->OnDecideAction = [&] { decided = true; };
  w.pages->OpenPage(popup, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
  w.Settle();
  EXPECT_TRUE(w.pages->BackAction());  // closes without the callbacks
  w.Settle();
  EXPECT_FALSE(popup);
  EXPECT_FALSE(decided);
}

// The callback is the sign to watch: while a popup is open, the second request is dropped and its
// callback never runs.
TEST(WindowPopupPageTest, OpenIfNoExistsCreatesNothingWhileOneIsOpen) {
  PageWorld w;
  WindowPopupPage::Open("A", "a", WindowPopupPage::Ok, [&](engine::Ref<WindowPopupPage> p) {
    w.pages->OpenPage(p, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
  });
  w.Settle();
  bool created = false;
  WindowPopupPage::OpenIfNoExists("B", "b", WindowPopupPage::Ok, [&](engine::Ref<WindowPopupPage>) { created = true; });
  w.Settle();
  EXPECT_FALSE(created);
}

// The player has to choose a button here, so neither Back nor a click on the panel behind may
// dismiss the popup.
TEST(WindowConnectionErrorPopupPageTest, BothButtonsShowAndBackNeverClosesIt) {
  PageWorld w;
  int retried = 0;
  WindowConnectionErrorPopupPage::Open(
      "Error", "Try again", WindowConnectionErrorPopupPage::Retry | WindowConnectionErrorPopupPage::GoToTitle,
      [&](engine::Ref<WindowConnectionErrorPopupPage> p) {
        // The action and the order are set before OpenPage, so the popup is complete when it
        // appears.
        p->OnRetry = [&] { ++retried; };
        p->SetOrderInLayer(2921);
        w.pages->OpenPage(p, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
      });
  w.Settle();
  auto popup = OpenedPage<WindowConnectionErrorPopupPage>(w);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->GetSortingOrderOpt(), 2921);
  EXPECT_TRUE(popup->transform()->Find("Window/RetryButton")->gameObject()->activeSelf());
  EXPECT_TRUE(popup->transform()->Find("Window/GoToTitleButton")->gameObject()->activeSelf());
  // Back is taken by the popup, so it does not reach a page below, but the popup stays open.
  EXPECT_TRUE(w.pages->BackAction());
  engine::PointerEventData e;
  // Clicks the panel behind the popup, the other way a player might try to dismiss it.
  w.pages->GetPanelBack(*popup)->gameObject()->GetComponent<engine::Button>()->OnPointerClick(e);
  w.Settle();
  ASSERT_TRUE(popup);
  // Neither attempt may count as a retry. Pressing the button below runs it once and closes the
  // popup.
  EXPECT_EQ(retried, 0);
  EXPECT_TRUE(PageWorld::Press(*popup, "Window/RetryButton"));
  w.Settle();
  EXPECT_EQ(retried, 1);
  EXPECT_FALSE(popup);
}

// None leaves both buttons hidden, though the page itself is still created and delivered.
TEST(WindowConnectionErrorPopupPageTest, LayoutNoneShowsNoButtons) {
  PageWorld w;
  engine::Ref<WindowConnectionErrorPopupPage> popup;
  WindowConnectionErrorPopupPage::Open("E", "m", WindowConnectionErrorPopupPage::None,
                                       [&](engine::Ref<WindowConnectionErrorPopupPage> p) { popup = p; });
  w.world.Step(2);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->transform()->Find("Window/RetryButton")->gameObject()->activeSelf());
  EXPECT_FALSE(popup->transform()->Find("Window/GoToTitleButton")->gameObject()->activeSelf());
}

TEST(WindowMaintenancePopupTest, TheSocialButtonOpensTheSetPageAndOkCloses) {
  PageWorld w;
  // The page to open and the list of allowed hosts are separate settings, so the page's host has
  // to appear in both.
  engine::Settings::SetCurrent(engine::Settings::Parse(R"({
      "platform": {"openUrl": {"allowedHosts": ["social.example.org"], "appSchemes": [], "allowMailto": false}},
      "ui": {"socialAccountUrl": "https://social.example.org/pav"}})"));
  int ok = 0;
  WindowMaintenancePopup::Open("Maintenance", "Back soon", [&](engine::Ref<WindowMaintenancePopup> p) {
    p->OnOkAction = [&] { ++ok; };
    w.pages->OpenPage(p, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
  });
  w.Settle();
  auto popup = OpenedPage<WindowMaintenancePopup>(w);
  ASSERT_TRUE(popup);
  // Back is taken but must not close the popup, as the button presses that follow need it open.
  EXPECT_TRUE(w.pages->BackAction());
  EXPECT_TRUE(PageWorld::Press(*popup, "Window/SocialButton"));
  w.Settle();
  // Opening the social page leaves the popup up, so the player still finds it on coming back. Only
  // OK closes it.
  ASSERT_TRUE(popup);
  ASSERT_EQ(engine::platform::Browser::Opened().size(), 1u);
  EXPECT_EQ(engine::platform::Browser::Opened()[0].url, "https://social.example.org/pav");
  EXPECT_TRUE(PageWorld::Press(*popup, "Window/OkButton"));
  w.Settle();
  EXPECT_EQ(ok, 1);
  EXPECT_FALSE(popup);
}

// Needs settings with no social page, so the one set in the test above must not carry over.
TEST(WindowMaintenancePopupTest, WithoutASetPageTheSocialButtonOpensNothing) {
  PageWorld w;
  engine::Ref<WindowMaintenancePopup> popup;
  WindowMaintenancePopup::Open("M", "m", [&](engine::Ref<WindowMaintenancePopup> p) { popup = p; });
  w.world.Step(2);
  ASSERT_TRUE(popup);
  // The popup was delivered but never opened, so the handler is called directly instead of through
  // a press.
  popup->OnTwitterButton();
  EXPECT_TRUE(engine::platform::Browser::Opened().empty());
  EXPECT_TRUE(w.world.HasLog("no social account page is set"));
}

}  // namespace
