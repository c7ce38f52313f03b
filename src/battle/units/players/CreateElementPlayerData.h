#pragma once

#include <memory>
#include "battle/units/managers/CreateElementBaseData.h"

class PlayerData;
class SummonPoint;

// What a player unit is made from: its data and the deploy point it is placed on (none for a
// unit placed elsewhere, and for the death records).
class CreateElementPlayerData : public CreateElementBaseData {
 public:
  CreateElementPlayerData(std::shared_ptr<PlayerData> sPlayerData, std::shared_ptr<SummonPoint> point);

  std::shared_ptr<PlayerData> CharacterData() const;

  std::shared_ptr<SummonPoint> Point;
};
