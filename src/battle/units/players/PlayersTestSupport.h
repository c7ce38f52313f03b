#pragma once

#include <memory>
#include <optional>

#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/units/UnitTablesTestSupport.h"
#include "battle/core/cost/SortieCostManager.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/units/tokens/Token.h"

namespace players_test {

// What a test unit is made of: the card's cost, move action and the attacks it receives, the
// class's summon type, block count and relocation cost per step.
struct UnitTraits {
  int cost = 5;
  eEngageType receive = eEngageType::None;
  eSummonPointType summonType = eSummonPointType::Near;
  int blockNum = 1;
  ePlayerMoveActionType move = ePlayerMoveActionType::Normal;
  int reSortieInterval = 0;
  int moveCost = 5;
};

// The unit tables of the account tests, with unit and token data built from card 101.
class PlayersWorld {
 public:
  PlayersWorld() { loaded = tables.Load(); }

  static std::shared_ptr<PlayerData> Unit(const UnitTraits& traits = {}) {
    auto base = *GameDataFactory::Instance()->GetPlayerUnitCard(101);
    base.cost = traits.cost;
    base.moveAction = traits.move;
    base.reSortieInterval = traits.reSortieInterval;
    base.receiveType = traits.receive;
    cJobData job = *GameDataFactory::Instance()->GetJobData(base.classId, 0);
    job.cost = 0;
    job.summonType = traits.summonType;
    job.blockNum = traits.blockNum;
    job.moveCost = traits.moveCost;
    using DI = CharacterType::DrawIllust;
    return std::make_shared<PlayerData>(std::make_shared<const cUnitCard>(base), job, 0, 0, 1, 0, 0, 0, nullptr, nullptr,
                                        nullptr, DI::Normal, DI::Normal, DI::Normal, nullptr, std::nullopt, false, false);
  }

  // A token of card 101 with life 1000 and the row's given values; one with attack targets attacks.
  static std::shared_ptr<TokenData> Token(TokenData::Category category, int stock = 1, int interval = 0, int cost = 4,
                                          int time = -1, eTokenDamageType damageType = eTokenDamageType::None,
                                          int attackTargets = 0) {
    cTokenData row;
    row.isAttack = attackTargets > 0;
    row.id = 55;
    row.category = category;
    row.stock = stock;
    row.interval = interval;
    row.cost = cost;
    row.time = time;
    row.damageType = damageType;
    auto card = *GameDataFactory::Instance()->GetPlayerUnitCard(101);
    card.life = 100;
    cJobData job = *GameDataFactory::Instance()->GetJobData(100, 0);
    job.minLife = job.maxLife = 1000;
    if (attackTargets > 0) {
      job.targetNum = attackTargets;
      job.targetType = eEngageType::All;
      job.hitType = eDamageCalcType::Physical;
    }
    return std::make_shared<TokenData>(row, nullptr, std::make_shared<const cUnitCard>(card), job, 0, 1, 0, 1, 0, false,
                                       true);
  }

  // A bom of card 101 on token row 56 (a summon with one stock).
  static std::shared_ptr<BomData> Bom() {
    cTokenData row;
    row.id = 56;
    row.category = TokenData::Category::Summon;
    row.stock = 1;
    auto card = *GameDataFactory::Instance()->GetPlayerUnitCard(101);
    cJobData job = *GameDataFactory::Instance()->GetJobData(100, 0);
    return std::make_shared<BomData>(row, nullptr, nullptr, std::make_shared<const cUnitCard>(card), job, 0, 1, 0, true);
  }

  static std::shared_ptr<SummonPoint> Point(eSummonPointType type = eSummonPointType::Near, float x = 1.f) {
    return std::make_shared<SummonPoint>(type, engine::Vector3{x, 0.f, 0.f});
  }

  // Deploy points and sortie count for the battle.
  static void Budget(int points, int sortie) {
    SortieCostManager::Instance()->SetPoint(points);
    GameSystem::Instance()->SetSortieCount(sortie);
  }

  // Puts the data on the normal bar and deploys it onto the point; the deployed unit or none.
  static engine::Ref<Player> Deploy(const std::shared_ptr<PlayerData>& data, const std::shared_ptr<SummonPoint>& point) {
    auto& manager = *PlayerManager::Instance();
    manager.AddStandbyPlayer(data);
    const auto entry = manager.StandbyPlayerController.GetStandbyData(data.get());
    if (entry == nullptr || !manager.Summon(entry->Index(), point, {}, false)) return nullptr;
    return point != nullptr ? point->SummonCharacter() : nullptr;
  }

  account_test::UnitTablesWorld tables;
  bool loaded = false;
};

}  // namespace players_test
