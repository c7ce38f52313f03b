#pragma once

#include <functional>
#include <memory>

#include "foundation/routines/CoroutineRunner.h"
#include "ui/pages/WindowCreatePage.h"

namespace pav::ui::title {

// Asks for consent to the terms of use and the privacy policy; either can be read first in the
// long-text page. Closes itself after either choice.
class cWindowCheckConsent : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Title/Title_CheckConsent.prefab";
  std::optional<DialogMonitor::Dialog> DescribeDialog() const override { return DialogMonitor::Describe(*gameObject()); }
  static constexpr const char* LongTextViewPath = "UI/Common/Common_LongTextView";
  static constexpr const char* TermsTitle = "利用規約";
  static constexpr const char* PrivacyTitle = "プライバシーポリシー";
  static constexpr const char* BodyText = "本文";

  void Setup(std::function<void()> onConsent, std::function<void()> onCancel);
  // Each answers the load of the long-text page (none when it could not start).
  std::shared_ptr<CoroutineRunner> OnTerms();
  std::shared_ptr<CoroutineRunner> OnPrivacy();
  void OnConsent();
  void OnCancel();

 private:
  static std::shared_ptr<CoroutineRunner> OpenLongText(const char* title);

  std::function<void()> m_onConsent;
  std::function<void()> m_onCancel;
};

}  // namespace pav::ui::title
