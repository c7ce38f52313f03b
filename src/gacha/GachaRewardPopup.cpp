#include "gacha/GachaRewardPopup.h"

#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"

void GachaRewardPopup::Open(IGachaRewardPopup::Rewards rewards, eMessage message, int sortingOrder,
                            std::function<void()> onCreated, std::function<void()> onClosed) {
  if (auto bound = ServiceLocator::Find<IGachaRewardPopup>()) {
    bound->Open(std::move(rewards), message, sortingOrder, std::move(onCreated), std::move(onClosed));
    return;
  }
  engine::Debug::LogError("gacha: no reward popup is bound; the random extras are not listed");
  // The caller waits for the close; it must not wait forever on a popup that never comes.
  if (onCreated) onCreated();
  if (onClosed) onClosed();
}
