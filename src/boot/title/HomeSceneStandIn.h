#pragma once

#include <functional>
#include <string>

#include "boot/BaseScene.h"

// Stands in for the home scene until it is built: announces its arrival with a summary of the
// loaded account.
class HomeSceneStandIn : public BaseScene {
 public:
  pav::resource::preload::PreloadType PreloadType() const override {
    return pav::resource::preload::PreloadType::Home;
  }
  static void SetArrivalListener(std::function<void(const std::string& summary)> listener);
  // "units 3, decks 2, wallets free_coin=1500 ..." of the account the title loaded.
  static std::string AccountSummary();
  static bool Arrived();
  // The state command the home scene opens with when it next starts; none opens the default state.
  static WindowStateManager::Cmd& BackHomeData();

 protected:
  engine::Routine ActStart() override;
};
