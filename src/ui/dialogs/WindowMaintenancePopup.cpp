/*
 * Creates the maintenance popup asynchronously, fills its texts and hands it to the callback. Its
 * OK button runs the caller's action and closes, while the social button opens an address read
 * from the settings.
 */
#include "ui/dialogs/WindowMaintenancePopup.h"

#include "engine/core/Debug.h"
#include "engine/platform/Browser.h"
#include "engine/settings/Settings.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/pages/WindowPageManager.h"

std::shared_ptr<CoroutineRunner> WindowMaintenancePopup::Open(const std::string& title, const std::string& message,
                                                              Callback callback) {
  return WindowPageManager::CreateWindowAsync<WindowMaintenancePopup>(
      PrefabPath,
      [title, message, callback](engine::Ref<WindowMaintenancePopup> page) {
        page->Setup(title, message);
        if (callback) callback(page);
      },
      CanvasCoverManager::Type::None, true, false, false);
}

std::shared_ptr<CoroutineRunner> WindowMaintenancePopup::Open(const MessageData& messageData, Callback callback) {
  return Open(messageData.title(), messageData.message(), std::move(callback));
}

void WindowMaintenancePopup::Awake() {
  // A failed settings read counts as no address, so the maintenance notice can still be shown.
  try {
    m_defaultTwitterUrl = engine::Settings::Current().Find<std::string>(SocialAccountUrlSetting).value_or("");
  } catch (const std::exception&) {
    m_defaultTwitterUrl.clear();
  }
}

void WindowMaintenancePopup::Setup(const std::string& title, const std::string& message) {
  // Reads the setting here if Awake has not yet provided an address, so the order of the two does
  // not matter.
  if (m_defaultTwitterUrl.empty()) Awake();
  ApplyTexts(title, message);
  // Returning true consumes the back key, so it does not close the popup.
  SetBackAction([] { return true; });
}

void WindowMaintenancePopup::OnOkButton() {
  if (OnOkAction) OnOkAction();
  Close();
}

void WindowMaintenancePopup::OnTwitterButton() {
  // Without an address the press only logs a warning. Either way the popup stays open.
  if (m_defaultTwitterUrl.empty()) {
    engine::Debug::LogWarning(std::string("no social account page is set (") + SocialAccountUrlSetting + ")");
    return;
  }
  engine::platform::Browser::OpenUrl(m_defaultTwitterUrl);
}
