/*
 * Turns a motion kind and a rarity into a template path; kinds without a template, such as None
 * and Max, give an empty string.
 */
#include "ui/widgets/acquisition/cAcquisitionMotionPrefabDataExpand.h"

#include "engine/text/Format.h"

std::string cAcquisitionMotionPrefabDataExpand::GetPrefabPath(eAcquisitionMotionPrefabData param, const Rarity& rarity) {
  switch (param) {
    case eAcquisitionMotionPrefabData::Action_Gacha_C: return engine::text::Format(GachaFormat, rarity.idName);
    case eAcquisitionMotionPrefabData::Action_Character_Skeletal: return SkeletalPath;
    default: return "";
  }
}
