/*
 * Builds image paths for character faces from a unit's attribute, picture and rarity. The icon
 * type enters only through the suffixes of cIconTypeExpand, so background and frame of one face
 * always use the same suffix.
 */
#include "ui/icons/data/cUnitIconPaths.h"

#include <cstdio>

#include "account/battle/cCharacterResourcePath.h"
#include "account/units/CharacterDataBase.h"
#include "ui/icons/data/cIconTypeExpand.h"

std::string cUnitIconPaths::AttributeBack(const AttributeData* attribute, const std::string& suffix) {
  return attribute != nullptr ? attribute->GetFaceIconBackPath(suffix) : "";
}

std::string cUnitIconPaths::Back(eIconType type, const CharacterDataBase* unit) {
  if (unit == nullptr) return "";
  return AttributeBack(unit->Attribute(), cIconTypeExpand::GetSuffix(type, unit));
}

// Uses the face suffix ("_s" or none), not the list suffix that Back and Frame share.
std::string cUnitIconPaths::Icon(eIconType type, const CharacterDataBase* unit, int resourceId) {
  if (unit == nullptr) return "";
  return cCharacterResourcePath::GetIconPath(resourceId, static_cast<int>(unit->PictureDrawIllust()),
                                             cIconTypeExpand::GetFaceSuffix(type));
}

std::string cUnitIconPaths::Frame(eIconType type, const CharacterDataBase* unit) {
  if (unit == nullptr) return "";
  return unit->RarityData().GetFramePath(cIconTypeExpand::GetSuffix(type, unit));
}

std::string cUnitIconPaths::Job(int jobIndex) {
  // Sixteen characters hold any 32-bit int with sign and terminator, at most 12.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", jobIndex);
  return std::string("Icon/Icon_Job/Icon_Job_") + digits + ".png";
}
