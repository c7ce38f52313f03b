/*
 * Runs the consent dialog. The consent and cancel buttons each run their stored action and then
 * close the dialog, while the terms and privacy buttons share one loader that opens a long-text
 * page and leaves the dialog open.
 */
#include "boot/title/pages/cWindowCheckConsent.h"

#include <string>

#include "foundation/screen/CanvasCoverManager.h"
#include "ui/dialogs/WindowLongTextViewPage.h"
#include "ui/pages/WindowPageManager.h"

namespace pav::ui::title {

void cWindowCheckConsent::Setup(std::function<void()> onConsent, std::function<void()> onCancel) {
  m_onConsent = std::move(onConsent);
  m_onCancel = std::move(onCancel);
}

std::shared_ptr<CoroutineRunner> cWindowCheckConsent::OpenLongText(const char* title) {
  // The page is delivered through a callback, so the heading is kept as an owned string and not as
  // the caller's pointer.
  const std::string heading = title;
  return WindowPageManager::CreateWindowAsync<WindowLongTextViewPage>(
      LongTextViewPath,
      [heading](engine::Ref<WindowLongTextViewPage> page) {
        page->Setup(heading, BodyText);
        if (engine::Ref<WindowPageManager> manager = WindowPageManager::Instance()) {
          manager->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::None, true);
}

std::shared_ptr<CoroutineRunner> cWindowCheckConsent::OnTerms() { return OpenLongText(TermsTitle); }

std::shared_ptr<CoroutineRunner> cWindowCheckConsent::OnPrivacy() { return OpenLongText(PrivacyTitle); }

void cWindowCheckConsent::OnConsent() {
  // The action runs before the dialog closes; with no action set the button just closes it.
  if (m_onConsent) m_onConsent();
  Close();
}

void cWindowCheckConsent::OnCancel() {
  if (m_onCancel) m_onCancel();
  Close();
}

}  // namespace pav::ui::title
