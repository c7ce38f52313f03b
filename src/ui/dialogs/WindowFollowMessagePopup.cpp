/*
 * Creates the follow popup asynchronously and fills it in two steps: the general message first,
 * then the friend row and the follow counter. The finished page goes to the callback.
 */
#include "ui/dialogs/WindowFollowMessagePopup.h"

#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/pages/UiNeighbourServices.h"
#include "ui/pages/WindowPageManager.h"

std::shared_ptr<CoroutineRunner> WindowFollowMessagePopup::Open(const std::string& friendPlayerCode, int orderInLayer,
                                                                const MessageData& messageData, int followNum, int followMax,
                                                                FollowCallback callback) {
  // Everything is captured by value, including the message data and the player code, because the
  // lambda can run after Open has returned.
  return WindowPageManager::CreateWindowAsync<WindowFollowMessagePopup>(
      PrefabPath,
      [=](engine::Ref<WindowFollowMessagePopup> popup) {
        popup->Setup(messageData);
        popup->Setup(friendPlayerCode, followNum, followMax);
        popup->SetCanvasOrder(orderInLayer);
        if (callback) callback(popup);
      },
      CanvasCoverManager::Type::None, true, false, false);
}

void WindowFollowMessagePopup::Setup(const std::string& friendPlayerCode, int followNum, int followMax) {
  // The row is filled through a replaceable service, which gets the template's object and the
  // player code.
  if (m_friendListItem != nullptr) UiNeighbourServices::SetupFriendListItem()(m_friendListItem, friendPlayerCode);
  if (m_friendCounterText != nullptr) {
    // followNum is the first argument and followMax the second, so the message text has to use
    // them in that order.
    m_friendCounterText->SetText(
        cMessageExpand::GetMessage(eMessage::FOLLOW_TEXT_COUNTER, {followNum, followMax}).message());
  }
}
