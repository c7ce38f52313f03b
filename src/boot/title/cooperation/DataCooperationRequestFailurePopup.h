#pragma once

#include "foundation/messages/eMessage.h"
#include "ui/pages/WindowCreatePage.h"

namespace engine {
class Text;
}  // namespace engine

// Tells why the data link was refused.
class DataCooperationRequestFailurePopup : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/CooperationData/DataCooperationRequestFailurePopup";

  engine::Ref<engine::Text> messageText;

  void Setup(eMessage msg);
  void OnClose() { Close(); }
};
