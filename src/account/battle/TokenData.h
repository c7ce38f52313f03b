/*
 * Declares the token and its bom variant, which answer PlayerData's virtual questions from a token
 * row and a few live counters. Use and Disuse move the use count, which decides the sortie count
 * and the simultaneous limit; the stock is counted separately. BomData adds an ability level under
 * a cap and a recovery price, and its recovery resets the token counters through the protected
 * helper.
 */
#pragma once

#include <memory>

#include "account/battle/PlayerData.h"
#include "masterdata/battle/cTokenDataTable.h"

struct TokenBomData;

// A token: a character that a unit (its owner) or the quest places on the field, with the deploy
// rules of its token row: stock, simultaneous limit, free copies, standby and interval.
class TokenData : public PlayerData {
 public:
  using Category = eTokenCategory;
  static constexpr int DefaultMaxLevel = 150;

  TokenData(const cTokenData& tokenBaseData, const CharacterDataBase* owner, std::shared_ptr<const cUnitCard> card,
            std::optional<cJobData> jobData, int maxLevel, int level, int skillId, int skillLevel, int rank,
            bool isAddBattleMember, bool isGenerated);

  // Touches the use count alone; the stock goes down in ReduceAndCheckExhaustTheStock.
  void Use() { ++m_useCount; }
  void Disuse() { --m_useCount; }
  void IncreaseStock(int stock, bool isLimitOver);

  eBattleObjectType ObjectType() const override { return eBattleObjectType::Player | eBattleObjectType::Token; }
  std::string FullName() const override { return Name(); }
  eSummonPointType SummonType() const override;
  int Rarity() const override;
  // Follows the owner's current level at each call; the token's own level counts only while there
  // is no owner.
  int Level() const override { return m_owner != nullptr ? m_owner->Level() : m_level; }
  bool DirectionLock() const override { return m_tokenBaseData.directionLock; }
  int Cost() const override;
  int Standby() const override { return m_tokenBaseData.standby; }
  int Stock() const override { return m_stock; }
  // Either 0 or 1, however many are in use. With exclude 1 the first use already counts; with
  // exclude 2 the first is free and the second brings the result to 1.
  int SortieCount() const override { return m_useCount >= m_tokenBaseData.exclude ? 1 : 0; }
  bool WithinSimultaneous() const override {
    // A limit below 1 means no limit. The comparison includes the limit itself, so with 2 the
    // second use still fits and the third does not.
    return m_tokenBaseData.simultaneous < 1 || m_useCount <= m_tokenBaseData.simultaneous;
  }
  bool AcceptUnitLvBuff() const override;
  // Takes one from the stock at each call, so it is no plain query. From a stock of 2 it answers
  // false, then true when the last one goes.
  bool ReduceAndCheckExhaustTheStock() override { return --m_stock < 1; }

  bool IsPlayerCopyToken() const { return m_tokenBaseData.summonIndex == -1; }
  const CharacterDataBase* Owner() const { return m_owner; }
  // Keeps an owner that nothing else holds (the bom's own unit) alive with the token.
  void HoldOwner(std::shared_ptr<const CharacterDataBase> owner) {
    // The raw pointer must be read before the move, which leaves the parameter empty. Any earlier
    // owner is replaced.
    m_owner = owner.get();
    m_heldOwner = std::move(owner);
  }
  Category TokenType() const { return m_tokenBaseData.category; }
  int Exclude() const { return m_tokenBaseData.exclude; }
  int Simultaneous() const { return m_tokenBaseData.simultaneous; }
  int Interval() const { return m_tokenBaseData.interval; }
  int Time() const { return m_tokenBaseData.time; }
  bool IsPlayVoice() const { return m_tokenBaseData.isPlayVoice; }
  bool IsAttack() const { return m_tokenBaseData.isAttack; }
  eTokenDamageType DamageType() const { return m_tokenBaseData.damageType; }
  bool IsAppearAnim() const { return m_tokenBaseData.isAppearAnim; }
  int EnchantBone() const { return m_tokenBaseData.enchantBone; }
  float OffsetX() const { return m_tokenBaseData.offsetX; }
  float OffsetY() const { return m_tokenBaseData.offsetY; }
  int StandbyTime() const;
  int IntervalTime() const;
  int UseCount() const { return m_useCount; }
  int StockMax() const { return m_stockMax; }
  const cTokenData& TokenBaseData() const { return m_tokenBaseData; }

 protected:
  // Also drops any rise of the maximum made by IncreaseStock, since both values return to the
  // row's stock.
  void ResetUseCountAndStock() {
    m_useCount = 0;
    m_stockMax = m_stock = m_tokenBaseData.stock;
  }

  // A copy of the row, so the token does not depend on the lifetime of the one passed in.
  cTokenData m_tokenBaseData;
  // Not owned by itself: unless m_heldOwner holds the same object, the owner has to outlive the
  // token.
  const CharacterDataBase* m_owner = nullptr;
  std::shared_ptr<const CharacterDataBase> m_heldOwner;
  int m_useCount = 0;
  int m_stock = 0;
  int m_stockMax = 0;
};

// A bom (beast-god unit): deployed once and, where supported, recoverable for a growing cost.
class BomData : public TokenData {
 public:
  BomData(const cTokenData& tokenBaseData, const TokenBomData* bomRow, const CharacterDataBase* owner,
          std::shared_ptr<const cUnitCard> card, std::optional<cJobData> jobData, int skillLevel, int rank, int abilityLevel,
          bool supportsRecover);

  eBattleObjectType ObjectType() const override { return TokenData::ObjectType() | eBattleObjectType::Bom; }
  int Rarity() const override { return m_baseData->rarityId; }
  bool AcceptUnitLvBuff() const override { return false; }

  // Returns the level really stored, which is the cap when more was asked for.
  int SetAbilityLevel(int abilityLevel) { return m_abilityLevel = std::min(abilityLevel, m_maxAbilityLevel); }
  void Recover();
  std::shared_ptr<Ability> GetAbility() const;

  int AbilityLevel() const { return m_abilityLevel; }
  int MaxAbilityLevel() const { return m_maxAbilityLevel; }
  int RecoverCost() const { return m_recoverCost; }
  bool SupportsRecover() const { return m_supportsRecover; }
  // Upper limit of the recovery factor in percent, so 300 stops the price at three times the base.
  int RecoverCostMaxMagni = 0;

 private:
  int m_abilityLevel = 0;
  int m_maxAbilityLevel = 1;
  int m_recoverCost = 0;
  // The base price, left unchanged by Recover, so the cost grows in even steps (10, 20, 30) and
  // does not compound.
  int m_defaultRecoverCost = 0;
  // Not cleared by ResetUseCountAndStock; otherwise each recovery would cost the same as the
  // first.
  int m_recoverCount = 0;
  bool m_supportsRecover = false;
};
