/*
 * Gives the Japanese label of a hit type and tests a required hit type against an actual one, with
 * no state kept between calls.
 */
#include "masterdata/battle/cDamageCalcTypeExpand.h"

std::string cDamageCalcTypeExpand::GetHitTypeText(eDamageCalcType hitType) {
  switch (hitType) {
    case eDamageCalcType::Physical: return "物理";
    case eDamageCalcType::Magic: return "魔法";
    case eDamageCalcType::Ignore: return "貫通";
    case eDamageCalcType::Heal: return "回復";
    default: return "";
  }
}

bool cDamageCalcTypeExpand::Check(eDamageCalcType hitType, eDamageCalcType checkHitType) {
  if (hitType == eDamageCalcType::None) return true;
  // The argument order matters: Check(PhysicalOrMagic, Magic) is true, while Check(Magic,
  // PhysicalOrMagic) compares 2 with 5 and is false.
  if (hitType == eDamageCalcType::PhysicalOrMagic) {
    return checkHitType == eDamageCalcType::Physical || checkHitType == eDamageCalcType::Magic;
  }
  return hitType == checkHitType;
}
