#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/core/WorldSingleton.h"
#include "masterdata/sort/eSortConfigType.h"

class AttackData;
class BattleObject;
class InvokingCondition;
struct cSortConfigData;
struct cSortConfigTable;

// Puts the candidates of an attack in the order of the attack's sort configuration (master
// table "sort_config.asset"), stably: objects the configuration cannot tell apart keep their
// input order. Callers take their targets from the front.
class SortConfigManager : public WorldSingleton<SortConfigManager> {
 public:
  using SortType = eSortConfigType;
  enum class InvokingConditionType : int {
    None = 0,
    Unit = 1,
    Token = 2,
    Boss = 3,
    Fly = 4,
    PhysicalAttack = 5,
    MagicAttack = 6,
    IgnoreAttack = 7,
    HealAttack = 8,
  };

  // Compares two candidates by the entries of one configuration, most significant first. A
  // caller keeps one in its slot and has it re-aimed on every call.
  class BattleObjectSortComparer {
   public:
    BattleObjectSortComparer(const AttackData* attackData, const cSortConfigData* configData)
        : m_attackData(attackData), m_configData(configData) {}
    void Reset(const AttackData* attackData, const cSortConfigData* configData) {
      m_attackData = attackData;
      m_configData = configData;
    }
    // Negative when x goes first, positive when y does, 0 when no entry tells them apart.
    int Compare(BattleObject* x, BattleObject* y) const;

    const AttackData* m_attackData = nullptr;
    const cSortConfigData* m_configData = nullptr;
  };
  using ComparerSlot = std::shared_ptr<BattleObjectSortComparer>;

  void Init();
  // The candidates in configured order; the slot's comparer is re-aimed (or made and kept).
  // List is a vector of BattleObject pointers or references.
  template <class List>
  List SortTargetList(const AttackData* attackData, List targetList, ComparerSlot& comparerCache);
  // With a throw-away comparer.
  template <class List>
  List SortTargetList(const AttackData* attackData, List targetList) {
    ComparerSlot once;
    return SortTargetList(attackData, std::move(targetList), once);
  }
  // sortValue when the condition of that type exists and holds for the object, else 0.
  int CheckInvokingCondition(InvokingConditionType type, BattleObject* battleObj, int sortValue);

  const std::shared_ptr<const cSortConfigTable>& SortConfigTable() const { return mSortConfigTable; }
  // Test tool: the table as Init would have read it.
  void SetSortConfigTableForTest(std::shared_ptr<const cSortConfigTable> table);

 protected:
  void ActClear() override;

 private:
  static BattleObject* PtrOf(BattleObject* object) { return object; }
  template <class T>
  static BattleObject* PtrOf(const engine::Ref<T>& object) {
    return object.get();
  }
  // The row of the attack data's configuration, or none when there is nothing to order by.
  const cSortConfigData* FindConfig(const AttackData* attackData) const;
  void InitInvokingCondition();

  std::shared_ptr<const cSortConfigTable> mSortConfigTable;
  std::unordered_map<InvokingConditionType, std::shared_ptr<InvokingCondition>> mInvokingConditionDic;
  bool mInitInvokingConditionFlag = false;
};

template <class List>
List SortConfigManager::SortTargetList(const AttackData* attackData, List targetList, ComparerSlot& comparerCache) {
  if (attackData == nullptr || targetList.empty()) return targetList;
  const cSortConfigData* config = FindConfig(attackData);
  if (config == nullptr) return targetList;
  if (!mInitInvokingConditionFlag) InitInvokingCondition();
  if (comparerCache != nullptr) {
    comparerCache->Reset(attackData, config);
  } else {
    comparerCache = std::make_shared<BattleObjectSortComparer>(attackData, config);
  }
  const BattleObjectSortComparer& comparer = *comparerCache;
  std::stable_sort(targetList.begin(), targetList.end(),
                   [&comparer](const auto& x, const auto& y) { return comparer.Compare(PtrOf(x), PtrOf(y)) < 0; });
  return targetList;
}
