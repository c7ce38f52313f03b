#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/tokens/TokenTestSupport.h"

namespace grid_test {

// An enemy of the enemy manager at pos, from a bare row with the given life.
inline engine::Ref<Enemy> Foe(engine::Vector3 pos, const std::string& name = "enemy", bool ground = true, int life = 1000,
                              bool boss = false) {
  cEnemyData row;
  row.life = life;
  row.moveType = ground ? CharacterType::Move::Ground : CharacterType::Move::Fly;
  row.receiveRange = 10;
  auto data = std::make_shared<EnemyData>(std::make_shared<cEnemyData>(row), 100);
  auto enemy = EnemyManager::Instance()->AddBattleObject(std::make_shared<CreateElementEnemyData>(
      data, std::vector<cMapPointData1>{}, false, 0, 0, boss, 0, 0.f, 0, false, "", false, false,
      CreateElementEnemyData::InvalidSlaveMasterAppIndex, std::vector<int>{}));
  enemy->gameObject()->SetName(name);
  enemy->SetPosition(pos, false);
  return enemy;
}

// A player unit of the player manager at pos with the given attack range.
inline engine::Ref<Player> Unit(engine::Vector3 pos, int attackRange, const std::string& name = "unit") {
  auto unit = tokens_test::Unit();
  unit->gameObject()->SetName(name);
  unit->SetPosition(pos, false);
  unit->GetRangeData()->SetRange(attackRange);
  return unit;
}

// A field token of the token manager at pos, of the given side; an attacking one attacks on its
// own. Its damage type Normal keeps its collider on.
inline engine::Ref<Token> FieldToken(engine::Vector3 pos, eBattleObjectType side, bool attacks, int attackRange,
                                     const std::string& name = "token") {
  cTokenData row;
  row.id = 9002;
  row.category = eTokenCategory::Field;
  row.time = -1;
  row.damageType = eTokenDamageType::Normal;
  row.isAttack = attacks;
  auto data = std::make_shared<TokenData>(row, nullptr, std::make_shared<const cUnitCard>(tokens_test::BareCard()),
                                          tokens_test::BareJob(200), 0, 1, 0, 1, 0, false, true);
  auto token = TokenManager::Instance()->AddBattleObject(std::make_shared<CreateElementTokenData>(data, side, nullptr, pos));
  token->gameObject()->SetName(name);
  token->SetPosition(pos, false);
  token->GetRangeData()->SetRange(attackRange);
  return token;
}

// Drops the objects of the three unit managers the grid reads.
inline void ClearCandidates() {
  PlayerManager::Instance()->Clear();
  EnemyManager::Instance()->Clear();
  TokenManager::Instance()->Clear();
}

}  // namespace grid_test
