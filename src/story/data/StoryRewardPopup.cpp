/*
 * Opens the reward page over the Main parent with the text found for the message, and reports
 * whether a page was made.
 */
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "story/data/IStoryRewardPopup.h"

bool StoryRewardPopup::Open(std::vector<Entry> rewards, eMessage message, int sortingOrder, std::function<void()> onClosed) {
  auto created = WindowPageRewardItemViewBase::Open(
      std::move(rewards), cMessageExpand::GetMessage(message), WindowPageRewardItemViewBase::ParentType::Main, sortingOrder,
      [onClosed = std::move(onClosed)](engine::Ref<WindowPageRewardItemViewBase> page) {
        // The close action is attached only when there is both a page and a callback to run.
        if (page != nullptr && onClosed) page->AddFinishCloseFunction(onClosed);
      });
  return created != nullptr;
}
