/*
 * Takes a new password in two fields, checks it locally and sends it to the server. Setup prepares
 * the fields and switches OK off, OnInputPassword switches it on once both fields hold text, and
 * OnOk runs the full check through VerifyPassword before it raises the cover. The cover then stays
 * up until the success popup is filled in, or comes down when the request or that popup cannot
 * start. CheckPassword touches no popup state, so the request popup can apply the same rules
 * through IsValidPassword.
 */
#include "boot/title/cooperation/DataCooperationPasswordRegistrationPopup.h"

#include <algorithm>
#include "boot/PanelPopup.h"

#include "account/mirror/UserData.h"
#include "account/states/UserMetaData.h"
#include "boot/SceneServices.h"
#include "boot/title/cooperation/DataCooperationPasswordRegistrationSuccessPopup.h"
#include "boot/title/cooperation/PopupInputField.h"
#include "engine/text/Utf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/access/ServerAccessManager.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// Explicit ranges, unlike std::isalnum, do not depend on the locale and give a plain false for a
// negative char.
bool IsPasswordCharacter(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::shared_ptr<CoroutineRunner> DataCooperationPasswordRegistrationPopup::Open() {
  return OpenPanelPopup<DataCooperationPasswordRegistrationPopup>(
      PrefabPath, [](DataCooperationPasswordRegistrationPopup& popup) { popup.Setup(); },
      WindowPageManager::Adjunct::PanelBack, CanvasCoverManager::Type::LoadingText, true);
}

std::optional<eMessage> DataCooperationPasswordRegistrationPopup::CheckPassword(const std::string& password,
                                                                                const std::string& retype) {
  if (password != retype) return eMessage::DATA_COOPERATION_PASSWORD_MISMATCH;
  // Counts code points, not bytes. Four full-width letters and four digits are 8 code points but
  // 16 bytes in UTF-8, so they pass both length rules and the character rule below reports them.
  const std::size_t length = engine::text::CodePointLength(password);
  if (length < static_cast<std::size_t>(MinLength)) return eMessage::DATA_COOPERATION_PASSWORD_TOO_SHORT;
  if (length > static_cast<std::size_t>(MaxLength)) return eMessage::DATA_COOPERATION_PASSWORD_TOO_LONG;
  // Works byte by byte: in UTF-8 a non-ASCII character has no byte in the ASCII range, so no part
  // of it can match. all_of would accept an empty string, but the minimum length has already
  // turned it away.
  if (!std::all_of(password.begin(), password.end(), IsPasswordCharacter)) {
    return eMessage::DATA_COOPERATION_PASSWORD_INVALID_CHARACTER;
  }
  return std::nullopt;
}

// Passing the password as its own retype satisfies the mismatch rule, which leaves length and
// characters to decide.
bool DataCooperationPasswordRegistrationPopup::IsValidPassword(const std::string& password) {
  return !CheckPassword(password, password).has_value();
}

void DataCooperationPasswordRegistrationPopup::Setup() {
  if (passwordInput != nullptr) {
    passwordInput->Setup(eMessage::DATA_COOPERATION_PASSWORD_INPUT, eMessage::DATA_COOPERATION_PASSWORD_INPUT,
                         eMessage::DATA_COOPERATION_PASSWORD_INPUT_WARNING);
  }
  if (retypePasswordInput != nullptr) {
    retypePasswordInput->Setup(eMessage::DATA_COOPERATION_RETYPE_PASSWORD_INPUT,
                               eMessage::DATA_COOPERATION_RETYPE_PASSWORD_INPUT,
                               eMessage::DATA_COOPERATION_PASSWORD_INPUT_WARNING);
  }
  if (errorMessage != nullptr) errorMessage->SetText("");
  // Set after the fields, because their Setup raises onValueChanged, which must not decide the
  // starting state.
  if (okButton != nullptr) okButton->SetInteractable(false);
}

// Looks only for empty entries. A short password still enables OK, so that VerifyPassword can name
// the broken rule.
void DataCooperationPasswordRegistrationPopup::OnInputPassword() {
  const bool both = passwordInput != nullptr && retypePasswordInput != nullptr && !passwordInput->Value().empty() &&
                    !retypePasswordInput->Value().empty();
  if (okButton != nullptr) okButton->SetInteractable(both);
}

// A missing field reads as an empty string, which fails as too short or as a mismatch, so true
// also means both fields exist. A pass clears the error left by an earlier attempt.
bool DataCooperationPasswordRegistrationPopup::VerifyPassword() {
  const std::string password = passwordInput != nullptr ? passwordInput->Value() : std::string();
  const std::string retype = retypePasswordInput != nullptr ? retypePasswordInput->Value() : std::string();
  const std::optional<eMessage> failed = CheckPassword(password, retype);
  if (errorMessage != nullptr) errorMessage->SetText(failed ? cMessageExpand::GetMessage(*failed).message() : "");
  return !failed.has_value();
}

void DataCooperationPasswordRegistrationPopup::OnOk() {
  if (!VerifyPassword()) return;
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) return;
  SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, true);
  // Needs no null check, since VerifyPassword cannot pass without this field. The callback keeps
  // its own copy for the success popup, which opens after this one has closed.
  const std::string password = passwordInput->Value();
  engine::Ref<DataCooperationPasswordRegistrationPopup> self(this);
  ServerAccessManager::Handle sent = access->IssueDataLinkPassword(
      password,
      [self, password](std::shared_ptr<ServerData::IssueDataLinkPasswordResponseData>) {
        if (self != nullptr) self->Close();
        const std::shared_ptr<UserMetaData>& meta = UserData::Instance()->MetaData;
        const std::string code = meta != nullptr ? meta->Code.value_or("") : std::string();
        // Shared on the heap because the setup callback below may run inside OpenPanelPopup or
        // after this lambda has returned.
        auto shown = std::make_shared<bool>(false);
        std::shared_ptr<CoroutineRunner> loading = OpenPanelPopup<DataCooperationPasswordRegistrationSuccessPopup>(
            DataCooperationPasswordRegistrationSuccessPopup::PrefabPath,
            [code, password, shown](DataCooperationPasswordRegistrationSuccessPopup& popup) {
              *shown = true;
              popup.Setup(code, password);
              SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, false);
            });
        // A template taken from the stock answers at once; one that cannot come drops the cover.
        if (loading == nullptr && !*shown) SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, false);
      },
      nullptr);
  // A refused request never answers: the cover must not stay.
  if (!sent.has_value()) SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, false);
}
