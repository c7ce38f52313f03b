#pragma once

#include "account/possessions/IPossessionCounts.h"

// The possession counts read from the icon key the wallet manager's id makes.
class WalletIconCounts : public IPossessionCounts {
 public:
  std::optional<Counts> CountsOf(std::string_view rid) const override;
};
