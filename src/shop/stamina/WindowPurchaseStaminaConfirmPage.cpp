/*
 * Asks whether to recover stamina and, on OK, opens the recovery list in its own place. Open
 * creates the page, and its creation callback runs Setup before the page is shown; Setup keeps the
 * order that OnOkButton later hands to the list.
 */
#include "shop/stamina/WindowPurchaseStaminaConfirmPage.h"

#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "shop/stamina/WindowPurchaseStaminaPage.h"
#include "ui/pages/WindowPageManager.h"

std::shared_ptr<CoroutineRunner> WindowPurchaseStaminaConfirmPage::Open(Callback callback, int orderInLayer,
                                                                        int purchaseOrder, std::function<void()> onClosed,
                                                                        WindowPageController::ParentType parent) {
  auto runner = WindowPageManager::CreateWindowAsync<WindowPurchaseStaminaConfirmPage>(
      PrefabPath,
      [callback, orderInLayer, purchaseOrder, onClosed, parent](engine::Ref<WindowPurchaseStaminaConfirmPage> page) {
        // A caller waiting on onClosed still hears back when creation yields no page.
        if (page == nullptr) {
          if (onClosed) onClosed();
          return;
        }
        page->Setup(callback, orderInLayer, purchaseOrder);
        if (onClosed) page->AddFinishCloseFunction(onClosed);
        if (auto pages = WindowPageManager::Instance()) {
          // The cast carries only the number over, so both ParentType enums have to number their
          // parents alike.
          pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::Adjunct::PanelBack,
                          static_cast<WindowPageManager::ParentType>(parent));
        }
      },
      CanvasCoverManager::Type::None, true, false, true);
  if (runner == nullptr && onClosed) onClosed();
  return runner;
}

// orderInLayer places this page's own canvas, while purchaseOrder is only stored for the list that
// may follow.
void WindowPurchaseStaminaConfirmPage::Setup(const Callback&, int orderInLayer, int purchaseOrder) {
  if (canvas != nullptr) canvas->SetSortingOrder(orderInLayer);
  m_purchaseOrder = purchaseOrder;
  const MessageData message = cMessageExpand::GetMessage(eMessage::PURCHASE_STAMINA);
  if (m_TitleText != nullptr) m_TitleText->SetText(message.title());
  if (m_DescriptionText != nullptr) m_DescriptionText->SetText(message.message());
}

void WindowPurchaseStaminaConfirmPage::OnOkButton() {
  const int order = m_purchaseOrder;
  // The list is requested first, then this page closes.
  WindowPurchaseStaminaPage::Open(order);
  Close();
}
