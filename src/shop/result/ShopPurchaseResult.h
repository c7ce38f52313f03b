#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/tasks/Routine.h"
#include "masterdata/shop/cShopDataTable.h"
#include "ui/pages/WindowPageController.h"

class cIconKeysData;

// What a purchase brought, shown dialog after dialog: the newly acquired units, then the
// awakening-point note, the skin question or the reward list, then the rank-up page when the
// player's rank rose. Each step waits until its dialog has finished.
class ShopPurchaseResult {
 public:
  struct Orders {
    int acquisition = 0;  // the unit acquisition page
    int skin = 0;         // the skin message or question
    int dialogs = 0;      // the reward list and the rank-up page
    // Ask to wear the skin only when a unit of its card is held; otherwise say it was received.
    bool skinQuestionOnlyWhenHeld = true;
  };

  using RewardIcons = std::vector<std::pair<std::shared_ptr<cIconKeysData>, std::int64_t>>;
  // The rewarded units that are not support units, each with whether one of its character is held.
  static std::vector<std::pair<std::shared_ptr<cIconKeysData>, bool>> AcquiredUnits(const RewardIcons& rewards);

  static engine::Routine Show(cShopData shopData, int purchaseValue, WindowPageController::ParentType parentType,
                              Orders orders);
};
