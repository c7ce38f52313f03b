#pragma once

#include "engine/ui/Text.h"
#include "foundation/messages/eMessage.h"
#include "ui/pages/WindowCreatePage.h"

// The popup that shows one terms text: its title and its formatted message.
class UseTermsPopup : public WindowCreatePage {
 public:
  void Setup(eMessage message);

  // Set on the screen template.
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> messageText;
};
