#pragma once

// STAND-IN for a buff as the battle object's buff list and a character's status read it: its
// priority, the status flag it inflicts (none for a parameter buff), its time left and its value.
// The buff-model issue replaces this file.

#include "battle/units/ailments/CharacterStatus.h"
#include "engine/core/Vector3.h"
#include "masterdata/talents/eBuffType.h"

class BuffBase {
 public:
  eBuffType BuffType = static_cast<eBuffType>(0);
  int Priority = 0;
  CharacterStatus::Type StatusType = CharacterStatus::Type::None;
  // 0 or below: permanent until removed.
  int EndTime = 0;
  int RemainTime = 0;
  int BuffValue = 0;

  bool IsPermanent() const { return EndTime <= 0; }
};

// What an aura buff asks its holder to show, as the parameter buffs keep it.
struct BuffAuraEffectData {
  int effectId = -1;
  float scale = 1.f;
  engine::Vector3 appearPos;
  bool isAttachParent = false;
};
