/*
 * Hands the unit data to the base record and casts it back on demand, giving null if it is another
 * kind.
 */
#include "battle/units/players/CreateElementPlayerData.h"

#include <utility>

#include "account/battle/PlayerData.h"

CreateElementPlayerData::CreateElementPlayerData(std::shared_ptr<PlayerData> sPlayerData, std::shared_ptr<SummonPoint> point)
    : CreateElementBaseData(std::move(sPlayerData)), Point(std::move(point)) {}

std::shared_ptr<PlayerData> CreateElementPlayerData::CharacterData() const {
  return std::dynamic_pointer_cast<PlayerData>(Data);
}
