#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "account/possessions/cWalletManager.h"
#include "foundation/messages/eMessage.h"
#include "ui/icons/wallet/WalletIcons.h"

// The reward popup the play flow opens after a first read (over the Main parent, window type None).
class IStoryRewardPopup {
 public:
  static constexpr const char* kServiceName = "story reward popup";
  using Entry = std::pair<WalletIcons::IconDataPtr, int64_t>;
  virtual ~IStoryRewardPopup() = default;
  // onClosed runs when the popup closes; false when no popup page was made.
  virtual bool Open(std::vector<Entry> rewards, eMessage message, int sortingOrder, std::function<void()> onClosed) = 0;
};

// The home shell's reward popup.
class StoryRewardPopup : public IStoryRewardPopup {
 public:
  bool Open(std::vector<Entry> rewards, eMessage message, int sortingOrder, std::function<void()> onClosed) override;
};
