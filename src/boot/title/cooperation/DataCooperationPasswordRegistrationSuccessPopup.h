#pragma once

#include <string>

#include "ui/pages/WindowCreatePage.h"

namespace engine {
class Text;
}  // namespace engine

// Shows the player's code and the transfer password just registered.
class DataCooperationPasswordRegistrationSuccessPopup : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/CooperationData/DataCooperationPasswordRegistrationSuccessPopup";

  engine::Ref<engine::Text> playerIdText;
  engine::Ref<engine::Text> passwordText;

  void Setup(const std::string& playerId, const std::string& password);
  void OnClose() { Close(); }
};
