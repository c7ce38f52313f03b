/*
 * Creates the item-use popup asynchronously and fills it from the message, the item and the two
 * counts, then sets its canvas order and hands it to the callback. It only displays the counts;
 * using the item is left to the caller.
 */
#include "ui/dialogs/WindowItemUsePopup.h"

#include "engine/core/Debug.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/pages/WindowPageManager.h"

std::shared_ptr<CoroutineRunner> WindowItemUsePopup::Open(std::shared_ptr<const IconKey> iconData, int possNum, int useNum,
                                                          int orderInLayer, const MessageData& messageData,
                                                          ItemCallback callback) {
  // The captured shared pointer keeps the item key alive until the popup has been created.
  return WindowPageManager::CreateWindowAsync<WindowItemUsePopup>(
      PrefabPath,
      [=](engine::Ref<WindowItemUsePopup> popup) {
        popup->Setup(messageData);
        // Without an item the error is logged, but the popup still gets its message and order and
        // still reaches the callback.
        if (iconData != nullptr) {
          popup->Setup(*iconData, possNum, useNum);
        } else {
          engine::Debug::LogError("item use popup opened without an item");
        }
        popup->SetCanvasOrder(orderInLayer);
        if (callback) callback(popup);
      },
      CanvasCoverManager::Type::None, true, false, false);
}

void WindowItemUsePopup::Setup(const IconKey& iconData, int possNum, int useNum) {
  const std::string name = iconData.GetIconName();
  if (m_useCheckText != nullptr) {
    m_useCheckText->SetText(cMessageExpand::GetMessage(eMessage::COMMON_ITEM_USE_CHECK, {name}).message());
  }
  if (m_icon != nullptr) UiNeighbourServices::SetupIconView()(m_icon, iconData);
  // Counts come from the caller as ints; the difference is taken wide so it never overflows.
  const std::int64_t after = static_cast<std::int64_t>(possNum) - useNum;
  // Holding 5 and using 2 shows "5" and "3". The result is not clamped, so using more than is held
  // shows a negative count.
  if (m_beforePossNumText != nullptr) m_beforePossNumText->SetText(std::to_string(possNum));
  if (m_afterPossNumText != nullptr) m_afterPossNumText->SetText(std::to_string(after));
}
