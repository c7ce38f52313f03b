#pragma once

// A character's absorbing shield: while its life is above 0 it takes every physical or magic hit
// on the character whole.

#include "engine/core/GameObject.h"

class BattleObject;
class Character;

class Barrier {
 public:
  // Value: the parameter is the life; the others: a percentage of the activator's base stat.
  enum class Type : int { Value = 0, Life = 1, Power = 2, Defense = 3 };

  static constexpr const char* HitParticleName = "ef_10044";
  static constexpr const char* EffectPath = "Effects/ef_30003/ef_30003";

  void Setup(Character* owner);
  bool IsActived() const { return mLife > 0; }
  int Life() const { return mLife; }
  // A weaker activation than the current life is ignored.
  void Activate(const BattleObject* activator, Type type, int param);
  static int CalcLife(const BattleObject* activator, Type type, int param);
  void Damage(int damage, BattleObject* attacker);
  void Deactivate();
  engine::Ref<engine::GameObject> GetEffect();

 private:
  void ShowEffect(bool show);

  engine::Ref<Character> mOwner;
  int mLife = 0;
  engine::Ref<engine::GameObject> mEffect;
};
