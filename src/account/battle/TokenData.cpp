/*
 * Builds tokens and boms on top of PlayerData and works out the values that depend on more than
 * one field. The token row comes first for cost and summon type, with the PlayerData value as the
 * fallback. Stock and use count are set from the row at construction and again on each bom
 * recovery, while the recovery count keeps growing and drives the price.
 */
#include "account/battle/TokenData.h"

#include <cmath>
#include <limits>

#include "account/units/GameDataFactory.h"
#include "account/units/talents/AbilityDataBase.h"
#include "account/units/talents/TalentMaker.h"
#include "engine/core/Application.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/battle/BomDataTable.h"

TokenData::TokenData(const cTokenData& tokenBaseData, const CharacterDataBase* owner, std::shared_ptr<const cUnitCard> card,
                     std::optional<cJobData> jobData, int maxLevel, int level, int skillId, int skillLevel, int rank,
                     bool isAddBattleMember, bool isGenerated)
    : PlayerData(std::move(card), std::move(jobData), 0, skillId, skillLevel, rank, 0, 0, nullptr, nullptr, nullptr,
                 DrawIllust::Normal, DrawIllust::Normal, DrawIllust::Normal, nullptr, std::nullopt, isAddBattleMember,
                 isGenerated, false),
      m_tokenBaseData(tokenBaseData),
      m_owner(owner) {
  ResetUseCountAndStock();
  m_level = level;
  // A cap below 1 means none was given: 0 becomes 150, while 20 stays 20. Level and cap are both
  // stored before Setup runs.
  m_maxLevel = maxLevel < 1 ? DefaultMaxLevel : maxLevel;
  Setup();
}

// Sums are made in 64 bits so that they cannot overflow before being limited. With stock 0,
// maximum 2 and 3 added, the stock ends at 2; with isLimitOver the maximum first rises to 5 and
// the stock ends at 3.
void TokenData::IncreaseStock(int stock, bool isLimitOver) {
  if (isLimitOver) m_stockMax = static_cast<int>(std::clamp<int64_t>(int64_t{m_stockMax} + stock, INT32_MIN, INT32_MAX));
  m_stock = static_cast<int>(std::min<int64_t>(int64_t{m_stock} + stock, m_stockMax));
}

eSummonPointType TokenData::SummonType() const {
  return m_tokenBaseData.summonType != eSummonPointType::None ? m_tokenBaseData.summonType : PlayerData::SummonType();
}

int TokenData::Rarity() const { return GameDataFactory::Instance()->GetRarityId(CharacterType::RarityType::Unknown); }

// A negative cost means the row sets none; 0 is a real price and makes the token free.
int TokenData::Cost() const { return m_tokenBaseData.cost >= 0 ? m_tokenBaseData.cost : PlayerData::Cost(); }

bool TokenData::AcceptUnitLvBuff() const {
  if (!IsPlayerCopyToken()) return false;
  // The cast gives null for a missing owner as well as for one that is not a PlayerData, so both
  // refuse the buff.
  const auto* owner = dynamic_cast<const PlayerData*>(m_owner);
  return owner != nullptr && !owner->IsGenerated;
}

int TokenData::StandbyTime() const {
  const int rate = engine::Application::targetFrameRate();
  // Whole seconds, with the remainder dropped: 100 frames at a rate of 30 give 3. A rate of 0 or
  // less gives 0 instead of a division by it.
  return rate > 0 ? Standby() / rate : 0;
}

int TokenData::IntervalTime() const {
  const int rate = engine::Application::targetFrameRate();
  return rate > 0 ? Interval() / rate : 0;
}

BomData::BomData(const cTokenData& tokenBaseData, const TokenBomData* bomRow, const CharacterDataBase* owner,
                 std::shared_ptr<const cUnitCard> card, std::optional<cJobData> jobData, int skillLevel, int rank,
                 int abilityLevel, bool supportsRecover)
    : TokenData(tokenBaseData, owner, card, std::move(jobData), 0, 0, card != nullptr ? card->skillId1 : 0, skillLevel, rank,
                false, false) {
  // The level cap of the bom's ability is its recipe's maximum level (1 without a recipe).
  const auto ability = GetFirstAbilityData();
  m_maxAbilityLevel = AbilityDataBase::Instance()->GetMaxLevel(ability ? ability->recipeId : 0);
  // Needs the cap from the line before: a requested level of 5 under a cap of 1 is stored as 1.
  m_abilityLevel = std::min(abilityLevel, m_maxAbilityLevel);
  // Without a bom row the costs stay 0 and recovery stays unsupported, whatever supportsRecover
  // says.
  if (bomRow != nullptr) {
    m_supportsRecover = supportsRecover;
    m_defaultRecoverCost = m_recoverCost = bomRow->recoverCost;
    RecoverCostMaxMagni = bomRow->recoverCostMaxMagni;
  }
}

void BomData::Recover() {
  ResetUseCountAndStock();
  ++m_recoverCount;
  // The count is already raised here, so the first recovery uses factor 2. With a unit of 100, a
  // base cost of 10 and a cap of 300, the costs run 20, 30, 30.
  const int64_t factor = std::min<int64_t>((int64_t{m_recoverCount} + 1) * TokenBomData::MAGNI_UNIT, RecoverCostMaxMagni);
  const float cost = static_cast<float>(factor) / 100.f * static_cast<float>(m_defaultRecoverCost);
  // Converting a float outside the int range is undefined in C++, so both ends are caught before
  // the cast, which drops the fraction.
  m_recoverCost = cost >= 2147483648.0f ? INT32_MAX : cost <= -2147483648.0f ? INT32_MIN : static_cast<int>(cost);
}

std::shared_ptr<Ability> BomData::GetAbility() const {
  const auto row = GetFirstAbilityData();
  if (!row) return nullptr;
  const auto maker = ServiceLocator::Find<TalentMaker>();
  return maker != nullptr ? maker->MakeAbility(*row, this) : nullptr;
}
