/*
 * Logs the number of rewards, stores the request and runs both callbacks before Open returns,
 * created before closed.
 */
#include "gacha/standins/GachaRewardPopupStandIn.h"

#include "engine/core/Debug.h"

void GachaRewardPopupStandIn::Open(Rewards rewards, eMessage message, int sortingOrder, std::function<void()> onCreated,
                                   std::function<void()> onClosed) {
  engine::Debug::LogWarning("gacha: the reward list popup is not built yet; " + std::to_string(rewards.size()) +
                            " random extras are not listed");
  // Moved after the warning, which still needs the size of rewards.
  m_requests.push_back({std::move(rewards), message, sortingOrder});
  if (onCreated) onCreated();
  if (onClosed) onClosed();
}
