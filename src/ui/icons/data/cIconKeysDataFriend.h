#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/icons/data/cIconKeysDataUnit.h"

class FriendState;
class UnitBasisData;

// A friend's rental unit as an icon: the unit's rental battle data, its inventory id and the
// owner's player id.
class cIconKeysDataFriend : public cIconKeysDataUnit {
 public:
  cIconKeysDataFriend(eIconType iconType, std::shared_ptr<CharacterDataBase> unitData, int id, std::string frindId)
      : cIconKeysDataUnit(iconType, std::move(unitData), id), FrindId(std::move(frindId)) {}

  std::string FrindId;

  // The deck's rental list of the friend state as icons, in its order.
  static std::vector<std::shared_ptr<cIconKeysDataFriend>> RentalIcons(const FriendState& friends,
                                                                       const std::vector<int>& exclusionCardIds,
                                                                       int baseMaxLevel,
                                                                       const std::shared_ptr<UnitBasisData>& forcedUnitCard);

  bool Equals(const cIconKeysData* data) const override {
    const auto* other = dynamic_cast<const cIconKeysDataFriend*>(data);
    return other != nullptr && other->Id == Id && other->FrindId == FrindId;
  }
};
