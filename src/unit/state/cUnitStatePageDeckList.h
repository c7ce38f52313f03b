/*
 * Declares a unit state page whose content is m_deckView, filled from the template; DoSetup starts
 * that view instead of asking for the base's icon grid.
 */
#pragma once

#include "deck/organise/HomeDeckViewController.h"
#include "unit/state/cUnitStatePageBase.h"

// The Deck state's frame around the team organisation screen.
class cUnitStatePageDeckList : public engine::Cloneable<cUnitStatePageDeckList, cUnitStatePageBase> {
 public:
  engine::Ref<HomeDeckViewController> m_deckView;

  int GetPageBaseHierarchy() const override { return PageBaseHierarchy; }
  std::optional<HomeSummonIconController::AddInfo> DoSetup(const std::shared_ptr<cUnitStateData>& data) override;
};
