#pragma once

// STAND-IN for the sort-configuration service's target ordering: the candidates keep their
// order, as they do for an attack whose configuration row is missing. The comparer slot is kept
// so that callers hold one per purpose as the real service wants. The talent-engine issue that
// builds the sort keys replaces this file.

#include <memory>
#include <vector>

#include "engine/core/Object.h"

class AttackData;
class BattleObject;

class TargetComparer {};

class SortConfigManagerStandIn {
 public:
  static std::vector<engine::Ref<BattleObject>> SortTargetList(const AttackData* attackData,
                                                               std::vector<engine::Ref<BattleObject>> targets,
                                                               std::shared_ptr<TargetComparer>& comparer) {
    (void)attackData;
    if (comparer == nullptr) comparer = std::make_shared<TargetComparer>();
    return targets;
  }
};
