/*
 * Looks up the bound purchase dialogs; callers must handle the null returned after the error is
 * logged.
 */
#include "shop/data/PurchaseDetailWindows.h"

#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"

std::shared_ptr<IPurchaseDetailWindows> PurchaseDetailWindows::Find() {
  if (auto bound = ServiceLocator::Find<IPurchaseDetailWindows>()) return bound;
  engine::Debug::LogError("shop: no purchase dialogs are bound; nothing opens");
  return nullptr;
}
