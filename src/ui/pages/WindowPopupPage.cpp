/*
 * Creates the notice popup and handles its two buttons. Every Open and OpenIfNoExists overload
 * ends in Create, which has the page manager build the page from the popup's template, fills in
 * texts and layout, and then hands the page to the caller. The callback may run frames later, when
 * the template has to be loaded first.
 */
#include "ui/pages/WindowPopupPage.h"

#include "foundation/screen/CanvasCoverManager.h"
#include "ui/pages/WindowPageManager.h"

namespace {

std::shared_ptr<CoroutineRunner> Create(const std::string& title, const std::string& message, int layout,
                                        WindowPopupPage::Callback callback, CanvasCoverManager::Type coverType,
                                        bool ignoreIfExists) {
  // The texts, layout and callback are captured by value because the caller's arguments may be
  // gone by the time the page exists.
  return WindowPageManager::CreateWindowAsync<WindowPopupPage>(
      WindowPopupPage::PrefabPath,
      [title, message, layout, callback](engine::Ref<WindowPopupPage> page) {
        // Setup comes first so that the caller receives a filled page and its own changes are not
        // overwritten.
        page->Setup(title, message, layout);
        if (callback) callback(page);
      },
      coverType, true, ignoreIfExists, false);
}

}  // namespace

std::shared_ptr<CoroutineRunner> WindowPopupPage::Open(const std::string& title, const std::string& message, int layout,
                                                       Callback callback, CanvasCoverManager::Type coverType) {
  return Create(title, message, layout, std::move(callback), coverType, false);
}

std::shared_ptr<CoroutineRunner> WindowPopupPage::Open(const MessageData& messageData, int layout, Callback callback) {
  return Create(messageData.title(), messageData.message(), layout, std::move(callback), CanvasCoverManager::Type::None,
                false);
}

std::shared_ptr<CoroutineRunner> WindowPopupPage::Open(const MessageData& messageData, int layout,
                                                       CanvasCoverManager::Type coverType, Callback callback) {
  return Create(messageData.title(), messageData.message(), layout, std::move(callback), coverType, false);
}

// Differs from Open only in the last flag, and offers no choice of cover.
std::shared_ptr<CoroutineRunner> WindowPopupPage::OpenIfNoExists(const std::string& title, const std::string& message,
                                                                 int layout, Callback callback) {
  return Create(title, message, layout, std::move(callback), CanvasCoverManager::Type::None, true);
}

std::shared_ptr<CoroutineRunner> WindowPopupPage::OpenIfNoExists(const MessageData& messageData, int layout,
                                                                 Callback callback) {
  return Create(messageData.title(), messageData.message(), layout, std::move(callback), CanvasCoverManager::Type::None,
                true);
}

void WindowPopupPage::Setup(const std::string& title, const std::string& message, int layout) {
  ApplyTexts(title, message);
  ApplyLayout(layout);
}

// The action runs before Close, so it still finds the page open. It may be left unset, and the
// page closes either way.
void WindowPopupPage::OnDecideButton() {
  if (OnDecideAction) OnDecideAction();
  Close();
}

void WindowPopupPage::OnCancelButton() {
  if (OnCancelAction) OnCancelAction();
  Close();
}
