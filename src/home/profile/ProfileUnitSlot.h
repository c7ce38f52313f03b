#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

class CharacterDataBase;
class UnitBasisData;

// One lent-unit slot of the profile as the profile body drives it: it shows a unit or stands empty
// and tells which slot was tapped. The unit screens' slot answers it (its icon, parameters and EX
// skill are the unit's views), named by the profile's template.
class ProfileUnitSlot : public engine::Behaviour {
 public:
  virtual void Setup(const UnitBasisData* unitBasisData, int slotId, bool isOtherUser, bool isOrigin) = 0;
  // The unit the slot holds; null when it is empty.
  virtual std::shared_ptr<CharacterDataBase> UnitData() const = 0;

  std::function<void(int)> EmptyEvent;
  std::function<void(int)> ShowUnitEvent;
  std::function<void(std::string)> NotOpenExSkill;
};
