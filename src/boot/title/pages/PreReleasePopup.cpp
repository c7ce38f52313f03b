/*
 * Fills the pre-release notice from the message table and answers its two buttons, which use the
 * address and close action that Setup stored.
 */
#include "boot/title/pages/PreReleasePopup.h"

#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "boot/sdk/NativeApi.h"
#include "engine/core/Debug.h"
#include "masterdata/messages/cMessageExpand.h"

void PreReleasePopup::Setup(eMessage msg, std::string url, std::function<void()> closeAction) {
  const MessageData message = cMessageExpand::GetMessage(msg);
  if (titleText != nullptr) titleText->SetText(message.title());
  if (messageText != nullptr) messageText->SetText(message.message());
  twitterUrl = std::move(url);
  onClose = std::move(closeAction);
}

void PreReleasePopup::OnTitleButton() {
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  // Without a changer only the move is skipped; the page still closes and the close action still
  // runs.
  if (changer == nullptr) {
    engine::Debug::LogError("pre-release notice: no scene changer; the title is not reopened");
  } else {
    engine::Ref<BaseScene> now = changer->GetNowScene();
    // No current scene counts as not being on the title, so the move is made.
    if (now == nullptr || now->GetSceneType() != SceneType::Title) changer->MoveScene(SceneType::Title, std::nullopt);
  }
  Close();
  if (onClose) onClose();
}

bool PreReleasePopup::OnTwitterButton() {
  // An empty address is refused here and never reaches the platform call.
  if (twitterUrl.empty()) {
    engine::Debug::LogWarning("pre-release notice: no social-network page is set");
    return false;
  }
  return NativeApi::OpenUrl(twitterUrl);
}
