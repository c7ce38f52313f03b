#pragma once

#include <cstdint>
#include <string>

#include "ui/pages/WindowCreatePage.h"

namespace engine {
class Text;
}  // namespace engine

// Shows the account the code and password name; OK carries it over to this platform login.
class DataCooperationRequestConfirmationPopup : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/CooperationData/DataCooperationRequestConfirmationPopup";
  static constexpr const char* LoginFormat = "yyyy年M月d日 H時mm分";
  static constexpr int SuccessMessageOrder = 1050;

  engine::Ref<engine::Text> playerIdText;
  engine::Ref<engine::Text> playerNameText;
  engine::Ref<engine::Text> rankText;
  engine::Ref<engine::Text> lastLoginAtText;

  void Setup(const std::string& playerId, const std::string& password, const std::string& playerName, int rank,
             std::int64_t lastLoginAt);
  void OnOk();
  void OnClose() { Close(); }
  // The last login as the confirmation shows it; empty for no date.
  static std::string LastLoginText(std::int64_t unixSeconds);

 private:
  // Held in memory only while the popup lives.
  std::string playerId;
  std::string password;
  bool m_sending = false;
};
