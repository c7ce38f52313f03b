#include "home/ngword/ForbiddenWordNotice.h"

#include "masterdata/messages/cMessageExpand.h"
#include "ui/dialogs/WindowMessagePopupManager.h"

std::shared_ptr<CoroutineRunner> ForbiddenWordNotice::Show(int sharePopupSortingOrder) {
  // Without a callback the popup opens itself with the panel back on the main layer.
  return WindowMessagePopupManager::BaseOkWindow(
      sharePopupSortingOrder + OrderAboveSharePopup, cMessageExpand::GetMessage(eMessage::WORNIG_NG_WORD),
      cMessageExpand::GetMessage(eMessage::COMMON_CLOSE).message(), nullptr, nullptr);
}
