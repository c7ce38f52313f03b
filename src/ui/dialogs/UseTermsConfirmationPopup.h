#pragma once

#include <functional>
#include <memory>

#include "ui/dialogs/UseTerms.h"
#include "ui/pages/WindowCreatePage.h"

// Asks the player to agree to the terms: two buttons open the texts, OK agrees and closes.
class UseTermsConfirmationPopup : public WindowCreatePage {
 public:
  void Setup(std::function<void()> agreeUseTerms) { m_agreeUseTerms = std::move(agreeUseTerms); }
  void OnUseTermsButton();
  void OnPrivacyPolicyButton();
  void OnOkButton();

 private:
  std::function<void()> m_agreeUseTerms;
  // One for both buttons, so a second press while a text is loading or open opens nothing more.
  std::shared_ptr<UseTerms> m_useTerms = std::make_shared<UseTerms>();
};
