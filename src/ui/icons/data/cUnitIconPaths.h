#pragma once

#include <string>

#include "ui/icons/data/eIconType.h"

class CharacterDataBase;
struct AttributeData;
struct Rarity;

// The image paths of character faces, shared by the unit, skin, npc and enemy keys.
class cUnitIconPaths {
 public:
  // Face background, character picture and face frame of a unit in a presentation; "" without
  // a unit (or its attribute).
  static std::string Back(eIconType type, const CharacterDataBase* unit);
  static std::string Icon(eIconType type, const CharacterDataBase* unit, int resourceId);
  static std::string Frame(eIconType type, const CharacterDataBase* unit);
  // Face background of an attribute with a suffix; "" without an attribute.
  static std::string AttributeBack(const AttributeData* attribute, const std::string& suffix);
  // The class (job) mark: "Icon/Icon_Job/Icon_Job_{0}.png" with the index in three digits.
  static std::string Job(int jobIndex);
};
