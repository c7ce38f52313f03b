#pragma once

#include <string>
#include <vector>

#include "story/data/IStoryRewardPopup.h"

// Stands in for the reward popup of the home shell until it is built: it opens no page, keeps
// what it was asked to show, and closes at once so that the story flow goes on.
class StoryRewardPopupStandIn : public IStoryRewardPopup {
 public:
  bool Open(std::vector<Entry> rewards, eMessage message, int sortingOrder, std::function<void()> onClosed) override;
  struct Shown {
    std::vector<Entry> rewards;
    eMessage message;
    int sortingOrder = 0;
  };
  const std::vector<Shown>& Opened() const { return m_opened; }

 private:
  std::vector<Shown> m_opened;
};
