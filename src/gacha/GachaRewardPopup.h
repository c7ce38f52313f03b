#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/messages/eMessage.h"
#include "ui/icons/data/cIconKeysData.h"

// The reward list popup the result screen shows its random extras in (the home shell's reward
// popup): rewards as (icon, count), a message, on the main layer at a sorting order; onCreated
// when it is up, onClosed when it has finished closing.
class IGachaRewardPopup {
 public:
  static constexpr const char* kServiceName = "reward list popup of the gacha results";
  using Rewards = std::vector<std::pair<std::shared_ptr<cIconKeysData>, int64_t>>;
  virtual ~IGachaRewardPopup() = default;
  virtual void Open(Rewards rewards, eMessage message, int sortingOrder, std::function<void()> onCreated,
                    std::function<void()> onClosed) = 0;
};

// The home shell's reward popup, on the main layer.
class GachaRewardPopupService : public IGachaRewardPopup {
 public:
  void Open(Rewards rewards, eMessage message, int sortingOrder, std::function<void()> onCreated,
            std::function<void()> onClosed) override;
};

class GachaRewardPopup {
 public:
  // Through the bound popup; with none bound it logs and reports the popup created and closed.
  static void Open(IGachaRewardPopup::Rewards rewards, eMessage message, int sortingOrder, std::function<void()> onCreated,
                   std::function<void()> onClosed);
};
