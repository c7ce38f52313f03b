/*
 * Presents an enemy as an icon whose data is loaded once in the constructor and then read by the
 * getters. Held counts and sort keys are constants.
 */
#pragma once

#include <memory>

#include "masterdata/unit/AttributeDataTable.h"
#include "masterdata/unit/RarityTable.h"
#include "ui/icons/data/cIconKeysData.h"

class EnemyData;

// An enemy as an icon, with the enemy's data at a status revision.
class cIconKeysDataEnemy : public cIconKeysData {
 public:
  cIconKeysDataEnemy(eIconType iconType, int enemyId, int enemyRevision, eEnemyIconType enemyIconType);

  std::shared_ptr<const AttributeData> Attribute;
  ::Rarity Rarity;
  // The leading colons are required, since the member has the same name as the class and hides it
  // in this scope.
  std::shared_ptr<::EnemyData> EnemyData;
  // Stays 0 when the enemy data was not found.
  int Id = 0;

  std::string BackPath() const override;
  std::string IconPath() const override;
  std::string FramePath() const override;
  std::string EffectPath() const override { return ""; }
  std::string IconName() const override;
  int RarityId() const override { return Rarity.id; }
  std::string GetIconName() const override { return IconName(); }
  // Overrides the base so that setting Exclude has no effect on an enemy.
  bool IsExclude() const override { return false; }
  std::int64_t GetPossNum() const override { return 1; }
  std::int64_t GetMaxPossNum() const override { return 1; }
  std::string GetText() const override;
  bool Equals(const cIconKeysData* data) const override;
  SortKey GetComparison(eSortType) const override { return SortKey{std::int64_t{0}}; }
  using cIconKeysData::GetComparison;
  eEnemyIconType EnemyIconType() const { return m_enemyIconType; }

 private:
  eEnemyIconType m_enemyIconType = eEnemyIconType::Default;
};
