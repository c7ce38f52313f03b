/*
 * Turns the friend state's rental units into icon keys, one per unit found and in the same order.
 */
#include "ui/icons/data/cIconKeysDataFriend.h"

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/states/social/FriendState.h"

std::vector<std::shared_ptr<cIconKeysDataFriend>> cIconKeysDataFriend::RentalIcons(
    const FriendState& friends, const std::vector<int>& exclusionCardIds, int baseMaxLevel,
    const std::shared_ptr<UnitBasisData>& forcedUnitCard) {
  std::vector<std::shared_ptr<cIconKeysDataFriend>> icons;
  for (const auto& [unit, userCode] : friends.FindFriendsRentalUnits(exclusionCardIds, baseMaxLevel, forcedUnitCard)) {
    // InvId becomes the key's Id and userCode its FrindId, the pair by which Equals tells rental
    // icons apart.
    icons.push_back(std::make_shared<cIconKeysDataFriend>(
        eIconType::FollowerUnit, GameDataBuilders::CreatePlayerData(unit.get(), true), unit->InvId, userCode));
  }
  return icons;
}
