#pragma once

// The enchant token a unit carries, as hit resolution and the unit info read it: how the token
// shares the unit's hits, and the token itself.

#include "engine/core/GameObject.h"

class BattleObject;

enum class eEnchantDamageType : int {
  None = 0,
  PhysicalProtect = 3,
  MagicProtect = 4,
  AllProtect = 5,
  HalfProtect = 6,
  Entrainment = 7,
};

// The token a unit carries and how it shares the unit's hits.
class EnchantTokenLink {
 public:
  eEnchantDamageType DamageType = eEnchantDamageType::None;
  engine::Ref<BattleObject> Token;
};
