/*
 * Checks the entered pair locally, then with the server, and opens either the failure or the
 * confirmation popup. OnRequest starts ConfirmRoutine, which goes through fixed steps: wait out
 * the retry delay, log in to the platform, initialise the player, send the pair. A refusal
 * lengthens the next delay and leaves this popup open for another try, while a success closes it
 * and passes the account on. m_running blocks a second routine, so each exit after it is set must
 * clear it.
 */
#include "boot/title/cooperation/DataCooperationRequestPopup.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include "boot/PanelPopup.h"

#include "boot/SceneServices.h"
#include "boot/ServerRequestWait.h"
#include "boot/title/LoginCreator.h"
#include "boot/title/cooperation/DataCooperationPasswordRegistrationPopup.h"
#include "boot/title/cooperation/DataCooperationRequestConfirmationPopup.h"
#include "boot/title/cooperation/DataCooperationRequestFailurePopup.h"
#include "boot/title/cooperation/PopupInputField.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "server/access/ServerAccessManager.h"
#include "server/records/client/OtherResponseData.h"
#include "ui/pages/WindowPageManager.h"

namespace {}  // namespace

void DataCooperationRequestPopup::Setup() {
  if (playerIdInput != nullptr) {
    playerIdInput->Setup(eMessage::DATA_COOPERATION_PLAYER_ID_INPUT, eMessage::DATA_COOPERATION_PLAYER_ID_INPUT,
                         std::nullopt);
  }
  if (passwordInput != nullptr) {
    passwordInput->Setup(eMessage::DATA_COOPERATION_PASSWORD_INPUT, eMessage::DATA_COOPERATION_PASSWORD_INPUT,
                         eMessage::DATA_COOPERATION_PASSWORD_INPUT_WARNING);
  }
  if (requestButton != nullptr) requestButton->SetInteractable(false);
}

// Enables the button as soon as both fields hold text. The stricter password rules wait for the
// tap, so a bad entry gets an explanation instead of a dead button.
void DataCooperationRequestPopup::OnInput() {
  const bool both = playerIdInput != nullptr && passwordInput != nullptr && !playerIdInput->Value().empty() &&
                    !passwordInput->Value().empty();
  if (requestButton != nullptr) requestButton->SetInteractable(both);
}

// The player code only has to be non-empty, as the server decides whether it exists. The password
// must meet the rules it was registered under.
bool DataCooperationRequestPopup::VerifyInputValue() const {
  if (playerIdInput == nullptr || passwordInput == nullptr) return false;
  return !playerIdInput->Value().empty() &&
         DataCooperationPasswordRegistrationPopup::IsValidPassword(passwordInput->Value());
}

// Clamped at zero, so a deadline in the past means no wait, as does the initial 0. With
// m_nextTryAt at 104, a call at 101.5 gives 2.5 and a call at 110 gives 0.
float DataCooperationRequestPopup::RetryWait() const {
  return std::max(0.f, m_nextTryAt - engine::Time::realtimeSinceStartup());
}

void DataCooperationRequestPopup::OnRequest() {
  if (m_running) return;
  StartRoutine(ConfirmRoutine());
}

engine::Routine DataCooperationRequestPopup::ConfirmRoutine() {
  // Runs before the flag and the cover are set, so this exit has nothing to undo. It does not
  // count as a refusal and adds no delay.
  if (!VerifyInputValue()) {
    ShowFailurePopup(eMessage::DATA_COOPERATION_INVALID_INPUT);
    co_return;
  }
  m_running = true;
  SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, true);
  // After a refusal the next check waits, so codes and passwords cannot be tried in a burst.
  while (RetryWait() > 0.f) co_yield nullptr;
  {
    // The routine's frame owns the login, which keeps it alive across the yield so its state can
    // be read afterwards.
    std::shared_ptr<ILogin> login = LoginCreator::Create();
    engine::Routine start = login->Start();
    co_yield std::move(start);
    if (login->State() == LoginState::Failure) {
      SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, false);
      m_running = false;
      co_return;
    }
  }
  {
    // Shared with the queued request, which reports its result through it. It is read only after
    // the yield, once the request routine has finished.
    auto outcome = std::make_shared<ServerRequestOutcome>();
    engine::Routine init = QueueServerRequest(
        [](ServerAccessManager& access, ServerAccessManager::OnBase ok, ServerAccessManager::ErrorCallback error) {
          return access.InitializePlayer(std::move(ok), std::move(error));
        },
        outcome, "data link");
    co_yield std::move(init);
    if (!outcome->ok) {
      SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, false);
      m_running = false;
      co_return;
    }
  }
  const std::string playerId = playerIdInput->Value();
  const std::string password = passwordInput->Value();
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  ServerAccessManager::Handle sent;
  // The popup may be gone before this routine resumes: whoever comes first lowers the cover.
  auto coverHeld = std::make_shared<bool>(true);
  // Each copy of this function shares one flag, so the cover is lowered once however many callers
  // there are. Lowering it twice could take away a cover someone else had raised.
  const std::function<void()> releaseCover = [coverHeld] {
    if (!*coverHeld) return;
    *coverHeld = false;
    SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, false);
  };
  if (access != nullptr) {
    engine::Ref<DataCooperationRequestPopup> self(this);
    sent = access->ConfirmDataLinkPassword(
        playerId, password,
        [self, playerId, password, releaseCover](std::shared_ptr<ServerData::ConfirmDataLinkPasswordResponseData> answer) {
          if (self == nullptr || answer == nullptr) return;
          if (!answer->success) {
            ++self->m_refusals;
            // Doubles from 1 second up to the cap: the first five refusals give 1, 2, 4, 8 and 16,
            // and the sixth would give 32 but is held at 30. The count was raised just above,
            // hence the minus one.
            const float wait = std::min(LongestRetryWaitSeconds,
                                        FirstRetryWaitSeconds * std::pow(2.f, static_cast<float>(self->m_refusals - 1)));
            self->m_nextTryAt = engine::Time::realtimeSinceStartup() + wait;
            // The cover is not lowered in this branch; the routine does that when it sees the
            // request completed.
            self->ShowFailurePopup(answer->rejectedReason.value_or(eMessage::NETWORK_ERROR_UNKNOWN));
            return;
          }
          // Released before Close because closing may end the routine before it reaches its own
          // release.
          releaseCover();
          self->Close();
          self->ShowConfirmationPopup(playerId, password, answer->nickname.value_or(""), answer->rank, answer->loginAt);
        },
        nullptr);
  }
  while (sent.has_value() && !sent->IsCompleted()) co_yield nullptr;
  // Reached after a refusal, and also when no request was sent, since the loop above is then
  // skipped. After a success the flag makes this call do nothing.
  releaseCover();
  m_running = false;
}

void DataCooperationRequestPopup::ShowConfirmationPopup(const std::string& playerId, const std::string& password,
                                                        const std::string& playerName, int rank, std::int64_t lastLoginAt) {
  // The strings are captured by value because the popup may load after this call has returned.
  OpenPanelPopup<DataCooperationRequestConfirmationPopup>(
      DataCooperationRequestConfirmationPopup::PrefabPath,
      [playerId, password, playerName, rank, lastLoginAt](DataCooperationRequestConfirmationPopup& popup) {
        popup.Setup(playerId, password, playerName, rank, lastLoginAt);
      });
}

void DataCooperationRequestPopup::ShowFailurePopup(eMessage rejectedReason) {
  OpenPanelPopup<DataCooperationRequestFailurePopup>(
      DataCooperationRequestFailurePopup::PrefabPath,
      [rejectedReason](DataCooperationRequestFailurePopup& popup) { popup.Setup(rejectedReason); });
}
