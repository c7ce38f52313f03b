/*
 * Runs the terms popup and its confirmation page in a test page world with two loaded messages.
 * Requests start as coroutines, and Settle then lets loading, opening and closing finish, so
 * checks before it see the loading state and checks after it see the result.
 */
#include "ui/dialogs/UseTerms.h"

#include <gtest/gtest.h>

#include "ui/dialogs/UseTermsConfirmationPopup.h"
#include "ui/dialogs/UseTermsPopup.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

using uipages_test::PageWorld;

struct TermsWorld : PageWorld {
  TermsWorld() {
    LoadMessages({{eMessage::USE_TERMS_IOS, "Terms of use", "Play fair."},
                  {eMessage::PRIVACY_POLICY_IOS, "Privacy policy", "We keep little."}});
  }
  // Counts by type over the page list, so the confirmation page, which is in the same list, adds
  // nothing.
  int Count() const {
    int n = 0;
    for (const auto& p : pages->controller().pageList()) n += engine::RefCast<UseTermsPopup>(p) != nullptr ? 1 : 0;
    return n;
  }
};

// Opens the page and settles before returning, so the tests press buttons on a page that is
// already open.
engine::Ref<UseTermsConfirmationPopup> MakeConfirmation(PageWorld& w) {
  auto go = engine::GameObject::Create("Confirm", w.pages->GetWindowParent());
  auto page = go->AddComponent<UseTermsConfirmationPopup>();
  w.pages->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
  w.Settle();
  return page;
}

TEST(UseTermsTest, ThePopupShowsTheTextAndABlockedSecondRequestOpensNothing) {
  TermsWorld w;
  UseTerms terms;
  EXPECT_EQ(terms.UseTermsMessage(), eMessage::USE_TERMS_IOS);
  auto first = CoroutineRunner::Run(terms.ShowUseTeamsPopup());
  // The first request has already set the open flag at this point, so this one must end without a
  // popup even though it asks for a different text.
  auto second = CoroutineRunner::Run(terms.ShowPrivacyPolicyPopup());
  EXPECT_TRUE(terms.isOpenWindow());
  w.Settle();
  EXPECT_FALSE(second->IsRunning());
  auto popup = w.pages->FindPageType<UseTermsPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->titleText->text(), "Terms of use");
  EXPECT_EQ(popup->messageText->text(), "Play fair.");
  EXPECT_EQ(w.covers->GetCoverCount(CanvasCoverManager::Type::LoadingText), 0);
  popup->Close();
  w.Settle();
  // The flag drops only after the close has settled, and the same object can then open the other
  // text.
  EXPECT_FALSE(terms.isOpenWindow());
  CoroutineRunner::Run(terms.ShowPrivacyPolicyPopup());
  w.Settle();
  popup = w.pages->FindPageType<UseTermsPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->titleText->text(), "Privacy policy");
}

TEST(UseTermsTest, TheCoverStaysUpWhileThePopupLoads) {
  TermsWorld w;
  UseTerms terms;
  auto task = CoroutineRunner::Run(terms.ShowUseTeamsPopup());
  // Checked before Settle, while the load is still pending; afterwards the count must be back to
  // 0, or the screen would stay covered.
  EXPECT_EQ(w.covers->GetCoverCount(CanvasCoverManager::Type::LoadingText), 1);
  w.Settle();
  EXPECT_FALSE(task->IsRunning());
  EXPECT_EQ(w.covers->GetCoverCount(CanvasCoverManager::Type::LoadingText), 0);
}

TEST(UseTermsConfirmationPopupTest, PressingTheTermsButtonTwiceBeforeItOpensOpensOnePopup) {
  TermsWorld w;
  auto confirm = MakeConfirmation(w);
  confirm->OnUseTermsButton();
  confirm->OnUseTermsButton();
  // The other button is blocked too, because both share one UseTerms object.
  confirm->OnPrivacyPolicyButton();
  w.Settle();
  EXPECT_EQ(w.Count(), 1);
}

TEST(UseTermsConfirmationPopupTest, OkAgreesAndCloses) {
  TermsWorld w;
  auto confirm = MakeConfirmation(w);
  int agreed = 0;
  confirm->Setup([&] { ++agreed; });
  confirm->OnOkButton();
  w.Settle();
  EXPECT_EQ(agreed, 1);
  // The reference tests false once the closed page has been destroyed.
  EXPECT_FALSE(confirm);
}

}  // namespace
