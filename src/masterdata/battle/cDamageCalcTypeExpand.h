#pragma once

#include <string>

#include "masterdata/battle/eDamageCalcType.h"

// Questions about hit types.
class cDamageCalcTypeExpand {
 public:
  static std::string GetHitTypeText(eDamageCalcType hitType);
  // None covers every type; PhysicalOrMagic covers Physical and Magic; else the two must match.
  static bool Check(eDamageCalcType hitType, eDamageCalcType checkHitType);
  static bool IsAttack(eDamageCalcType hitType) { return hitType != eDamageCalcType::Heal; }
  static bool IsHealing(eDamageCalcType hitType) { return hitType == eDamageCalcType::Heal; }
};
