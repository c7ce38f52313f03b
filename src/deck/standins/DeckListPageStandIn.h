#pragma once

#include "deck/state/IDeckListPage.h"

// Stands in for the deck list page of the Deck state until its own work builds it: says once
// that the page is not built and opens nothing.
class DeckListPageStandIn : public IDeckListPage {
 public:
  void Create(std::shared_ptr<IBattleTeamInfo> copyDeckTeamInfo,
              std::function<void(engine::Ref<WindowPage>)> created) override;

 private:
  bool m_told = false;
};
