/*
 * Sets a character's life to zero, hands it a diagonal blow-off vector and then calls Dead.
 */
#include "battle/talents/standins/UnitDefenceStandIns.h"

#include "battle/core/ranges/BattleSizeRate.h"
#include "battle/units/characters/Character.h"

namespace UnitDefenceStandIn {

void BlowOff(Character& character, engine::Vector3 origin) {
  if (character.LifePoint != nullptr) character.LifePoint->SetPoint(0, true);
  const engine::Vector3 position = character.GetPosition();
  // Only the side counts, not the distance; an equal x goes to +x, about (0.707, 0.707, 0).
  const engine::Vector3 direction = engine::Vector3{position.x >= origin.x ? 1.f : -1.f, 1.f, 0.f}.normalized();
  character.SetBlowOff(direction * (0.4f * BattleSizeRate::Get()));
  character.Dead();
}

}  // namespace UnitDefenceStandIn
