#pragma once

// STAND-INS for the defensive layers a hit meets before the damage formula: a character's
// barrier and the enchant token a unit carries, as hit resolution calls them. The barrier and
// token issues replace this file.

#include "engine/core/GameObject.h"

class BattleObject;

class Barrier {
 public:
  int Life = 0;
  bool IsActive() const { return Life > 0; }
  // Set-up for its owner and deactivation leave no shield.
  void Setup(BattleObject* owner) {
    (void)owner;
    Life = 0;
  }
  void Deactivate() { Life = 0; }
  // The barrier takes the whole power; its life never goes below zero.
  void Damage(int power, BattleObject* attacker) {
    (void)attacker;
    Life = power >= Life ? 0 : Life - power;
  }
};

enum class eEnchantDamageType : int {
  None = 0, PhysicalProtect = 3, MagicProtect = 4, AllProtect = 5, HalfProtect = 6, Entrainment = 7,
};

// The token a unit carries and how it shares the unit's hits.
class EnchantTokenLink {
 public:
  eEnchantDamageType DamageType = eEnchantDamageType::None;
  engine::Ref<BattleObject> Token;
};
