/*
 * Logs the shop section asked for, stores the request and runs its start-close callback before
 * Open returns.
 */
#include "gacha/standins/GachaPurchaseWindowStandIn.h"

#include "engine/core/Debug.h"

void GachaPurchaseWindowStandIn::Open(GachaPurchaseRequest request) {
  engine::Debug::LogWarning("gacha: the shop's purchase window is not built yet; shop section " +
                            std::to_string(static_cast<int>(request.windowType)) + " is not shown");
  // Copied out first, because the request is moved into the list before the callback runs.
  auto onStartClose = request.onStartClose;
  m_requests.push_back(std::move(request));
  if (onStartClose) onStartClose();
}
