#pragma once

#include <string>

#include "masterdata/messages/MessageData.h"
#include "ui/pages/WindowCreatePage.h"

// A page of long text: the title at "Title/Text", the message at "MessageView/Mask/Text".
class WindowLongTextViewPage : public WindowCreatePage {
 public:
  void Setup(const MessageData& messageData) { Setup(messageData.title(), messageData.message()); }
  void Setup(const std::string& title, const std::string& message);
};
