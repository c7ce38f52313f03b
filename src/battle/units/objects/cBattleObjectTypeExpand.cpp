/*
 * Decides sides from the flags, testing the Player bit first, so a value carrying both side bits
 * counts as a player.
 */
#include "battle/units/objects/cBattleObjectTypeExpand.h"

bool cBattleObjectTypeExpand::IsFriend(eBattleObjectType mine, eBattleObjectType other) {
  if (IsPlayer(mine)) return IsPlayer(other);
  if (IsEnemy(mine)) return IsEnemy(other);
  return false;
}

eBattleObjectType cBattleObjectTypeExpand::GetOppoentGroup(eBattleObjectType type) {
  return IsPlayer(type) ? eBattleObjectType::Enemy : eBattleObjectType::Player;
}
