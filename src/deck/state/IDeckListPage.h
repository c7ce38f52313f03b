#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.h"

class IBattleTeamInfo;
class WindowPage;

// Makes the Deck state's main page, the deck list page that hosts the deck organisation screen,
// for a team to copy (none for a plain visit). The page is dropped when the menu state changes
// while it loads; created gets it once it is set up.
class IDeckListPage {
 public:
  static constexpr const char* kServiceName = "deck list page";
  virtual ~IDeckListPage() = default;
  virtual void Create(std::shared_ptr<IBattleTeamInfo> copyDeckTeamInfo,
                      std::function<void(engine::Ref<WindowPage>)> created) = 0;
};
