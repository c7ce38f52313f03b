/*
 * Creates the connection error popup asynchronously, fills it, and hands it to the caller's
 * callback. The caller sets OnRetry and OnGoToTitle on the page, and each button runs its handler
 * before closing.
 */
#include "ui/dialogs/WindowConnectionErrorPopupPage.h"

#include "foundation/screen/CanvasCoverManager.h"
#include "ui/pages/WindowPageManager.h"

std::shared_ptr<CoroutineRunner> WindowConnectionErrorPopupPage::Open(const std::string& title, const std::string& message,
                                                                      int layout, Callback callback) {
  // The lambda holds copies of the texts, since the page may be ready only after the caller's
  // strings are gone.
  return WindowPageManager::CreateWindowAsync<WindowConnectionErrorPopupPage>(
      PrefabPath,
      [title, message, layout, callback](engine::Ref<WindowConnectionErrorPopupPage> page) {
        page->Setup(title, message, layout);
        // Called after Setup, so the caller receives a page that already has its texts, layout and
        // back action.
        if (callback) callback(page);
      },
      CanvasCoverManager::Type::None, true, false, false);
}

std::shared_ptr<CoroutineRunner> WindowConnectionErrorPopupPage::Open(const MessageData& messageData, int layout,
                                                                      Callback callback) {
  return Open(messageData.title(), messageData.message(), layout, std::move(callback));
}

void WindowConnectionErrorPopupPage::Setup(const std::string& title, const std::string& message, int layout) {
  ApplyTexts(title, message);
  ApplyLayout(layout);
  // Without this the back key would close the popup and the failed request would never be
  // retried nor the title reached.
  SetBackAction([] { return true; });
}

void WindowConnectionErrorPopupPage::OnRetryButton() {
  // The handler is optional; without one the button still closes the popup.
  if (OnRetry) OnRetry();
  Close();
}

void WindowConnectionErrorPopupPage::OnGoToTitleButton() {
  if (OnGoToTitle) OnGoToTitle();
  Close();
}
