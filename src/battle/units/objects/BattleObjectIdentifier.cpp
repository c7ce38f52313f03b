/*
 * Builds the identifier from an object, holding the appearance index at 0 for boms and for players
 * with a re-sortie interval of 1 or more.
 */
#include "battle/units/objects/BattleObjectIdentifier.h"

#include "account/battle/PlayerData.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/objects/cBattleObjectTypeExpand.h"

BattleObjectIdentifier::BattleObjectIdentifier(const BattleObject& obj)
    : ObjectType(obj.ObjectType()), Id(obj.Data != nullptr ? obj.Data->Id() : 0), AppIndex(obj.AppIndex) {
  if (cBattleObjectTypeExpand::IsPlayer(ObjectType)) {
    const auto* player = dynamic_cast<const PlayerData*>(obj.Data.get());
    // Without Data the cast gives null and the index stays.
    if (player != nullptr && player->ReSortieInterval() >= 1) AppIndex = 0;
  } else if (cBattleObjectTypeExpand::IsBom(ObjectType)) {
    AppIndex = 0;
  }
}
