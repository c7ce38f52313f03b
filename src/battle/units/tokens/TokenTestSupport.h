#pragma once

#include <memory>

#include "account/battle/TokenData.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/units/tokens/TokenManager.h"

namespace tokens_test {

// A bare card and class with the given power and life 1000, without any tables loaded.
inline cUnitCard BareCard() {
  cUnitCard card;
  card.id = 9001;
  card.charaName = "bare";
  card.life = 100;
  card.power = 100;
  card.defense = 100;
  card.magicDefense = 100;
  return card;
}

inline cJobData BareJob(int power) {
  cJobData job;
  job.id = 9001;
  job.minLife = job.maxLife = 1000;
  job.minPower = job.maxPower = power;
  return job;
}

// A field token of the player's side standing at pos; its damage type Normal makes it a target.
inline engine::Ref<Token> Field(engine::Vector3 pos, int power = 200) {
  cTokenData row;
  row.id = 9001;
  row.category = eTokenCategory::Field;
  row.time = -1;
  row.damageType = eTokenDamageType::Normal;
  auto data = std::make_shared<TokenData>(row, nullptr, std::make_shared<const cUnitCard>(BareCard()), BareJob(power), 0, 1,
                                          0, 1, 0, false, true);
  return TokenManager::Instance()->AddBattleObject(
      std::make_shared<CreateElementTokenData>(data, eBattleObjectType::Player, nullptr, pos));
}

// A player unit on the field, standing on no deploy point.
inline engine::Ref<Player> Unit(int power = 200) {
  using DI = CharacterType::DrawIllust;
  auto data = std::make_shared<PlayerData>(std::make_shared<const cUnitCard>(BareCard()), BareJob(power), 0, 0, 1, 0, 0, 0,
                                           nullptr, nullptr, nullptr, DI::Normal, DI::Normal, DI::Normal, nullptr,
                                           std::nullopt, false, false);
  return PlayerManager::Instance()->AddBattleObject(std::make_shared<CreateElementPlayerData>(data, nullptr));
}

}  // namespace tokens_test
