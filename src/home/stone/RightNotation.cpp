/*
 * Opens the rights notation popup behind a loading cover, as a routine that waits for the window
 * to be created.
 */
#include "home/stone/RightNotation.h"

#include <memory>

#include "boot/CanvasManager.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/pages/WindowPageManager.h"

engine::Routine RightNotation::ShowRightNotationPopup() const {
  // Read now: this object may be gone before the popup is made.
  const eMessage message = m_message;
  // Owned by the routine, so the cover also goes when the routine is destroyed before reaching
  // Dispose.
  auto cover = std::make_unique<CanvasCoverWhileLoadingDialog>();
  auto runner = WindowPageManager::CreateWindowAsync<RightNotationPopup>(
      RightNotationPopup::PrefabPath,
      [message](engine::Ref<RightNotationPopup> popup) {
        if (popup == nullptr) return;
        popup->Setup(message);
        if (auto pages = WindowPageManager::Instance())
          pages->OpenPage(engine::Ref<WindowPage>(popup), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::Main);
      },
      CanvasCoverManager::Type::None, true, true);
  // With no runner there is nothing to wait for, and the cover is lowered straight away.
  if (runner != nullptr) co_yield runner->WaitForComplete();
  cover->Dispose();
}
