/*
 * Shows the account found for a code and password and, on OK, asks the server to carry it over.
 * Setup keeps the code and password because OnOk sends them again without new input from the
 * player. OnOk holds the cover from the request until the success message is ready, and closes
 * this popup as soon as the answer arrives.
 */
#include "boot/title/cooperation/DataCooperationRequestConfirmationPopup.h"

#include <exception>

#include "account/analytics/TrackingService.h"
#include "boot/SceneServices.h"
#include "engine/core/Debug.h"
#include "engine/ui/Text.h"
#include "foundation/clock/ClientTime.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/pages/WindowPageManager.h"

namespace {

void SetCooperationLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label == nullptr) return;
  // The name is another player's entry: shown as text, never as markup.
  label->SetRichText(false);
  label->SetText(text);
}

}  // namespace

// Gives an empty string both when the time converts to no date and when formatting throws, so the
// label stays blank and Setup carries on. Only the throw is logged.
std::string DataCooperationRequestConfirmationPopup::LastLoginText(std::int64_t unixSeconds) {
  const std::optional<engine::DateTime> at = ClientTime::FromUnixTimeSeconds(unixSeconds, true);
  if (!at) return "";
  try {
    return at->ToString(LoginFormat);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("data link: the last login cannot be shown: ") + e.what());
    return "";
  }
}

void DataCooperationRequestConfirmationPopup::Setup(const std::string& code, const std::string& pass,
                                                    const std::string& playerName, int rank, std::int64_t lastLoginAt) {
  playerId = code;
  password = pass;
  SetCooperationLabel(playerIdText, code);
  SetCooperationLabel(playerNameText, playerName);
  SetCooperationLabel(rankText, std::to_string(rank));
  SetCooperationLabel(lastLoginAtText, LastLoginText(lastLoginAt));
}

void DataCooperationRequestConfirmationPopup::OnOk() {
  // A second tap finds the flag set and sends nothing. The flag is cleared only when the request
  // could not start, so the player can tap again.
  if (m_sending) return;
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) return;
  m_sending = true;
  SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, true);
  engine::Ref<DataCooperationRequestConfirmationPopup> self(this);
  ServerAccessManager::Handle sent = access->ExecDataLinkPassword(
      playerId, password,
      [self](std::shared_ptr<ServerData::ExecDataLinkPasswordResponseData>) {
        if (self != nullptr) {
          self->password.clear();
          self->Close();
        }
        TrackingService::SendDataAlignmentEvent();
        // Tells a window that was delivered during the call from one that never comes: with no
        // handle and no callback, nothing else would lower the cover.
        auto shown = std::make_shared<bool>(false);
        WindowMessagePopupManager::Handle opening = WindowMessagePopupManager::BaseOkWindow(
            SuccessMessageOrder, cMessageExpand::GetMessage(eMessage::DATA_COOPERATION_SUCCESS),
            cMessageExpand::GetMessage(eMessage::COMMON_CLOSE).message(), nullptr,
            [shown](engine::Ref<WindowMessagePopup> popup) {
              *shown = true;
              if (popup != nullptr)
                popup->OpenPage(WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
              SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, false);
            });
        if (opening == nullptr && !*shown) SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, false);
      },
      nullptr);
  if (!sent.has_value()) {
    m_sending = false;
    SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, false);
  }
}
