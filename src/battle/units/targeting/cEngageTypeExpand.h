#pragma once

#include <array>

#include "masterdata/battle/eEngageType.h"

// Which receive types an attack of a target type may reach.
class cEngageTypeExpand {
 public:
  static constexpr int Size = static_cast<int>(eEngageType::Block) + 1;
  using Sheet = std::array<std::array<bool, Size>, Size>;

  static const Sheet& TargetTypeSheet();
  static bool IsAttackable(eEngageType attacker, eEngageType blocker);
};
