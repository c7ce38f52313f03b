#pragma once

// STAND-IN for the hit-resolution helpers over hit types that life take-over needs. The
// hit-resolution issue replaces this file.

#include "masterdata/battle/eDamageCalcType.h"

class cDamageCalcTypeExpand {
 public:
  // None covers every type; PhysicalOrMagic covers Physical and Magic; else the two must match.
  static bool Check(eDamageCalcType hitType, eDamageCalcType checkHitType) {
    if (hitType == eDamageCalcType::None) return true;
    if (hitType == eDamageCalcType::PhysicalOrMagic) {
      return checkHitType == eDamageCalcType::Physical || checkHitType == eDamageCalcType::Magic;
    }
    return hitType == checkHitType;
  }
  static bool IsAttack(eDamageCalcType hitType) { return hitType != eDamageCalcType::Heal; }
  static bool IsHealing(eDamageCalcType hitType) { return hitType == eDamageCalcType::Heal; }
};
