#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/routines/CoroutineRunner.h"
#include "foundation/settings/ClientSettings.h"
#include "masterdata/messages/MessageData.h"
#include "ui/dialogs/cPopupTextPage.h"

// Announces maintenance: OK runs the caller's action and closes; the social-account button opens
// the game's account page (setting "ui.socialAccountUrl") and leaves the popup open. The back key
// and a tap on the panel are consumed and do nothing.
class WindowMaintenancePopup : public cPopupTextPage {
 public:
  static constexpr const char* PrefabPath = "UI/Common/Common_MaintenancePopup.prefab";
  static constexpr const char* SocialAccountUrlSetting = ClientSettings::UiSocialAccountUrl;
  using Callback = std::function<void(engine::Ref<WindowMaintenancePopup>)>;

  static std::shared_ptr<CoroutineRunner> Open(const std::string& title, const std::string& message, Callback callback);
  static std::shared_ptr<CoroutineRunner> Open(const MessageData& messageData, Callback callback);

  void Setup(const std::string& title, const std::string& message);
  void OnOkButton();
  void OnTwitterButton();

  std::function<void()> OnOkAction;

 protected:
  void Awake() override;

 private:
  std::string m_defaultTwitterUrl;
};
