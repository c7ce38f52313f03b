/*
 * Hands a list of won rewards to the popup bound in the service locator; the bound service shows
 * it on the home shell's reward page. With nothing bound, the static entry runs both callbacks
 * itself, created before closed, so a flow that waits on them still finishes.
 */
#include "gacha/GachaRewardPopup.h"

#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/messages/cMessageExpand.h"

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

void GachaRewardPopupService::Open(Rewards rewards, eMessage message, int sortingOrder, std::function<void()> onCreated,
                                   std::function<void()> onClosed) {
  // The close callback is attached before onCreated runs, so it is already in place should
  // onCreated lead to the page closing.
  WindowPageRewardItemViewBase::Open(
      std::move(rewards), cMessageExpand::GetMessage(message), WindowPageRewardItemViewBase::ParentType::Main, sortingOrder,
      [onCreated = std::move(onCreated), onClosed = std::move(onClosed)](engine::Ref<WindowPageRewardItemViewBase> page) {
        if (page != nullptr && onClosed) page->AddFinishCloseFunction(onClosed);
        if (onCreated) onCreated();
      });
}
