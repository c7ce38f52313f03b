#include "battle/talents/standins/UnitDefenceStandIns.h"

#include <cstdint>

#include "battle/units/characters/Character.h"
#include "battle/units/standins/BattleSizeChangeManagerStandIn.h"

namespace UnitDefenceStandIn {

void BlowOff(Character& character, engine::Vector3 origin) {
  if (character.LifePoint != nullptr) character.LifePoint->SetPoint(0, true);
  const engine::Vector3 position = character.GetPosition();
  const engine::Vector3 direction = engine::Vector3{position.x >= origin.x ? 1.f : -1.f, 1.f, 0.f}.normalized();
  character.SetBlowOff(direction * (0.4f * BattleSizeChangeManager::GetSizeRate()));
  character.Dead();
}

int CalcBarrierLife(const BattleObject* activator, int type, int param) {
  if (static_cast<BarrierType>(type) == BarrierType::Value) return param;
  if (activator == nullptr || activator->Data == nullptr) return 0;
  int64_t base = 0;
  switch (static_cast<BarrierType>(type)) {
    case BarrierType::Life: base = activator->Data->Life(); break;
    case BarrierType::Power: base = activator->Data->Power(); break;
    case BarrierType::Defense: base = activator->Data->Defense(); break;
    default: return 0;
  }
  return static_cast<int>(base * param / 100);
}

void ActivateBarrier(Character& character, const BattleObject* activator, int type, int param) {
  const int life = CalcBarrierLife(activator, type, param);
  Barrier& barrier = character.GetBarrier();
  if (life < barrier.Life) return;
  barrier.Life = life;
}

}  // namespace UnitDefenceStandIn
