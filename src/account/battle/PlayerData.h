/*
 * Serves the battle side with one unit's numbers through the character interface, adding deploy
 * rules and account-side readers. Two kinds of reader live here: some return stored members, which
 * Setup fills and party buffs may rewrite later, while others go to the card or the optional class
 * row at the moment of the call. Readers of the class row test it first and fall back to zero,
 * None or empty text. Setters such as SetLevel store a value without recomputing anything, so
 * stats follow a new level once Setup runs again.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/battle/BuffParamData.h"
#include "account/possessions/EquipmentData.h"
#include "account/units/CharacterData.h"
#include "account/units/UniqueWeaponBasisData.h"
#include "account/units/UnitParamValues.h"
#include "account/units/talents/SkillBasisData.h"
#include "masterdata/equipment/EquipmentBasisData.h"
#include "masterdata/event/training/UniqueWeaponDataBase.h"
#include "masterdata/talents/cAttachAbilityDataTable.h"
#include "masterdata/unit/cJobDataTable.h"
#include "masterdata/unit/cUnitCard.h"

// The battle data of one unit on the player's side, computed once at construction from its card,
// its class row and its owned record: level, stats, cost, skills, equipment and unique weapon,
// and the deploy rules the deploy layer reads.
class PlayerData : public CharacterData<cUnitCard> {
 public:
  // Nickname, Name, Kana and Rarity answer from this copy and not from the card. A unit can
  // therefore change how it presents itself while the card, which is held as const and may be
  // shared, stays as it is.
  struct OverrideBaseData {
    std::string Name;
    std::string NickName;
    std::string Kana;
    int RarityId = 0;
    int BaseRarityId = 0;
  };
  using DrawIllust = CharacterType::DrawIllust;

  // A unit without a class row is accepted, and the pointers to lists may be null. Pass callSetup
  // as false when level or maximum level must be set by hand first, then call Setup yourself;
  // until that is done the stats are not computed.
  PlayerData(std::shared_ptr<const cUnitCard> playerData, std::optional<cJobData> jobData, int64_t levelExp, int skillId,
             int skillLevel, int rank, int maxAwakingCost, int useAwakingCost,
             const std::vector<EquipmentBasisData>* equipmentBasisData, const std::vector<int>* attachAbilityIds,
             const std::vector<int>* awakeAbilityIds, DrawIllust pictureDrawIllust, DrawIllust sdCharaDrawIllust,
             DrawIllust iconDrawIllust, const std::vector<SkillBasisData>* skills,
             std::optional<UniqueWeaponBasisData> uniqueWeaponBasisData, bool isAddBattleMember, bool isGenerated,
             bool callSetup = true);

  // Stats from level, class row and card, then status buffs, equipment and unique weapon.
  void Setup();
  using CharacterData<cUnitCard>::SetClassAction;
  using CharacterData<cUnitCard>::SetSkill;
  using CharacterData<cUnitCard>::SetSpecialSkill;
  // Each makes the skill object of that id for this unit (none for an id without a row).
  void SetSkill(int skillId);
  // Declaring these int versions hides the base class functions of the same names, so the using
  // lines above are what keep the base overloads callable on a PlayerData.
  void SetSpecialSkill(int skillId);
  void SetClassAction(int classActionId);
  // Stores the number and nothing else: life and the other stored stats keep the values of the
  // last Setup. GetUnitLvBuffAbilityDataList reads the level when called, so it follows at once
  // and can be ahead of the stats.
  void SetLevel(int value) { m_level = value; }
  void SetMaxLevel(int maxLevel) { m_maxLevel = maxLevel; }
  float GetNowExpRate() const;
  // Copies member by member, so ids, equipment and stats become independent, while the class
  // ability and the metamorphose origin stay shared pointers to the same objects. The function is
  // not virtual and builds a plain PlayerData, so overrides of a derived type do not carry over.
  std::shared_ptr<PlayerData> Clone() const { return std::make_shared<PlayerData>(*this); }
  const std::optional<UniqueWeaponData>& GetUniqueWeaponData() const { return m_uniqueWeaponData; }
  const std::vector<int>& GetAwakeAbility() const { return m_awakeAbilityIds; }
  std::vector<AbilityDataEntry> GetAwakingAbilityDataList() const;
  // The rows of the attached sub-skills in slot order; missing rows are dropped.
  std::vector<cAttachAbilityData> GetSubSkillAbilityDataList() const;
  // None unless the unique weapon is owned and its ability has a row.
  std::optional<cAbilityData> GetUniqueWeaponAbilityData() const;
  // The unit-level buffs of this class, base rarity and level.
  std::vector<cAbilityData> GetUnitLvBuffAbilityDataList() const;

  // Overrides of the character data.
  eBattleObjectType ObjectType() const override { return eBattleObjectType::Player; }
  // Zero means no override, which is also how an override is taken back. OriginResourceId skips
  // the override and gives the card's resource in both cases.
  int ResourceId() const override { return m_overrideResourceId != 0 ? m_overrideResourceId : m_baseData->resource; }
  int OriginResourceId() const override { return m_baseData->resource; }
  // Taken from the class row and not from the card, so a unit built without a row reports 0 even
  // though its card names a class.
  int ClassId() const override { return m_jobData ? m_jobData->id : 0; }
  std::string Nickname() const override { return m_overrideBaseData.NickName; }
  std::string Name() const override { return m_overrideBaseData.Name; }
  std::string Kana() const override { return m_overrideBaseData.Kana; }
  // Made for every hit record: one allocation, no copies of the parts.
  std::string FullName() const override;
  int Life() const override { return m_life; }
  int Rarity() const override { return m_overrideBaseData.RarityId; }
  eDamageCalcType HitType() const override { return m_jobData ? m_jobData->hitType : eDamageCalcType::None; }
  int AttackRange() const override { return m_attackRange; }
  int AttackSpeed() const override { return m_attackSpeed; }
  int AttackInterval() const override { return m_attackInterval; }
  // Read from the class row on the spot, unlike range, speed and interval, which have stored
  // members that buffs can rewrite.
  int AttackCount() const override { return m_jobData ? m_jobData->attackCount : 0; }
  int TargetNum() const override { return m_jobData ? m_jobData->targetNum : 0; }
  eEngageType TargetType() const override { return m_jobData ? m_jobData->targetType : eEngageType::None; }
  eEngageType ReceiveType() const override { return m_baseData->receiveType; }
  int MissileIndex() const override;
  int MoveSpeed() const override { return m_moveSpeed; }
  CharacterType::Move MoveType() const override;
  float AirFloating() const override { return 0.f; }
  int SortConfig() const override { return m_jobData ? static_cast<int>(m_jobData->sortConfig) : 0; }
  int Level() const override { return m_level; }
  int MaxLevel() const override { return m_maxLevel; }
  DrawIllust PictureDrawIllust() const override { return m_pictureDrawIllust; }
  DrawIllust SdCharaDrawIllust() const override { return m_sdCharaDrawIllust; }
  DrawIllust IconDrawIllust() const override { return m_iconDrawIllust; }
  eSummonPointType SummonType() const override { return m_jobData ? m_jobData->summonType : eSummonPointType::None; }
  eSummonPointType AdditionalSummonType() const override { return m_additionalSummonType; }
  int BlockNum() const override { return m_blockNum; }
  int NeedBlockNum() const override { return 0; }
  int ModeChangeId() const override { return 0; }
  // In this group the card's motion wins and the class row fills in. Each call must name the same
  // field on both sides, since the compiler accepts any int member of the class row and a mismatch
  // would play another action's motion.
  int AttackMotion() const override { return Motion(m_baseData->attackMotion, &cJobData::attackMotion); }
  int AttackMotionBlock() const override { return Motion(m_baseData->attackMotionBlock, &cJobData::attackMotionBlock); }
  int AttackSkillMotion() const override { return Motion(m_baseData->attackSkillMotion, &cJobData::attackSkillMotion); }
  int AttackSkillMotionBlock() const override {
    return Motion(m_baseData->attackSkillMotionBlock, &cJobData::attackSkillMotionBlock);
  }
  int AttackExtraMotion() const override { return Motion(m_baseData->attackExtraMotion, &cJobData::attackExtraMotion); }
  int AttackClassActionMotion() const override {
    return Motion(m_baseData->attackClassActionMotion, &cJobData::attackClassActionMotion);
  }
  int AttackClassActionMotionBlock() const override {
    return Motion(m_baseData->attackClassActionMotionBlock, &cJobData::attackClassActionMotionBlock);
  }
  int AttackSkillClassActionMotion() const override {
    return Motion(m_baseData->attackSkillClassActionMotion, &cJobData::attackSkillClassActionMotion);
  }
  int AttackSkillClassActionMotionBlock() const override {
    return Motion(m_baseData->attackSkillClassActionMotionBlock, &cJobData::attackSkillClassActionMotionBlock);
  }
  int AttackOverChargeMotion() const override {
    return Motion(m_baseData->attackOverChargeMotion, &cJobData::attackOverChargeMotion);
  }
  int AttackOverChargeMotionBlock() const override {
    return Motion(m_baseData->attackOverChargeMotionBlock, &cJobData::attackOverChargeMotionBlock);
  }
  int AttackClassActionOverChargeMotion() const override {
    return Motion(m_baseData->attackClassActionOverChargeMotion, &cJobData::attackClassActionOverChargeMotion);
  }
  int AttackClassActionOverChargeMotionBlock() const override {
    return Motion(m_baseData->attackClassActionOverChargeMotionBlock, &cJobData::attackClassActionOverChargeMotionBlock);
  }
  std::vector<AbilityDataEntry> GetAbilityDataList() const override;

  // Deploy rules.
  virtual int Cost() const;
  // This and the next few virtuals give the rules of a plain unit: no standby, a stock of one,
  // counted within the simultaneous limit. A derived type changes how it deploys by overriding
  // them.
  virtual int Standby() const { return 0; }
  virtual int Stock() const { return 1; }
  virtual int SortieCount() const { return ChangeSorieCount; }
  virtual bool WithinSimultaneous() const { return true; }
  // Worked out from two public flags at each call, so setting either flag flips the answer at
  // once. Stats that were already computed do not move with it.
  virtual bool AcceptUnitLvBuff() const { return !IsGenerated && !IsAddBattleMember; }
  // A plain unit keeps no counter, so the first call already reports the stock as used up, in line
  // with a Stock of 1.
  virtual bool ReduceAndCheckExhaustTheStock() { return true; }

  // Further readers.
  int Rank() const { return m_rank; }
  int SkillId() const { return m_skillId; }
  int SkillNo() const { return m_skillNo; }
  int SkillLevel() const { return m_skillLevel; }
  int MaxSkillLevel() const { return m_maxSkillLevel; }
  int64_t LevelExp() const { return m_levelExp; }
  int64_t NextLevelExp() const { return m_nextLevelExp; }
  int64_t NeedMaxLevelExp() const { return m_needMaxLevelExp; }
  int MaxAwakingCost() const { return m_maxAwakingCost; }
  int UseAwakingCost() const { return m_useAwakingCost; }
  int SkillFirstWaitRate() const { return m_skillFirstWaitRate; }
  int BlockRange() const { return m_blockRange; }
  int OverrideResourceId() const { return m_overrideResourceId; }
  void SetOverrideResourceId(int id) { m_overrideResourceId = id; }
  bool IsMetamorphosed() const { return m_isMetamorphosed; }
  int MetamorphoseRatio() const { return m_metamorphoseRatio; }
  int MetamorphoseCount() const { return m_metamorphoseCount; }
  const std::shared_ptr<PlayerData>& MetamorphoseOrigin() const { return m_metamorphoseOriginData; }
  const UnitParamValues& UnitLvBuffParamDiff() const { return m_unitLvBuffParamDiff; }
  // Tests equality, so a level above the maximum does not count as being at it.
  bool IsLevelMax() const { return Level() == MaxLevel(); }
  bool IsMaxClassChange() const;
  bool IsClassChanged() const { return m_rank > 0; }
  // True from 5 upwards: a maximum of 4 gives false, 5 gives true.
  bool IsMaxAwakePoint() const { return m_maxAwakingCost > 4; }
  bool IsAwakingCompleted() const;
  int EquipPatternType() const { return m_jobData ? m_jobData->EquipPatternType() : 0; }
  std::string JobName() const { return m_jobData ? m_jobData->name : std::string(); }
  // The text of the class row's ability; empty when the row names none.
  std::string JobText() const;
  int JobSystemId() const { return m_jobData ? m_jobData->system_id : 0; }
  int MoveCost() const { return m_jobData ? m_jobData->moveCost : 0; }
  ePlayerMoveActionType MoveAction() const { return m_baseData->moveAction; }
  // Differs from DrawRange by more than its first letter. Both return the attack range when it is
  // zero or more, but for a negative one, such as -1, this gives the block range and DrawRange
  // gives the receive range.
  int drawRange() const { return AttackRange() >= 0 ? AttackRange() : m_blockRange; }
  int DrawRange() const { return AttackRange() >= 0 ? AttackRange() : ReceiveRange(); }
  // Zero or less shows as a dash, while 1 is still printed as a number.
  std::string NextLevelExpText() const { return m_nextLevelExp < 1 ? "-" : std::to_string(m_nextLevelExp); }
  int InitialSubSkillSlotCount() const { return m_baseData->subSkillSlot; }
  int ExtendedSubSkillSlotCount() const { return m_rank; }
  // The larger of the two counts, not their sum: a card with 1 slot at rank 2 has 2 open, and a
  // card with 3 at rank 2 has 3.
  int OpenedSubSkillSlotCount() const { return std::max(m_baseData->subSkillSlot, m_rank); }
  const std::vector<int>& SubSkillSlots() const { return m_attachAbilityIds; }
  int ReSortieInterval() const { return m_baseData->reSortieInterval; }
  bool HasMultipleSkill() const;
  // Answers for a weapon that is merely shown as well as for an owned one, whereas
  // UniqueWeaponLevel gives 0 until it is owned. A nonzero id is therefore no proof of ownership.
  int UniqueWeaponId() const { return m_uniqueWeaponData ? m_uniqueWeaponData->Id : 0; }
  int UniqueWeaponLevel() const { return m_uniqueWeaponData && m_uniqueWeaponData->IsOwned ? m_uniqueWeaponData->Level : 0; }
  bool NextUniqueWeaponAvailable() const {
    return m_uniqueWeaponData && m_uniqueWeaponData->IsOwned && m_uniqueWeaponData->NextId > 0;
  }
  const std::optional<cJobData>& JobData() const { return m_jobData; }
  const std::array<std::optional<EquipmentData>, 4>& Equipment() const { return m_equipmentData; }
  const std::vector<SkillBasisData>& Skills() const { return m_skills; }
  const OverrideBaseData& GetOverrideBaseData() const { return m_overrideBaseData; }

  int OverrideVoiceResourceId = 0;
  bool IsLookAtRight = true;
  // Added when Cost is called, so a change needs no new Setup. The sum stops at zero: a cost of 13
  // with -100 gives 0, with 5 it gives 18.
  int ChangeCost = 0;
  // SortieCount returns this directly, so writing it changes the deploy rule at once.
  int ChangeSorieCount = 1;
  bool CanAutoSkill = true;
  bool IsAddBattleMember = false;
  bool IsGenerated = false;

 protected:
  // Each value becomes the collector's result for its target with the current value as base.
  void ApplyBuffParam(const BuffParamData& collector);

  std::optional<cJobData> m_jobData;
  // Being mutable, it can be assigned from const member functions.
  mutable std::shared_ptr<Ability> m_jobAbility;
  // The position is the slot. An entry whose id has no equipment row leaves its slot empty, and
  // the others do not move up.
  std::array<std::optional<EquipmentData>, 4> m_equipmentData;
  // Holds the ids as given, including those without a row. The row lists drop such ids, so a
  // position in those lists need not be the slot number here.
  std::vector<int> m_attachAbilityIds;
  std::vector<int> m_awakeAbilityIds;
  int m_blockRange = 0;
  int m_level = 0;
  int m_skillId = 0;
  int m_skillNo = 0;
  int m_skillLevel = 0;
  int m_maxLevel = 0;
  int m_maxSkillLevel = 1;
  int m_rank = 0;
  int m_cost = 0;
  int m_life = 0;
  int m_attackRange = 0;
  int m_maxAwakingCost = 0;
  int m_useAwakingCost = 0;
  int m_attackSpeed = 0;
  int m_attackInterval = 0;
  int m_blockNum = 0;
  int m_moveSpeed = 0;
  int m_skillFirstWaitRate = 0;
  eSummonPointType m_additionalSummonType = eSummonPointType::None;
  DrawIllust m_pictureDrawIllust = DrawIllust::Normal;
  DrawIllust m_sdCharaDrawIllust = DrawIllust::Normal;
  DrawIllust m_iconDrawIllust = DrawIllust::Normal;
  std::vector<SkillBasisData> m_skills;
  std::optional<UniqueWeaponData> m_uniqueWeaponData;
  OverrideBaseData m_overrideBaseData;
  // The part of the stats that came from unit-level buffs, kept apart from the totals: 100 when
  // such a buff lifts life from 1000 to 1100, and zero for a generated unit.
  UnitParamValues m_unitLvBuffParamDiff;
  int64_t m_levelExp = 0;
  int64_t m_nextLevelExp = 0;
  int64_t m_needMaxLevelExp = 0;
  int m_overrideResourceId = 0;
  bool m_isMetamorphosed = false;
  int m_metamorphoseRatio = 100;
  int m_metamorphoseCount = 0;
  // The unit that transformed into this copy; none for a plain unit.
  std::shared_ptr<PlayerData> m_metamorphoseOriginData;
  // Party buffs and the transformation change the stored stats after construction.
  friend class PlayerPartyBuff;

 private:
  // A card number of 1 or more wins; zero or a negative one means the card has no motion of its
  // own. With 12 in the class row, a card value of 3 gives 3 and a card value of 0 gives 12.
  // Without a class row the fallback is 0.
  int Motion(int cardMotion, int cJobData::*jobField) const {
    if (cardMotion >= 1) return cardMotion;
    return m_jobData ? (*m_jobData).*jobField : 0;
  }
  // Of sub-skills sharing a family key only the rarest counts (the first on a tie), in the order
  // the keys first appear.
  std::vector<cAttachAbilityData> GetActivateSubSkillAbilityDataList() const;
  // Must run before ApplyEquipment, or percentage buffs would also scale what equipment adds. Life
  // 1100 with +10 % and 50 from equipment gives 1210 and then 1260; the other order would give
  // 1265.
  void ApplyStatusBuff();
  void ApplyEquipment();
  void ApplyUniqueWeaponParams();
};
