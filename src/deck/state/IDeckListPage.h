#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.h"

struct cUnitStateData;
class WindowPage;

// Makes the Deck state's main page, the deck list page that hosts the deck organisation screen,
// with the state's data (its team to copy is none for a plain visit). The page is dropped when the
// menu state changes while it loads; created gets it once it is set up.
class IDeckListPage {
 public:
  static constexpr const char* kServiceName = "deck list page";
  virtual ~IDeckListPage() = default;
  virtual void Create(std::shared_ptr<cUnitStateData> unitStateData,
                      std::function<void(engine::Ref<WindowPage>)> created) = 0;
};
