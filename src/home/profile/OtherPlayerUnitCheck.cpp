/*
 * Vets one unit record in place: a card or skin the master tables cannot resolve is rejected with
 * a warning, otherwise the rank and the three experience totals are forced into range.
 */
#include "home/profile/OtherPlayerUnitCheck.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "account/units/GameDataFactory.h"
#include "account/units/UnitBasisData.h"
#include "account/units/UnitCommonDataManager.h"
#include "engine/core/Debug.h"

bool OtherPlayerUnitCheck::CheckOtherPlayerUnit(UnitBasisData& unit) {
  const auto& factory = GameDataFactory::Instance();
  const auto card = factory->GetPlayerUnitCard(unit.CharaId);
  if (card == nullptr) {
    engine::Debug::LogWarning("deck: a rental unit of the unknown card " + std::to_string(unit.CharaId) + " is skipped");
    return false;
  }
  // Skin 0 skips the lookup; for other values a missing skin table counts as an unknown skin.
  if (unit.SkinId != 0 &&
      (factory->UnitSkinTable == nullptr || factory->UnitSkinTable->GetData(unit.CharaId, unit.SkinId) == nullptr)) {
    engine::Debug::LogWarning("deck: a rental unit with the unknown skin " + std::to_string(unit.SkinId) + " is skipped");
    return false;
  }
  // Raised to 0 before the level cap is looked up, because the cap depends on the rank.
  if (unit.Rank < 0) unit.Rank = 0;
  const int maxLevel = UnitCommonDataManager::Instance()->GetMaxLevel(card->rarityId, unit.Rank);
  const int64_t maxExp = factory->GetUnitExp(card->id, maxLevel, eBattleObjectType::Player);
  // The upper bound is floored at 0 because std::clamp is undefined when it lies below the lower
  // one. With maxExp 5000, a total of 9000 becomes 5000 and -3 becomes 0.
  unit.LevelExp = std::clamp<int64_t>(unit.LevelExp, 0, std::max<int64_t>(0, maxExp));
  unit.SkillLevelExp = std::max<int64_t>(0, unit.SkillLevelExp);
  unit.CostLevelExp = std::max<int64_t>(0, unit.CostLevelExp);
  return true;
}
