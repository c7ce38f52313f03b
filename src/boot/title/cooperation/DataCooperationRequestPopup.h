#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/tasks/Routine.h"
#include "foundation/messages/eMessage.h"
#include "ui/pages/WindowCreatePage.h"

class PopupInputField;
namespace engine {
class Button;
}  // namespace engine

// The title page's data link: the player code and transfer password of the account to carry
// over; after a platform login the server checks the pair and the confirmation shows the account.
class DataCooperationRequestPopup : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/CooperationData/DataCooperationRequestPopup";
  // After a refusal the next check waits this long, doubling with each further refusal.
  static constexpr float FirstRetryWaitSeconds = 1.f;
  static constexpr float LongestRetryWaitSeconds = 30.f;

  engine::Ref<PopupInputField> playerIdInput;
  engine::Ref<PopupInputField> passwordInput;
  engine::Ref<engine::Button> requestButton;

  void Setup();
  void OnInput();
  bool VerifyInputValue() const;
  void OnRequest();
  void OnClose() { Close(); }
  void ShowConfirmationPopup(const std::string& playerId, const std::string& password, const std::string& playerName,
                             int rank, std::int64_t lastLoginAt);
  void ShowFailurePopup(eMessage rejectedReason);

  int Refusals() const { return m_refusals; }
  // Seconds of real time before another check may be sent.
  float RetryWait() const;

 private:
  engine::Routine ConfirmRoutine();
  bool m_running = false;
  int m_refusals = 0;
  float m_nextTryAt = 0.f;
};
