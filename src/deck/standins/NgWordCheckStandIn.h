#pragma once

#include "deck/organise/INgWordCheck.h"

// Stands in for the forbidden-word list until its own work builds it: every text passes, and it
// says so once.
class NgWordCheckStandIn : public INgWordCheck {
 public:
  bool IsEnableWord(const std::string& word) const override;

 private:
  mutable bool m_told = false;
};
