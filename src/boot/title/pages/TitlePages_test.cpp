/*
 * Opens the title's windows from their templates, presses their buttons by path and checks which
 * actions ran and whether the window closed. Open creates a page, sets it up and lets the world
 * settle; TextAt reads what a label shows. Actions passed to Setup record themselves in the shared
 * calls list or in a local counter, so a test sees both their order and their number. The node
 * paths are part of what is tested: renaming a node in a template breaks the test that uses it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/title/pages/PreReleasePopup.h"
#include "boot/title/pages/TitleTemplateTypes.h"
#include "boot/title/pages/cPopupTutorialSkip.h"
#include "boot/title/pages/cWindowCheckConsent.h"
#include "boot/title/pages/cWindowFirstDownload.h"
#include "boot/title/pages/cWindowLogo.h"
#include "boot/title/pages/cWindowTitle.h"
#include "boot/title/pages/cWindowUpdateConfirm.h"
#include "engine/core/Time.h"
#include "engine/platform/Browser.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/WindowLongTextViewPage.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

using pav::ui::title::cWindowCheckConsent;
using pav::ui::title::cWindowUpdateConfirm;

// The title's own pages made from their shipped templates and pressed through their buttons.
class TitlePagesTest : public ::testing::Test {
 protected:
  // The types have to be known before a template is turned into a page.
  void SetUp() override { RegisterTitleTemplateTypes(); }

  // Creates a page, runs the given setup and only then opens it, so the page never opens without
  // its actions and texts. The callback fills a local by reference and therefore has to run during
  // Settle, before this returns. The result is null if no page was made.
  template <class T>
  engine::Ref<T> Open(const char* path, std::function<void(T&)> setup) {
    engine::Ref<T> made;
    WindowPageManager::CreateWindowAsync<T>(path, [&made, setup](engine::Ref<T> page) {
      setup(*page);
      WindowPageManager::Instance()->OpenPage(page, WindowPageManager::Adjunct::PanelBack,
                                              WindowPageManager::ParentType::Main);
      made = page;
    });
    w.Settle();
    return made;
  }
  // Gives different marker texts for a missing node and for a node without a text, so a failed
  // comparison tells which of the two happened.
  static std::string TextAt(const engine::Component& page, const std::string& path) {
    engine::Transform* t = page.transform()->Find(path);
    if (t == nullptr) return "(missing)";
    engine::Ref<engine::Text> text = t->gameObject()->GetComponent<engine::Text>();
    return text != nullptr ? text->text() : "(no text)";
  }

  uipages_test::PageWorld w;
  std::vector<std::string> calls;
};

TEST_F(TitlePagesTest, EachConsentChoiceRunsItsOwnActionOnceAndCloses) {
  for (const char* button : {"Window/ConsentButton", "Window/CancelButton"}) {
    SCOPED_TRACE(button);
    // Both rounds share the list, so the first answer must not be counted in the second.
    calls.clear();
    auto page = Open<cWindowCheckConsent>(cWindowCheckConsent::PrefabPath, [this](cWindowCheckConsent& p) {
      p.Setup([this] { calls.push_back("consent"); }, [this] { calls.push_back("cancel"); });
    });
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(w.pages->IsOpened<cWindowCheckConsent>());
    ASSERT_TRUE(uipages_test::PageWorld::Press(*page, button));
    w.Settle();
    // Comparing with a list of one entry proves three things at once: the right action ran, it ran
    // once, and the other did not run.
    EXPECT_EQ(calls, std::vector<std::string>{std::string(button) == "Window/ConsentButton" ? "consent" : "cancel"});
    EXPECT_FALSE(w.pages->IsOpened<cWindowCheckConsent>());
  }
}

TEST_F(TitlePagesTest, TheTermsAndPrivacyButtonsOpenTheLongTextWithTheirTitles) {
  struct Case {
    const char* button;
    const char* title;
  };
  for (const Case& c : {Case{"Window/TermsButton", "利用規約"}, Case{"Window/PrivacyButton", "プライバシーポリシー"}}) {
    SCOPED_TRACE(c.button);
    // Neither answer button is pressed here, so the actions can be null.
    auto page = Open<cWindowCheckConsent>(cWindowCheckConsent::PrefabPath,
                                          [](cWindowCheckConsent& p) { p.Setup(nullptr, nullptr); });
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(uipages_test::PageWorld::Press(*page, c.button));
    w.Settle();
    engine::Ref<WindowLongTextViewPage> text = w.pages->FindPageType<WindowLongTextViewPage>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(TextAt(*text, "Title/Text"), c.title);
    EXPECT_EQ(TextAt(*text, "MessageView/Mask/Text"), "本文");
    EXPECT_TRUE(w.pages->IsOpened<cWindowCheckConsent>()) << "reading does not answer the question";
    // Closes the long text together with the consent page still open behind it, so the next case
    // starts with no page left over.
    w.pages->CloseAllPage();
    w.Settle();
  }
}

TEST_F(TitlePagesTest, TheUpdateButtonRunsTheUpdateAndCloses) {
  auto page = Open<cWindowUpdateConfirm>(
      cWindowUpdateConfirm::PrefabPath, [this](cWindowUpdateConfirm& p) { p.Setup([this] { calls.push_back("update"); }); });
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(uipages_test::PageWorld::Press(*page, "Window/UpdateButton"));
  w.Settle();
  EXPECT_EQ(calls, std::vector<std::string>{"update"});
  EXPECT_FALSE(w.pages->IsOpened<cWindowUpdateConfirm>());
}

// Both buttons are pressed one after the other without settling. The second press only works
// because the first leaves the popup open.
TEST_F(TitlePagesTest, TheTutorialSkipPopupRunsItsActionsStaysOpenAndSwallowsTheBackKey) {
  auto page = Open<cPopupTutorialSkip>(cPopupTutorialSkip::PrefabPath, [this](cPopupTutorialSkip& p) {
    p.Setup([this] { calls.push_back("begin"); }, [this] { calls.push_back("skip"); });
  });
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(uipages_test::PageWorld::Press(*page, "Window/SkipButton"));
  ASSERT_TRUE(uipages_test::PageWorld::Press(*page, "Window/BeginButton"));
  w.Settle();
  EXPECT_EQ(calls, (std::vector<std::string>{"skip", "begin"}));
  EXPECT_TRUE(w.pages->IsOpened<cPopupTutorialSkip>()) << "the actions decide what follows";
  // True means the popup used up the key, so it does not go on to whatever lies behind. The check
  // after settling shows that the popup did not close either.
  EXPECT_TRUE(w.pages->BackAction()) << "the back key is taken";
  w.Settle();
  EXPECT_TRUE(w.pages->IsOpened<cPopupTutorialSkip>()) << "and does nothing";
}

TEST_F(TitlePagesTest, ThePreReleaseNoticeShowsItsMessageAndClosesWithoutASceneChanger) {
  // Loaded before the page is made, because Setup reads the message table at once and does not
  // look again later.
  w.LoadMessages({{eMessage::TITLE_PRE_RELEASE, "事前公開", "もうすぐ公開します"}});
  bool closed = false;
  auto page = Open<PreReleasePopup>(PreReleasePopup::PrefabPath, [&](PreReleasePopup& p) {
    p.Setup(eMessage::TITLE_PRE_RELEASE, "https://social.example.com/game", [&] { closed = true; });
  });
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TextAt(*page, "Window/Title"), "事前公開");
  EXPECT_EQ(TextAt(*page, "Window/Message"), "もうすぐ公開します");
  // This world has no scene changer, so the move to the title is skipped, but closing and the
  // close action must still happen.
  ASSERT_TRUE(uipages_test::PageWorld::Press(*page, "Window/TitleButton"));
  w.Settle();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(w.pages->IsOpened<PreReleasePopup>());
}

// The first address has the one listed host and opens. The second has a host that is not listed,
// and the empty one is turned away by the popup itself.
TEST_F(TitlePagesTest, ThePreReleaseSocialButtonOpensOnlyWhatTheBrowserAccepts) {
  engine::Settings::SetCurrent(
      engine::Settings::Parse(R"({"platform": {"openUrl": {"allowedHosts": ["social.example.com"]}}})"));
  struct Case {
    const char* url;
    bool opens;
  };
  for (const Case& c :
       {Case{"https://social.example.com/game", true}, Case{"https://elsewhere.example.org/", false}, Case{"", false}}) {
    SCOPED_TRACE(c.url);
    // Made on a bare object, so both text references are unset and Setup passes over them.
    auto page = engine::GameObject::Create("Notice")->AddComponent<PreReleasePopup>();
    page->Setup(eMessage::TITLE_PRE_RELEASE, c.url, nullptr);
    // The list of opened addresses grows over the loop, so the size before the press is the base:
    // one more for an accepted address, none for a refused one.
    const std::size_t before = engine::platform::Browser::Opened().size();
    EXPECT_EQ(page->OnTwitterButton(), c.opens);
    EXPECT_EQ(engine::platform::Browser::Opened().size(), before + (c.opens ? 1 : 0));
  }
}

TEST_F(TitlePagesTest, TheLogoEndsOnceAfterOneSecondOrAtItsSkipButton) {
  for (const bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skip button" : "count");
    int ended = 0;
    auto logo = Open<pav::ui::title::cWindowLogo>(
        "UI/Title/Title_CompanyLogo", [&ended](pav::ui::title::cWindowLogo& page) { page.Setup([&ended] { ++ended; }); });
    ASSERT_NE(logo, nullptr);
    const float start = engine::Time::time();
    // The count is started in both rounds, so the skip button is pressed while the count is
    // running.
    logo->StartCount();
    if (skip) {
      engine::Transform* button = logo->transform()->Find("SkipButton");
      ASSERT_NE(button, nullptr);
      button->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
      EXPECT_EQ(ended, 1);
    } else {
      // The step limit keeps a count that never ends from hanging the test.
      ASSERT_TRUE(w.world.StepUntil([&] { return ended > 0; }, 60));
      EXPECT_NEAR(engine::Time::time() - start, 1.0f, 0.05f);
    }
    // More steps after the end give a second call the chance to show itself; the counter has to
    // stay at 1.
    w.world.Step(40);
    EXPECT_EQ(ended, 1);
    logo->Close();
    w.Settle();
  }
}

TEST_F(TitlePagesTest, TheFirstDownloadDialogShowsTheSizeAndItsButtonDownloadsOnceAndCloses) {
  int downloads = 0;
  auto dialog = Open<pav::ui::title::cWindowFirstDownload>(
      "UI/Title/Title_FirstDownload",
      [&downloads](pav::ui::title::cWindowFirstDownload& page) { page.Setup("12MB", [&downloads] { ++downloads; }); });
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextAt(*dialog, "Window/MainText"), "12MBのデータをダウンロードします。");
  engine::Ref<engine::Button> button =
      dialog->transform()->Find("Window/DownloadButton")->gameObject()->GetComponent<engine::Button>();
  // Pressed twice with no step between, as in a quick double tap. The dialog has not finished
  // closing at the second press, so the page itself has to ignore it.
  button->onClick().Invoke();
  button->onClick().Invoke();
  EXPECT_EQ(downloads, 1);
  w.Settle();
  EXPECT_FALSE(WindowPageManager::Instance()->IsOpened<pav::ui::title::cWindowFirstDownload>());
}

TEST_F(TitlePagesTest, TheTitlePageShowsItsVersionsAndTheButtonRowOnlyWhenAsked) {
  for (const bool show : {true, false}) {
    SCOPED_TRACE(show);
    // No button is pressed, so both actions are null. The versions go in bare and are shown with a
    // prefix: "2.1.0" becomes "Ver.2.1.0" and "7" becomes "Res.7".
    auto page = Open<pav::ui::title::cWindowTitle>(
        "UI/Title/Title_Base", [show](pav::ui::title::cWindowTitle& p) { p.Setup(nullptr, nullptr, show, "2.1.0", "7"); });
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextAt(*page, "Version"), "Ver.2.1.0");
    EXPECT_EQ(TextAt(*page, "AssetBundleVersion"), "Res.7");
    // Looks at the row's own active flag, so the state of its parents does not affect the answer.
    EXPECT_EQ(page->transform()->Find("ButtonLayout")->gameObject()->activeSelf(), show);
    page->Close();
    w.Settle();
  }
}

}  // namespace
