#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "account/units/eBattleObjectType.h"
#include "battle/talents/ordering/SortConfigManager.h"
#include "battle/units/missiles/MissileResourceLoader.h"
#include "battle/units/targeting/cEngageTypeExpand.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "masterdata/battle/eDamageCalcType.h"
#include "masterdata/battle/eEngageType.h"

class BattleObject;
class FieldObject;
class CharacterDataBase;
class DamageCalculater;
class InvokingCondition;
struct AttributeData;

enum class eAttackType : int { None = 0, Near = 1, Far = 2 };

// An attacking object's targeting, blocking and attack-launch settings: whom it may reach and
// how many, whom it blocks, the missile it shoots, and the block and lock-on lists of the moment.
class AttackData {
 public:
  using ObjectList = std::vector<engine::Ref<BattleObject>>;
  using Predicate = std::function<bool(const BattleObject&)>;
  static constexpr int TargetAll = -1;
  static constexpr int AllTargetCount = 999;

  AttackData();
  AttackData(BattleObject* attacker, std::shared_ptr<const CharacterDataBase> data);

  std::shared_ptr<AttackData> Clone() const { return std::make_shared<AttackData>(*this); }
  void Reset();
  void UpdateAttackType();

  // Settings.
  void SetAttackerGroup(eBattleObjectType group) { m_attackerGroup = group; }
  void SetTargetType(eEngageType type) { m_targetType = type; }
  void SetTargetNum(int num) { m_targetNum = num; }
  void SetBlockNum(int num) { m_blockNum = num; }
  void SetHitType(eDamageCalcType type) { m_hitType = type; }
  void SetSortConfig(int config) { m_sortConfig = config; }
  void SetHealingLimit(int limit) { m_healingLimit = limit; }
  void SetHateInvokingCondition(std::shared_ptr<InvokingCondition> condition) {
    m_hateInvokingCondition = std::move(condition);
  }
  void SetSelectBlockTargetFunction(Predicate predicate) { m_selectBlockTargetFunction = std::move(predicate); }
  // A further test of the owner's on its attack's candidates, in two plain functions: whether it
  // applies at all, which depends on the owner alone and is asked at most once a pass, when a
  // candidate first reaches it, and the test of one candidate. Neither is asked once the owner is gone.
  struct TargetFilter {
    bool (*applies)(const BattleObject& owner) = nullptr;
    bool (*accepts)(const BattleObject& owner, const BattleObject& target) = nullptr;
  };
  void SetAttackTargetFilter(BattleObject* owner, TargetFilter filter) {
    m_targetFilterOwner = owner;
    m_targetFilter = filter;
  }
  void SetMissileId(int id);
  void SetCritical(int value);
  void SetMultiShotNum(int value);
  void SetPenetration(int range, bool isAllTarget);

  eEngageType TargetType() const { return m_targetType; }
  int TargetNum() const { return m_targetNum; }
  int BlockNum() const { return m_blockNum; }
  eAttackType AttackType() const { return m_attackType; }
  eDamageCalcType HitType() const { return m_hitType; }
  int SortConfigIndex() const { return m_sortConfig; }
  int HealingLimit() const { return m_healingLimit; }
  int Critical() const { return m_critical; }
  int MultiShotNum() const { return m_multiShotNum; }
  int PenetrationRange() const { return m_penetrationRange; }
  bool IsPenetrationAllTarget() const { return m_isPenetrationAllTarget; }
  const std::shared_ptr<InvokingCondition>& HateInvokingCondition() const { return m_hateInvokingCondition; }
  const MissileResourceLoader::ResourceData& MissileResourceData() const { return m_missileResourceData; }
  const std::string& ParticleName() const { return m_particleName; }
  const AttributeData* Attribute() const { return m_attribute; }
  BattleObject* Attacker() const { return m_attacker; }

  // Block and lock-on lists.
  const ObjectList& BlockList() const { return *m_blockList; }
  void SetBlockList(ObjectList list);
  ObjectList LockTargetList() const;
  bool IsLockTarget() const;
  BattleObject* LockTarget() const;
  BattleObject* BlockCharacter() const;
  bool IsBlocking() const;

  // Targeting and blocking.
  bool LockOnTarget(bool isBlockerOnly);
  int GetTargetNum() const;
  bool LockOnTargetExists(bool isBlockerOnly) const;
  ObjectList SelectAttackTargetList(const ObjectList& candidates) const;
  bool AttackTargetExists() const;
  void ClearTarget();
  bool IsTargetGroup(eBattleObjectType group) const;
  bool IsAttackTarget(const BattleObject& obj) const;
  bool IsTarget(const BattleObject& obj) const;
  bool IsBlockingTarget(const BattleObject& obj) const;
  ObjectList SelectionNewBlockTargetList();
  bool IsNewBlockTarget(const FieldObject& obj) const;
  bool IsNewBlockTarget(const BattleObject& obj) const;
  void UpdateBlock();
  void RegisterBlock(BattleObject* target, bool mutual);
  void DeregisterBlock(BattleObject* target, bool mutual);
  void UpdateMovingBlock();
  void ClearBlock();
  void ReBlock(BattleObject* target);
  int GetBlockPriority(const BattleObject* target) const;

  // Attack.
  void Attack(engine::Vector3 missileShotPos);
  void ActAttack(BattleObject* target, engine::Vector3 missileShotPos);
  std::shared_ptr<DamageCalculater> CreateAssaultData(BattleObject* target) const;

  // Test tool: the lock-on as an attack would have fixed it.
  void SetLockTargetListForTest(ObjectList list) {
    m_lockTargetList = std::make_shared<LockOnRule>(LockOnRule{true, false, std::move(list)});
  }

  BattleObject* GetTarget() const;
  engine::Vector3 GetTargetPos();
  engine::Vector3 GetAttackerPosition() const;
  engine::Vector3 LastTargetPos() const { return m_lastTargetPos; }

 private:
  // The lock-on as a rule read on every access, or the list an attack fixed. Kept as data, not
  // as a closure over its maker, so a clone reads it safely over its own (shared) state.
  struct LockOnRule {
    bool isFixed = false;
    bool isBlockerOnly = false;
    ObjectList fixed;
  };
  ObjectList EvaluateLockOn(const LockOnRule& rule) const;
  // The first of EvaluateLockOn's list (none when it is empty), without making the list.
  BattleObject* FirstLockOn(const LockOnRule& rule) const;
  // The candidates of a rule that is not fixed, in sorted order (duplicates and the untargetable
  // still in).
  void GatherLockOn(const LockOnRule& rule, ObjectList& candidates) const;

  // Visits the target-list entries that may be attack targets, in list order; stops when
  // visit returns true (and then returns true).
  template <class F>
  bool AnyTargetCandidate(F&& visit) const;
  // The target-list entry as a battle object, or null when it cannot be an attack target.
  BattleObject* AttackCandidate(FieldObject* field) const;
  // The owner's filter over one pass of candidates: whether it applies is asked at the first
  // candidate that reaches it and kept for the rest of the pass (most passes reach it with none).
  struct PassFilter {
    const BattleObject* owner = nullptr;
    bool asked = false;
  };
  // The owner whose filter applies to a pass made now, or none.
  const BattleObject* FilteringOwner() const;
  bool IsAttackTargetFor(const BattleObject& obj, PassFilter& pass) const;
  void AddPenetrationTargets(ObjectList& lockOn) const;
  static eEngageType ReceiveTypeOf(const BattleObject& obj);
  // Notes the block list's size and head unless they are known without reading it.
  void SeeBlockList() const;
  bool BlockListEmpty() const {
    SeeBlockList();
    return m_seenBlockSize == kSeenEmpty;
  }
  // Every write to any block list, in place or by replacing it, goes through here.
  static void NoteBlockListWrite();

  // What a lock-on and a block look read on every tick of every attacker comes first, within 64
  // bytes: the record lives apart from its owner and is mostly not in cache when they are asked.
  BattleObject* m_attacker = nullptr;
  eBattleObjectType m_attackerGroup = eBattleObjectType::None;
  eEngageType m_targetType = eEngageType::None;
  int m_targetNum = 0;
  int m_blockNum = 0;
  eDamageCalcType m_hitType = eDamageCalcType::None;
  int m_multiShotNum = 0;
  std::shared_ptr<const LockOnRule> m_lockTargetList;
  // The block list's head as last seen, with the count of block-list writes then and its size
  // (none, one, more): while no list was written since (a list replaced is a write too), they
  // still hold and its own lines need not be read (most attackers are never blocked, a blocked
  // enemy mostly by one, and the list lives apart, shared with clones that may write it in place).
  // The count's 62 bits hold more writes than any battle makes.
  static constexpr int kSeenWritesBits = 62;
  static constexpr uint64_t kSeenEmpty = 0;
  static constexpr uint64_t kSeenOne = 1;
  static constexpr uint64_t kSeenMore = 2;
  mutable engine::Ref<BattleObject> m_seenBlockHead;
  mutable uint64_t m_seenBlockWrites : kSeenWritesBits = 0;
  mutable uint64_t m_seenBlockSize : 64 - kSeenWritesBits = kSeenEmpty;
  // Then what a lock-on that finds candidates reads.
  std::shared_ptr<ObjectList> m_blockList = std::make_shared<ObjectList>();
  engine::Ref<BattleObject> m_targetFilterOwner;
  TargetFilter m_targetFilter;
  SortConfigManager::ComparerSlot m_lockOnTargetComparer;
  engine::Vector3 m_lastTargetPos;
  int m_sortConfig = 0;
  int m_healingLimit = 0;
  MissileResourceLoader::ResourceData m_missileResourceData{0, 0, 0, false};
  eAttackType m_attackType = eAttackType::Near;
  std::string m_particleName;
  const AttributeData* m_attribute = nullptr;
  int m_critical = 0;
  int m_penetrationRange = 0;
  bool m_isPenetrationAllTarget = false;
  std::shared_ptr<InvokingCondition> m_hateInvokingCondition;
  Predicate m_selectBlockTargetFunction;
  SortConfigManager::ComparerSlot m_blockTargetComparer;
};
