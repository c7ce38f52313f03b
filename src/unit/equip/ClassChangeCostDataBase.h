#pragma once

#include <memory>

#include "foundation/core/Singleton.h"
#include "masterdata/unit/ClassChangeCostTable.h"

// What a class change costs, by rarity and the rank it reaches ("unit_upgrade_cost.asset").
class ClassChangeCostDataBase : public Singleton<ClassChangeCostDataBase> {
 public:
  static constexpr const char* kAssetName = "unit_upgrade_cost.asset";

  // Reads the table from the master-data cache; a missing table is logged and leaves none.
  void Init();
  // None when the table is not loaded or has no row.
  const ClassChangeCost* GetData(int rarityId, int times) const {
    return m_classChangeCostTable ? m_classChangeCostTable->GetData(rarityId, times) : nullptr;
  }

  std::shared_ptr<const ClassChangeCostTable> m_classChangeCostTable;
};
