/*
 * Holds one enemy's changeable battle stats beside the shared row they were made from. Getters for
 * life, range, interval, counts and speeds answer from the members, so buffs applied later show up
 * in them. Getters for hit, target and move type, missile, mode change and the flags read the row
 * and stay fixed for the object's life. Questions the row does not answer, such as level, block
 * number or outfit, get constants.
 */
#pragma once

#include <memory>

#include "account/units/CharacterData.h"
#include "masterdata/battle/cEnemyData.h"
#include "masterdata/talents/eBuffType.h"

class BuffParamData;

// The battle data of one enemy: its row's stats scaled by the quest's status revision.
class EnemyData : public CharacterData<cEnemyData> {
 public:
  // The row must not be null, as it is read during construction. The revision is a percentage: 100
  // keeps the row's power of 200, 150 makes it 300.
  EnemyData(std::shared_ptr<const cEnemyData> baseData, int statusRevision);

  // A direct change of one stat by the map's stage entry; other buff types change nothing.
  void ModifyBaseParameter(eBuffType buffType, int param);
  // Status buffs of the ledger (a training quest's ability gives them, for enemies and for all).
  void ApplyStatusBuff(const BuffParamData& buffs);

  eBattleObjectType ObjectType() const override { return eBattleObjectType::Enemy; }
  int ClassId() const override { return 0; }
  int Life() const override { return m_life; }
  int Rarity() const override;
  eDamageCalcType HitType() const override { return m_baseData->hitType; }
  int MissileIndex() const override { return m_baseData->missile; }
  eEngageType TargetType() const override { return m_baseData->targetType; }
  CharacterType::Move MoveType() const override { return m_baseData->moveType; }
  int SortConfig() const override { return static_cast<int>(m_baseData->sortConfig); }
  int ModeChangeId() const override { return m_baseData->modeChangeId; }
  bool DirectionLock() const override { return m_baseData->directionLock; }
  int AttackRange() const override { return m_attackRange; }
  int AttackInterval() const override { return m_attackInterval; }
  int AttackCount() const override { return m_attackCount; }
  int TargetNum() const override { return m_targetNum; }
  int MoveSpeed() const override { return m_moveSpeed; }
  int AttackSpeed() const override;
  // Follows from the row's move type: ground and flying enemies are received as such, any other
  // move type as None.
  eEngageType ReceiveType() const override;
  float AirFloating() const override { return 0.f; }
  CharacterType::DrawIllust PictureDrawIllust() const override { return CharacterType::DrawIllust::Normal; }
  CharacterType::DrawIllust SdCharaDrawIllust() const override { return CharacterType::DrawIllust::Normal; }
  CharacterType::DrawIllust IconDrawIllust() const override { return CharacterType::DrawIllust::Normal; }
  int Level() const override { return 0; }
  int MaxLevel() const override { return 1; }
  eSummonPointType SummonType() const override { return eSummonPointType::None; }
  eSummonPointType AdditionalSummonType() const override { return eSummonPointType::None; }
  int BlockNum() const override { return 0; }
  int NeedBlockNum() const override { return 1; }

  int StatusRevision() const { return m_statusRevision; }
  int HelpWindowId() const { return m_baseData->helpWindowId; }
  bool IsUninvolved() const { return m_baseData->isUninvolved; }

 private:
  // Kept only to be read back; the stats were already scaled with it at construction.
  int m_statusRevision = 0;
  // Power and the defences are not among these members; they sit in the inherited m_stats, where
  // ApplyUnitStatBuffs can change them together.
  int m_life = 0;
  int m_attackRange = 0;
  // An offset from 100, not the speed itself; AttackSpeed() adds the 100.
  int m_attackSpeed = 0;
  int m_attackInterval = 0;
  int m_attackCount = 0;
  int m_targetNum = 0;
  int m_moveSpeed = 0;
};
