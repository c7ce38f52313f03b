/*
 * Opens the terms and privacy texts from the confirmation popup's buttons, one window at a time.
 * Both buttons go through RunTermsTask, which picks the message and runs ShowUseTermsPopup as a
 * routine owned by the page. A flag shared by both blocks further presses until the opened popup
 * starts to close.
 */
#include "ui/dialogs/UseTerms.h"

#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/dialogs/UseTermsConfirmationPopup.h"
#include "ui/dialogs/UseTermsPopup.h"
#include "ui/pages/WindowPageManager.h"

engine::Routine UseTerms::ShowUseTermsPopup(eMessage msg) {
  // The flag is tested and set before the first yield, so a second press during loading ends here.
  if (*m_isOpenWindow) co_return;
  *m_isOpenWindow = true;
  std::shared_ptr<CanvasCoverManager::CoverScope> cover;
  if (auto covers = CanvasCoverManager::Instance()) cover = covers->CreateCoverScope(CanvasCoverManager::Type::LoadingText);
  auto flag = m_isOpenWindow;
  bool made = false;
  auto runner = WindowPageManager::CreateWindowAsync<UseTermsPopup>(
      PrefabPath,
      [msg, flag, &made](engine::Ref<UseTermsPopup> popup) {
        made = true;
        popup->Setup(msg);
        popup->AddStartCloseFunction([flag] { *flag = false; });
        if (auto manager = WindowPageManager::Instance()) {
          manager->OpenPage(popup, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::None, true, true);
  // Waiting here keeps the cover up, and made valid, until the window's creation has ended.
  if (runner != nullptr) co_yield runner->WaitForComplete();
  // No popup came (refused, dropped or failed): a later press may try again.
  if (!made) *flag = false;
  if (cover != nullptr) cover->Dispose();
}

void UseTermsPopup::Setup(eMessage message) {
  const MessageData data = cMessageExpand::GetMessage(message);
  if (titleText != nullptr) titleText->SetText(data.title());
  if (messageText != nullptr) messageText->SetText(data.message());
}

namespace {

void RunTermsTask(UseTermsConfirmationPopup& page, const std::shared_ptr<UseTerms>& terms,
                  eMessage (UseTerms::*which)() const) {
  const eMessage msg = ((*terms).*which)();
  engine::Ref<UseTermsConfirmationPopup> owner(&page);
  // The lambda takes its values as parameters, which are kept in the coroutine's frame; captures
  // would be lost with the temporary lambda.
  CoroutineRunner::Run(
      [](std::shared_ptr<UseTerms> t, eMessage m) -> engine::Routine { co_yield t->ShowUseTermsPopup(m); }(terms, msg),
      owner);
}

}  // namespace

void UseTermsConfirmationPopup::OnUseTermsButton() { RunTermsTask(*this, m_useTerms, &UseTerms::UseTermsMessage); }

void UseTermsConfirmationPopup::OnPrivacyPolicyButton() { RunTermsTask(*this, m_useTerms, &UseTerms::PrivacyPolicyMessage); }

void UseTermsConfirmationPopup::OnOkButton() {
  // The agreement is reported before closing begins; an empty callback is skipped.
  if (m_agreeUseTerms) m_agreeUseTerms();
  Close();
}
