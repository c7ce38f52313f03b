#pragma once

#include "ui/pages/WindowCreatePage.h"

// The option page as the title opens it. The page's own settings (volumes and the rest) belong
// to the menus, which are not in this client yet: this page only knows whether it serves the
// title's voice and closes on its close button.
class OtherOptionPage : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Menu/Menu_Option";

  void Setup(bool isTitleVoice) { m_isTitleVoice = isTitleVoice; }
  bool IsTitleVoice() const { return m_isTitleVoice; }
  void OnCloseButton() { Close(); }

 private:
  bool m_isTitleVoice = false;
};
