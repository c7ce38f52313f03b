#pragma once

#include "deck/autofill/IAutoSelectDeckPopup.h"

// Stands in for the auto-fill popup of the unit growth screens until they are built: decides at
// once with no attribute chosen, so every owned unit is a candidate, and says so once.
class AutoSelectDeckPopupStandIn : public IAutoSelectDeckPopup {
 public:
  void Open(Decide onDecide) override;

 private:
  bool m_told = false;
};
