#pragma once

#include <memory>
#include <utility>

#include "account/battle/PlayerData.h"
#include "battle/units/managers/CreateElementBaseData.h"

class SummonPoint;

// What a player unit is made from: its data and the deploy point it is placed on (none for a
// unit placed elsewhere, and for the death records).
class CreateElementPlayerData : public CreateElementBaseData {
 public:
  CreateElementPlayerData(std::shared_ptr<PlayerData> sPlayerData, std::shared_ptr<SummonPoint> point)
      : CreateElementBaseData(std::move(sPlayerData)), Point(std::move(point)) {}

  std::shared_ptr<PlayerData> CharacterData() const { return std::dynamic_pointer_cast<PlayerData>(Data); }

  std::shared_ptr<SummonPoint> Point;
};
