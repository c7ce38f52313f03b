/*
 * Keeps a shield as one number, its life: Activate sets it, Damage lowers it to no less than 0,
 * Deactivate clears it, and the effect object is switched along with it. Setup comes first,
 * because the owner makes both the effect and the hit particle; with a null owner the life is
 * still counted.
 */
#include "battle/units/barrier/Barrier.h"

#include <algorithm>
#include <cstdint>

#include "account/units/CharacterStatistics.h"
#include "battle/units/characters/Character.h"

void Barrier::Setup(Character* owner) {
  mOwner = engine::Ref<Character>(owner);
  mLife = 0;
}

void Barrier::Activate(const BattleObject* activator, Type type, int param) {
  const int life = CalcLife(activator, type, param);
  // Lives don't add up: with 300 left, 250 is dropped and 400 replaces the 300.
  if (life < mLife) return;
  if (mLife < 1) ShowEffect(true);
  mLife = life;
}

// The division drops the fraction: defense 55 at 50 percent is 2750 / 100 = 27.
int Barrier::CalcLife(const BattleObject* activator, Type type, int param) {
  if (type == Type::Value) return param;
  if (activator == nullptr || activator->Data == nullptr) return 0;
  const CharacterDataBase& data = *activator->Data;
  int base = 0;
  switch (type) {
    case Type::Life: base = data.Life(); break;
    case Type::Power: base = data.Power(); break;
    case Type::Defense: base = data.Defense(); break;
    default: return 0;
  }
  // 32-bit arithmetic as the stats are kept; the wide product keeps UB away and truncates alike.
  return static_cast<int>(static_cast<int32_t>(static_cast<int64_t>(base) * param) / 100);
}

void Barrier::Damage(int damage, BattleObject* attacker) {
  const int old = mLife;
  mLife = static_cast<int>(std::max<int64_t>(static_cast<int64_t>(old) - damage, 0));
  // Credits the life actually lost, so a hit of 500 on life 20 counts as 20.
  if (attacker != nullptr && attacker->Data != nullptr) attacker->Data->Statistics()->AddGivenDamage(old - mLife);
  if (mOwner != nullptr) mOwner->GenerateParticle(HitParticleName, Character::UIOffsetType::EffectDefault, false);
  if (mLife < 1) ShowEffect(false);
}

void Barrier::Deactivate() {
  if (mLife <= 0) return;
  ShowEffect(false);
  mLife = 0;
}

engine::Ref<engine::GameObject> Barrier::GetEffect() {
  // Made on first need and kept; if creation gives null, the next call tries again.
  if (mEffect == nullptr && mOwner != nullptr) mEffect = mOwner->CreateStatusEffect(EffectPath);
  return mEffect;
}

void Barrier::ShowEffect(bool show) {
  const engine::Ref<engine::GameObject> effect = GetEffect();
  if (effect != nullptr) effect->SetActive(show);
}
