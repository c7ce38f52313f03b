#pragma once

#include "deck/state/IDeckListPage.h"

// Makes the Deck state's deck list page from its template and sets it up with the team to copy.
class DeckListPage : public IDeckListPage {
 public:
  void Create(std::shared_ptr<cUnitStateData> unitStateData, std::function<void(engine::Ref<WindowPage>)> created) override;
};
