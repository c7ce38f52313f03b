#pragma once

#include <memory>
#include <string>
#include <utility>

class PlayerData;

// The icon description of a friend's rental unit as the rental candidate list hands it out: the
// unit's rental battle data, its inventory id and the owner's user code. A small form until the
// icon family's own key data takes its place.
class cIconKeysDataFriend {
 public:
  // The rental-unit icon presentation.
  static constexpr int FollowerUnit = 10;

  cIconKeysDataFriend(int iconType, std::shared_ptr<PlayerData> unitData, int id, std::string frindId)
      : IconType(iconType), UnitData(std::move(unitData)), Id(id), FrindId(std::move(frindId)) {}

  int IconType = FollowerUnit;
  std::shared_ptr<PlayerData> UnitData;
  int Id = 0;
  // The owner's user code.
  std::string FrindId;
};
