#pragma once

// STAND-IN for the damage-field talent action as a missile's landing runs it: the row by id, the
// owner's side, the base hit from owner and guest (fixed damage, else the row's percent of the
// owner's power) and the place (the guest, else the given point, else the owner). No sort
// settings and no reflected-missile power. The talent-action issue replaces this file.

#include <optional>

#include "engine/core/Vector3.h"

class BattleObject;

class DamageFieldTalentStandIn {
 public:
  static void Execute(int damageFieldId, BattleObject* owner, BattleObject* guest,
                      std::optional<engine::Vector3> position, bool outlivesOwner);
};
