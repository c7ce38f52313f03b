/*
 * Forwards each purchase request to the window bound in the service locator, moving the request
 * and its callback along.
 */
#include "gacha/GachaPurchaseWindow.h"

#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"

void GachaPurchaseWindow::Open(GachaPurchaseRequest request) {
  if (auto bound = ServiceLocator::Find<IGachaPurchaseWindow>()) {
    bound->Open(std::move(request));
    return;
  }
  engine::Debug::LogError("gacha: no shop purchase window is bound; nothing opens");
}
