#pragma once

#include "account/units/eBattleObjectType.h"

class BattleObject;

// Names one battle object across re-deployments: units that can be deployed again, and boms,
// keep appearance index 0 so that a buff still knows the object that gave it after it came back.
class BattleObjectIdentifier {
 public:
  BattleObjectIdentifier() = default;
  explicit BattleObjectIdentifier(const BattleObject& obj);

  bool Equals(eBattleObjectType objType, int id, int appIdx) const {
    return ObjectType == objType && Id == id && AppIndex == appIdx;
  }
  bool Equals(const BattleObjectIdentifier& uniqueId) const {
    return Equals(uniqueId.ObjectType, uniqueId.Id, uniqueId.AppIndex);
  }

  eBattleObjectType ObjectType = eBattleObjectType::None;
  int Id = 0;
  int AppIndex = 0;
};
