/*
 * Records each request and answers it within the same call: onClosed runs before Open returns
 * true, so callers must be ready for that order.
 */
#include "story/standins/StoryRewardPopupStandIn.h"

#include "engine/core/Debug.h"

bool StoryRewardPopupStandIn::Open(std::vector<Entry> rewards, eMessage message, int sortingOrder,
                                   std::function<void()> onClosed) {
  // The count is read here because the list is moved away on the next line.
  engine::Debug::Log("story: reward popup (stand-in) with " + std::to_string(rewards.size()) + " rewards");
  m_opened.push_back(Shown{std::move(rewards), message, sortingOrder});
  if (onClosed) onClosed();
  return true;
}
