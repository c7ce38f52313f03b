#pragma once

#include "account/units/eBattleObjectType.h"

// Side and kind tests over the battle-object flags.
class cBattleObjectTypeExpand {
 public:
  // A flag set without a side bit has no friends.
  static bool IsFriend(eBattleObjectType mine, eBattleObjectType other);
  static eBattleObjectType GetOppoentGroup(eBattleObjectType type);
  static bool IsPlayer(eBattleObjectType value) { return HasFlag(value, eBattleObjectType::Player); }
  static bool IsEnemy(eBattleObjectType value) { return HasFlag(value, eBattleObjectType::Enemy); }
  static bool IsToken(eBattleObjectType value) { return HasFlag(value, eBattleObjectType::Token); }
  static bool IsBoss(eBattleObjectType value) { return HasFlag(value, eBattleObjectType::Boss); }
  static bool IsBom(eBattleObjectType value) { return HasFlag(value, eBattleObjectType::Bom); }
};
