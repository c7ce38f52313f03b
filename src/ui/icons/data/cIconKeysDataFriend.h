#pragma once

#include <memory>
#include <string>

#include "ui/icons/data/cIconKeysDataUnit.h"

// A friend's rental unit as an icon: the unit's rental battle data, its inventory id and the
// owner's player id.
class cIconKeysDataFriend : public cIconKeysDataUnit {
 public:
  cIconKeysDataFriend(eIconType iconType, std::shared_ptr<CharacterDataBase> unitData, int id, std::string frindId)
      : cIconKeysDataUnit(iconType, std::move(unitData), id), FrindId(std::move(frindId)) {}

  std::string FrindId;

  bool Equals(const cIconKeysData* data) const override {
    const auto* other = dynamic_cast<const cIconKeysDataFriend*>(data);
    return other != nullptr && other->Id == Id && other->FrindId == FrindId;
  }
};
