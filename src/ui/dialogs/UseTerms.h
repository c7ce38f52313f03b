#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "foundation/messages/eMessage.h"
#include "ui/pages/WindowCreatePage.h"

// Opens the terms-of-use or privacy-policy text, one popup at a time per object.
class UseTerms {
 public:
  static constexpr const char* PrefabPath = "UI/UseTerms/UseTermsPopup.prefab";

  eMessage UseTermsMessage() const { return m_useTermsMessage; }
  eMessage PrivacyPolicyMessage() const { return m_privacyPolicyMessage; }
  bool isOpenWindow() const { return *m_isOpenWindow; }

  // Step-wise: nothing while this object's popup is open; otherwise covers the screen, creates
  // the popup and waits for it to be made.
  engine::Routine ShowUseTermsPopup(eMessage msg);
  engine::Routine ShowUseTeamsPopup() { return ShowUseTermsPopup(m_useTermsMessage); }
  engine::Routine ShowPrivacyPolicyPopup() { return ShowUseTermsPopup(m_privacyPolicyMessage); }

 private:
  eMessage m_useTermsMessage = eMessage::USE_TERMS_IOS;
  eMessage m_privacyPolicyMessage = eMessage::PRIVACY_POLICY_IOS;
  // Shared with the popup's closing step, which may outlive this object.
  std::shared_ptr<bool> m_isOpenWindow = std::make_shared<bool>(false);
};
