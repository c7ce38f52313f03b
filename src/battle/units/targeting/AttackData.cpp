/*
 * Decides whom an attacker may hit, locks on to targets, keeps the list of units it blocks and
 * carries out the hit. A lock-on is stored as a rule: an open rule is evaluated anew at each read
 * from the block list and the attacker's range, while Attack replaces it with a fixed rule listing
 * the struck targets. Each struck target gets its own damage data, which leaves with a missile or
 * goes straight to the damage manager. Blocks are normally kept on both sides, so registering and
 * clearing also change the partner's AttackData. Block list writes must be noted, or
 * BlockCharacter answers from an outdated head.
 */
#include "battle/units/targeting/AttackData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "battle/units/buffs/cBuffTypeExpand.h"
#include "battle/units/characters/Character.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/hits/DamageCalculater.h"
#include "battle/units/missiles/MissileManager.h"
#include "battle/units/objects/BattleObject.h"
#include "engine/core/Debug.h"
#include "engine/core/LentList.h"
#include "engine/core/SpareBlocks.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"

namespace {

constexpr int HitStopTicks = 15;

bool Contains(const AttackData::ObjectList& list, const BattleObject* obj) {
  return obj != nullptr && std::any_of(list.begin(), list.end(), [obj](const auto& o) { return o.get() == obj; });
}

// A null obj removes all null entries, which UpdateBlock relies on to free the places of units
// that are gone.
AttackData::ObjectList Without(const AttackData::ObjectList& list, const BattleObject* obj) {
  AttackData::ObjectList out;
  for (const auto& o : list)
    if (o.get() != obj) out.push_back(o);
  return out;
}

// An object whose destroy was asked for is gone for the battle even before the engine drops it.
bool IsGone(const BattleObject* obj) {
  return obj == nullptr || obj->IsDestroyRequested() || obj->gameObject() == nullptr ||
         obj->gameObject()->IsDestroyRequested();
}

// The battle object a target or block list entry is. Battle objects are the only kind of field
// object (the field and attack layers have no other class below them), so the downcast needs no
// search through the type at run time; the ci build's checks still verify each one.
BattleObject* AsBattleObject(FieldObject* field) { return static_cast<BattleObject*>(field); }
const BattleObject* AsBattleObject(const FieldObject* field) { return static_cast<const BattleObject*>(field); }

// Writes to any block list so far (see AttackData::SeeBlockList). Starts above the count an
// attack data that never saw its list holds.
thread_local uint64_t blockListWrites = 1;

// The pool is per thread, so evaluations on different threads never share a scratch list.
engine::SpareLists<engine::Ref<BattleObject>>& ScratchLists() {
  thread_local engine::SpareLists<engine::Ref<BattleObject>> pool;
  return pool;
}

// Appends the targetable entries of a list in order until `out` holds `limit`; `once` skips an
// entry already in `out`.
void AppendTargetable(const AttackData::ObjectList& from, AttackData::ObjectList& out, std::size_t limit, bool once) {
  // The limit is tested before each entry, so a limit of 0 adds nothing, and entries already in
  // out count toward it.
  for (const auto& entry : from) {
    if (out.size() >= limit) return;
    const BattleObject* o = entry.get();
    if (o == nullptr || !o->IsTargetable()) continue;
    if (once && Contains(out, o)) continue;
    out.push_back(entry);
  }
}

}  // namespace

AttackData::AttackData() = default;

// Without data only the attacker is set and the other members keep their defaults. The attack type
// is derived last, since it depends on the missile id just loaded.
AttackData::AttackData(BattleObject* attacker, std::shared_ptr<const CharacterDataBase> data) : m_attacker(attacker) {
  if (data == nullptr) return;
  m_attackerGroup = data->ObjectType();
  m_targetType = data->TargetType();
  m_targetNum = data->TargetNum();
  m_blockNum = data->BlockNum();
  m_particleName = data->Effect();
  m_hitType = data->HitType();
  m_attribute = data->Attribute();
  m_sortConfig = data->SortConfig();
  m_missileResourceData = MissileResourceLoader::ResourceData(data->MissileIndex(), data->ResourceId(),
                                                              static_cast<int>(data->SdCharaDrawIllust()), false);
  UpdateAttackType();
}

// Restores what can change during battle to the values of the unit's data. The critical value and
// the shot count only rise through their setters in the usual case, so this is where they come
// down again. The block list and the lock-on are left alone.
void AttackData::Reset() {
  const CharacterDataBase* data = m_attacker != nullptr ? m_attacker->Data.get() : nullptr;
  if (data != nullptr) {
    SetMissileId(data->MissileIndex());
    m_targetType = data->TargetType();
    m_targetNum = data->TargetNum();
    m_hitType = data->HitType();
  }
  m_multiShotNum = 0;
  m_penetrationRange = 0;
  m_healingLimit = 0;
  m_critical = 0;
  m_isPenetrationAllTarget = false;
}

void AttackData::UpdateAttackType() {
  m_attackType = m_missileResourceData.MissileId != 0 ? eAttackType::Far : eAttackType::Near;
}

// An unchanged id keeps the loaded resource data. A new one reuses the character resource and skin
// of the old data, and the attack type must follow, because id 0 means a near attack and any other
// id a far one.
void AttackData::SetMissileId(int id) {
  if (id == m_missileResourceData.MissileId) return;
  m_missileResourceData = MissileResourceLoader::ResourceData(id, m_missileResourceData.CharacterResourceId,
                                                              m_missileResourceData.SkinId, false);
  UpdateAttackType();
}

// The strongest of several critical values wins, whatever order they are set in; a lower one has
// no effect.
void AttackData::SetCritical(int value) { m_critical = std::max(m_critical, value); }

void AttackData::SetMultiShotNum(int value) {
  // TargetAll is tested by itself, so it is taken whatever its numeric order against the present
  // count.
  if (value == TargetAll || value > m_multiShotNum) m_multiShotNum = value;
}

void AttackData::SetPenetration(int range, bool isAllTarget) {
  m_penetrationRange = range;
  m_isPenetrationAllTarget = isAllTarget;
}

// --- Lists ---

AttackData::ObjectList AttackData::LockTargetList() const {
  return m_lockTargetList != nullptr ? EvaluateLockOn(*m_lockTargetList) : ObjectList{};
}

BattleObject* AttackData::LockTarget() const {
  return m_lockTargetList != nullptr ? FirstLockOn(*m_lockTargetList) : nullptr;
}

bool AttackData::IsLockTarget() const {
  // A fixed rule counts as locked by its length alone, so it can hold here while LockTarget
  // returns null because the first entry no longer resolves.
  if (m_lockTargetList != nullptr && m_lockTargetList->isFixed) return !m_lockTargetList->fixed.empty();
  return LockTarget() != nullptr;
}

// A new list is made instead of changing the old one, so whoever still holds the old list sees it
// unchanged.
void AttackData::SetBlockList(ObjectList list) {
  NoteBlockListWrite();
  m_blockList = std::make_shared<ObjectList>(std::move(list));
}

void AttackData::NoteBlockListWrite() { ++blockListWrites; }

// Notes the size class and head of the block list so that repeated reads need not follow the list
// pointer. The write count is shared by all attack data of the thread: a write to any list makes
// each of them look again once, which is why a partner's list can be changed from outside without
// telling the partner.
void AttackData::SeeBlockList() const {
  const uint64_t at = blockListWrites & ((uint64_t{1} << kSeenWritesBits) - 1);
  if (m_seenBlockWrites == at) return;
  const ObjectList& list = *m_blockList;
  m_seenBlockWrites = at;
  m_seenBlockSize = list.empty() ? kSeenEmpty : list.size() == 1 ? kSeenOne : kSeenMore;
  m_seenBlockHead = list.empty() ? engine::Ref<BattleObject>() : list.front();
}

BattleObject* AttackData::BlockCharacter() const {
  SeeBlockList();
  const uint64_t size = m_seenBlockSize;
  if (size == kSeenEmpty) return nullptr;
  // The head as noted is the list's own while no list was written: a gone one is skipped.
  if (BattleObject* head = m_seenBlockHead.get()) return head;
  // With a single entry the null head was the whole list. Only a longer list is searched for a
  // later entry that still resolves.
  if (size == kSeenOne) return nullptr;
  for (const auto& o : *m_blockList)
    if (o != nullptr) return o.get();
  return nullptr;
}

bool AttackData::IsBlocking() const { return BlockCharacter() != nullptr; }

// --- Targets ---

int AttackData::GetTargetNum() const {
  if (m_targetNum == TargetAll || m_multiShotNum == TargetAll) return AllTargetCount;
  // The larger count wins and they do not add up: a target number of 2 with a multi-shot number of
  // 3 gives 3.
  return std::max(m_targetNum, m_multiShotNum);
}

// Damage reaches everything outside the attacker's own side, and healing only that side. An
// attacker that is neither player nor enemy can damage any group but heal none. Other hit types
// reach nobody.
bool AttackData::IsTargetGroup(eBattleObjectType group) const {
  const bool ownerPlayer = HasFlag(m_attackerGroup, eBattleObjectType::Player);
  const bool ownerEnemy = HasFlag(m_attackerGroup, eBattleObjectType::Enemy);
  switch (m_hitType) {
    case eDamageCalcType::Physical:
    case eDamageCalcType::Magic:
    case eDamageCalcType::Ignore:
      if (ownerPlayer) return !HasFlag(group, eBattleObjectType::Player);
      if (ownerEnemy) return !HasFlag(group, eBattleObjectType::Enemy);
      return true;
    case eDamageCalcType::Heal:
      if (ownerPlayer) return HasFlag(group, eBattleObjectType::Player);
      if (ownerEnemy) return HasFlag(group, eBattleObjectType::Enemy);
      return false;
    default: return false;
  }
}

eEngageType AttackData::ReceiveTypeOf(const BattleObject& obj) {
  return obj.Data != nullptr ? obj.Data->ReceiveType() : eEngageType::None;
}

// Healing has extra tests before the common group and engage tests: tokens are refused, and so are
// characters under HealBan. A unit counts as full at MaxLife plus m_healingLimit, so with 1000 of
// 1000 life and a limit of 200 it is still a target. The sum is made in 64 bits so that it cannot
// overflow.
bool AttackData::IsTarget(const BattleObject& obj) const {
  if (m_hitType == eDamageCalcType::Heal) {
    if (HasFlag(obj.ObjectType(), eBattleObjectType::Token)) return false;
    if (static_cast<int64_t>(obj.Life()) >= static_cast<int64_t>(obj.MaxLife()) + m_healingLimit) return false;
    const auto* chara = dynamic_cast<const Character*>(&obj);
    if (chara != nullptr && chara->Status.IsValid(CharacterStatus::Type::HealBan)) return false;
  }
  if (!IsTargetGroup(obj.ObjectType())) return false;
  return cEngageTypeExpand::IsAttackable(m_targetType, ReceiveTypeOf(obj));
}

bool AttackData::IsBlockingTarget(const BattleObject& obj) const {
  return !BlockListEmpty() && Contains(*m_blockList, &obj);
}

bool AttackData::IsAttackTarget(const BattleObject& obj) const {
  PassFilter pass;
  return IsAttackTargetFor(obj, pass);
}

// A null result means that no filter applies now, either because the owner is gone or because its
// own test says no. The callers then let the unit pass.
const BattleObject* AttackData::FilteringOwner() const {
  const BattleObject* owner = m_targetFilterOwner.get();
  if (owner == nullptr) return nullptr;
  return m_targetFilter.applies == nullptr || m_targetFilter.applies(*owner) ? owner : nullptr;
}

bool AttackData::IsAttackTargetFor(const BattleObject& obj, PassFilter& pass) const {
  if (!obj.IsTargetable() || !IsTarget(obj)) return false;
  // A covert unit can be struck only by an attacker that is blocking it; healing ignores
  // covertness.
  if (m_hitType != eDamageCalcType::Heal && obj.IsCovert() && !IsBlockingTarget(obj)) return false;
  if (m_targetFilter.accepts == nullptr) return true;
  // The owner is asked at most once per pass, and only when a unit got this far. The separate flag
  // is needed because null is a valid answer too.
  if (!pass.asked) {
    pass.asked = true;
    pass.owner = FilteringOwner();
  }
  return pass.owner == nullptr || m_targetFilter.accepts(*pass.owner, obj);
}

BattleObject* AttackData::AttackCandidate(FieldObject* field) const {
  // An object of a group this attack never reaches fails the full test too; the group is read
  // before the cast, since an enemy's range holds mostly other enemies.
  if (field == nullptr || !IsTargetGroup(field->ObjectType())) return nullptr;
  return AsBattleObject(field);
}

// Walks the attacker's range in order and stops with true as soon as visit returns true. A visitor
// that wants to see all candidates, as in GatherLockOn, returns false each time.
template <class F>
bool AttackData::AnyTargetCandidate(F&& visit) const {
  if (m_attacker == nullptr) return false;
  // The grid's enemies fail the group test of an attack that never reaches enemies: while the
  // list is as the grid wrote it, they are skipped unread (and, if still pending, never written).
  const std::vector<engine::Ref<FieldObject>>* written = nullptr;
  std::size_t skipFrom = 0;
  std::size_t skipTo = 0;
  const bool skip =
      !IsTargetGroup(eBattleObjectType::Enemy) && m_attacker->TargetObjectsBesideEnemySpan(written, skipFrom, skipTo);
  const std::vector<engine::Ref<FieldObject>>& list = skip ? *written : m_attacker->TargetObjects();
  // Without a usable span both bounds move to the end, so the loop below never jumps.
  if (!skip || skipFrom > skipTo || skipTo > list.size()) {
    skipFrom = list.size();
    skipTo = list.size();
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i == skipFrom) {
      // The span is half open: with 10 entries and a span from 3 to 8, the walk reads 0 to 2, then
      // 8 and 9.
      i = skipTo;
      if (i >= list.size()) break;
    }
    BattleObject* obj = AttackCandidate(list[i].get());
    if (obj != nullptr && visit(*obj)) return true;
  }
  return false;
}

// Stops at the first hit and sorts nothing, so it is cheaper than evaluating a lock-on. For the
// Block type a targetable entry of the block list is enough by itself, without the group, covert
// or filter tests; if there is none, the range is still searched.
bool AttackData::AttackTargetExists() const {
  if (m_targetType == eEngageType::Block && !BlockListEmpty()) {
    for (const auto& o : *m_blockList)
      if (o != nullptr && o->IsTargetable()) return true;
  }
  PassFilter pass;
  return AnyTargetCandidate([this, &pass](const BattleObject& obj) { return IsAttackTargetFor(obj, pass); });
}

bool AttackData::LockOnTargetExists(bool isBlockerOnly) const {
  if (!isBlockerOnly) return AttackTargetExists();
  return !BlockListEmpty() && std::any_of(m_blockList->begin(), m_blockList->end(),
                                          [](const auto& o) { return o != nullptr && o->IsTargetable(); });
}

AttackData::ObjectList AttackData::SelectAttackTargetList(const ObjectList& candidates) const {
  ObjectList filtered;
  PassFilter pass;
  for (const auto& o : candidates)
    if (o != nullptr && IsAttackTargetFor(*o, pass)) filtered.push_back(o);
  auto& comparer = const_cast<SortConfigManager::ComparerSlot&>(m_lockOnTargetComparer);
  return SortConfigManager::Instance()->SortTargetList(this, std::move(filtered), comparer);
}

// Fills candidates for an open rule. Blocked units come first and are not filtered here, so
// callers must still skip null and untargetable entries, as AppendTargetable and FirstLockOn do. A
// blocker-only rule never looks at the range.
void AttackData::GatherLockOn(const LockOnRule& rule, ObjectList& candidates) const {
  if (rule.isBlockerOnly || m_targetType == eEngageType::Block) {
    if (BlockListEmpty()) {
      candidates.clear();
    } else {
      candidates.assign(m_blockList->begin(), m_blockList->end());
    }
  }
  if (!rule.isBlockerOnly) {
    const std::size_t blocked = candidates.size();
    PassFilter pass;
    AnyTargetCandidate([this, &candidates, blocked, &pass](BattleObject& obj) {
      // The blocked count was taken before the walk, so each unit is compared only with the
      // blocked head and not with those added since.
      if (!obj.IsTargetable() || !IsAttackTargetFor(obj, pass)) return false;
      // The blocked ones come first, each once.
      const auto head = candidates.begin() + static_cast<std::ptrdiff_t>(blocked);
      if (blocked == 0 || std::none_of(candidates.begin(), head, [&obj](const auto& k) { return k.get() == &obj; }))
        candidates.emplace_back(&obj);
      return false;
    });
  }
  // One candidate is in order as it stands (a stable sort compares nothing then).
  if (candidates.size() > 1) {
    // The comparer is a cache of the sort service, not part of the rule's state.
    auto& comparer = const_cast<SortConfigManager::ComparerSlot&>(m_lockOnTargetComparer);
    candidates = SortConfigManager::Instance()->SortTargetList(this, std::move(candidates), comparer);
  }
}

AttackData::ObjectList AttackData::EvaluateLockOn(const LockOnRule& rule) const {
  // A fixed list is returned unfiltered, so it can hold units that are gone or no longer
  // targetable.
  if (rule.isFixed) return rule.fixed;
  // The candidates are gathered in a lent list: a lock-on is read several times a tick per attacker.
  engine::LentList<engine::Ref<BattleObject>> lent(ScratchLists());
  ObjectList& candidates = lent.Get();
  GatherLockOn(rule, candidates);
  // The targetable entries, each once, in sorted order.
  ObjectList sorted;
  AppendTargetable(candidates, sorted, SIZE_MAX, true);
  return sorted;
}

BattleObject* AttackData::FirstLockOn(const LockOnRule& rule) const {
  // A fixed list is read as it stands, without a copy.
  if (rule.isFixed) return rule.fixed.empty() ? nullptr : rule.fixed.front().get();
  // The head of EvaluateLockOn's list, without making the list.
  engine::LentList<engine::Ref<BattleObject>> lent(ScratchLists());
  ObjectList& candidates = lent.Get();
  GatherLockOn(rule, candidates);
  for (const auto& entry : candidates) {
    BattleObject* o = entry.get();
    if (o != nullptr && o->IsTargetable()) return o;
  }
  return nullptr;
}

// Stores an open rule and notes the position of its first target. A target number of 0 returns
// before anything changes, so an earlier lock-on stays; when no target exists the lock-on is
// dropped.
bool AttackData::LockOnTarget(bool isBlockerOnly) {
  if (GetTargetNum() == 0) return false;
  if (!LockOnTargetExists(isBlockerOnly)) {
    m_lockTargetList = nullptr;
    return false;
  }
  // A rule to be read is its kind alone: one of the same kind is kept (a clone may share it).
  if (m_lockTargetList == nullptr || m_lockTargetList->isFixed || m_lockTargetList->isBlockerOnly != isBlockerOnly) {
    auto rule = engine::MakeSpareShared<LockOnRule>();
    rule->isBlockerOnly = isBlockerOnly;
    m_lockTargetList = std::move(rule);
  }
  const BattleObject* first = FirstLockOn(*m_lockTargetList);
  if (first == nullptr) return false;
  // Kept so that GetTargetPos still has a place to aim at once the target is gone.
  m_lastTargetPos = first->transform()->position();
  return true;
}

void AttackData::ClearTarget() { m_lockTargetList = nullptr; }

// The lock-on goes before the blocked unit, so a blocking attacker without a lock-on still has a
// target.
BattleObject* AttackData::GetTarget() const {
  if (BattleObject* locked = LockTarget()) return locked;
  return BlockCharacter();
}

engine::Vector3 AttackData::GetTargetPos() {
  if (const BattleObject* target = GetTarget()) m_lastTargetPos = target->transform()->position();
  return m_lastTargetPos;
}

engine::Vector3 AttackData::GetAttackerPosition() const {
  return m_attacker != nullptr ? m_attacker->transform()->position() : engine::Vector3{};
}

// --- Blocking ---

bool AttackData::IsNewBlockTarget(const FieldObject& obj) const {
  const BattleObject* battleObject = AsBattleObject(&obj);
  return battleObject != nullptr && IsNewBlockTarget(*battleObject);
}

bool AttackData::IsNewBlockTarget(const BattleObject& obj) const {
  // A unit already blocking is never taken over; the optional select function can refuse others.
  if (obj.IsBlocking()) return false;
  return !m_selectBlockTargetFunction || m_selectBlockTargetFunction(obj);
}

AttackData::ObjectList AttackData::SelectionNewBlockTargetList() {
  ObjectList candidates;
  if (m_attacker == nullptr) return candidates;
  for (const auto& o : m_attacker->GetBlockObjects()) {
    BattleObject* obj = AsBattleObject(o.get());
    if (obj != nullptr && IsNewBlockTarget(*obj)) candidates.emplace_back(obj);
  }
  return SortConfigManager::Instance()->SortTargetList(this, std::move(candidates), m_blockTargetComparer);
}

// Brings the block list in line with the units now in block range: first it drops those that left
// or exceed m_blockNum, then it fills the free places in sorted order. Older blocks keep their
// place before newer ones.
void AttackData::UpdateBlock() {
  if (m_attacker == nullptr) return;
  const auto& inBlockRange = m_attacker->GetBlockObjects();
  const auto inRange = [&inBlockRange](const BattleObject* obj) {
    return std::any_of(inBlockRange.begin(), inBlockRange.end(), [obj](const auto& o) { return o.get() == obj; });
  };
  if (!BlockListEmpty()) {
    int count = 0;
    // Deregistering replaces the list and never changes it in place: the held one stays as it was.
    const std::shared_ptr<ObjectList> held = m_blockList;
    for (const auto& o : *held) {
      // Counts only the entries that stay. With m_blockNum 2 and A, B, C held, B leaving the range
      // keeps A and C; if all three are in range, C is dropped.
      if (o != nullptr && inRange(o.get()) && count < m_blockNum) {
        ++count;
      } else {
        DeregisterBlock(o.get(), true);
      }
    }
    if (static_cast<int>(m_blockList->size()) >= m_blockNum) return;
  } else if (m_blockNum <= 0) {
    return;
  }
  // Asked before the sorted list is built, so a tick without a new unit makes no list and no sort.
  const bool anyNew = std::any_of(inBlockRange.begin(), inBlockRange.end(),
                                  [this](const auto& o) { return o != nullptr && IsNewBlockTarget(*o); });
  if (!anyNew) return;
  for (const auto& o : SelectionNewBlockTargetList()) {
    // The size is read anew each turn because RegisterBlock lengthens the list.
    if (static_cast<int>(m_blockList->size()) >= m_blockNum) break;
    RegisterBlock(o.get(), true);
  }
}

// Adds the block on this side and, if mutual, on the target's side too, each only when missing, so
// repeating the call changes nothing. Neither side's m_blockNum is tested here; UpdateBlock tests
// its own before it calls.
void AttackData::RegisterBlock(BattleObject* target, bool mutual) {
  if (target == nullptr) return;
  if (!Contains(*m_blockList, target)) {
    NoteBlockListWrite();
    m_blockList->emplace_back(target);
  }
  if (mutual && m_attacker != nullptr && target->AttackData() != nullptr) {
    AttackData& other = *target->AttackData();
    if (!Contains(*other.m_blockList, m_attacker)) {
      NoteBlockListWrite();
      other.m_blockList->emplace_back(m_attacker);
    }
  }
}

void AttackData::DeregisterBlock(BattleObject* target, bool mutual) {
  // One noted write covers both lists replaced below, since the count belongs to the thread and
  // not to one attack data.
  NoteBlockListWrite();
  m_blockList = std::make_shared<ObjectList>(Without(*m_blockList, target));
  if (mutual && target != nullptr && target->AttackData() != nullptr) {
    AttackData& other = *target->AttackData();
    other.m_blockList = std::make_shared<ObjectList>(Without(*other.m_blockList, m_attacker));
  }
}

void AttackData::ClearBlock() {
  // An empty list is left as it is: nothing is written.
  if (BlockListEmpty()) return;
  NoteBlockListWrite();
  // The partners are released while this list still names them. Clearing it first would leave them
  // blocking an attacker that no longer blocks them.
  for (const auto& o : *m_blockList) {
    if (o == nullptr || o->AttackData() == nullptr) continue;
    AttackData& other = *o->AttackData();
    other.m_blockList = std::make_shared<ObjectList>(Without(*other.m_blockList, m_attacker));
  }
  m_blockList->clear();
}

// Restores this side only; the target's own block list is not touched.
void AttackData::ReBlock(BattleObject* target) {
  if (target != nullptr && !Contains(*m_blockList, target)) {
    NoteBlockListWrite();
    m_blockList->emplace_back(target);
  }
}

// Builds the blocks from nothing at each call instead of keeping the held ones as UpdateBlock
// does. A unit is taken only if it is within the attacker's range, free, ready to attack and able
// to target this attacker, so the test runs from the other unit's side.
void AttackData::UpdateMovingBlock() {
  ClearBlock();
  if (m_attacker == nullptr) return;
  // Copied, so the walk does not depend on the attacker's list staying the same while blocks are
  // registered.
  const std::vector<engine::Ref<FieldObject>> inBlockRange = m_attacker->GetBlockObjects();
  for (const auto& o : inBlockRange) {
    BattleObject* obj = AsBattleObject(o.get());
    if (obj == nullptr || obj->AttackData() == nullptr) continue;
    if (!m_attacker->InBlockRange(obj->GetPosition(), obj->ReceiveRange())) continue;
    if (obj->IsBlocking() || !obj->IsAttackReady() || !obj->AttackData()->IsTarget(*m_attacker)) continue;
    RegisterBlock(obj, true);
  }
}

int AttackData::GetBlockPriority(const BattleObject* target) const {
  const auto& list = *m_blockList;
  for (size_t i = 0; i < list.size(); ++i) {
    // Earlier blocks rank higher: in a list of three the first gives 3 and the last 1. A unit not
    // in the list, or null, gives 0.
    if (list[i].get() == target && target != nullptr) return static_cast<int>(list.size() - i);
  }
  return 0;
}

// --- Attack ---

void AttackData::AddPenetrationTargets(ObjectList& lockOn) const {
  if (m_penetrationRange <= 0 || lockOn.empty() || m_attacker == nullptr) return;
  const BattleObject* first = lockOn.front().get();
  if (first == nullptr) return;
  const engine::Vector3 from = GetAttackerPosition();
  const engine::Vector3 to = first->transform()->position();
  const engine::Vector2 dir{to.x - from.x, to.y - from.y};
  const float distance = std::sqrt(dir.x * dir.x + dir.y * dir.y);
  // Target and attacker at the same spot give no direction, and the division below would be by
  // zero.
  if (distance == 0.f) return;
  // The range is a percentage of the distance to the first target: 150 at distance 4 casts a ray
  // of length 6 from the attacker, ending 2 beyond that target.
  const float length = static_cast<float>(m_penetrationRange) / 100.f * distance;
  const eEngageType row = m_isPenetrationAllTarget ? eEngageType::All : m_targetType;
  for (const auto& hit : engine::Physics2D::RaycastAll({from.x, from.y}, {dir.x / distance, dir.y / distance}, length)) {
    if (hit.collider == nullptr) continue;
    // The battle object is looked up on the parent of the collider's object, so a collider without
    // a parent is passed over.
    engine::Transform* parent = hit.collider->transform()->parent();
    if (parent == nullptr) continue;
    const engine::Ref<BattleObject> owner = parent->gameObject()->GetComponent<BattleObject>();
    if (owner == nullptr || owner.get() == first) continue;
    // m_isPenetrationAllTarget widens only the engage type; the group test still keeps the
    // attacker's own side out of a damaging ray.
    if (!IsTargetGroup(owner->ObjectType()) || !cEngageTypeExpand::IsAttackable(row, ReceiveTypeOf(*owner))) continue;
    lockOn.push_back(owner);
  }
}

// Turns the current lock-on into a fixed list and strikes each entry. Without a lock-on the fixed
// list is empty and replaces it all the same, so IsLockTarget is false afterwards.
void AttackData::Attack(engine::Vector3 missileShotPos) {
  // The struck targets are listed in the new fixed rule itself, read from the lock-on without a
  // list of its own; the rule is held here, so a hit that locks on anew leaves the walk's list be.
  auto rule = engine::MakeSpareShared<LockOnRule>();
  rule->isFixed = true;
  ObjectList& fixed = rule->fixed;
  const auto limit = static_cast<std::size_t>(std::max(GetTargetNum(), 0));
  if (m_lockTargetList != nullptr && m_lockTargetList->isFixed) {
    // Repeats are kept in a fixed list, so a unit named twice is struck twice; an open rule lists
    // each unit once.
    AppendTargetable(m_lockTargetList->fixed, fixed, limit, false);
  } else if (m_lockTargetList != nullptr) {
    engine::LentList<engine::Ref<BattleObject>> lent(ScratchLists());
    GatherLockOn(*m_lockTargetList, lent.Get());
    AppendTargetable(lent.Get(), fixed, limit, true);
  }
  // Added after the limit was applied, so an attack on one target can still strike more along the
  // ray.
  AddPenetrationTargets(fixed);
  m_lockTargetList = rule;
  for (const auto& target : fixed) {
    // Penetration hits are not tested for targetability, but nothing strikes what is gone.
    if (IsGone(target.get())) continue;
    ActAttack(target.get(), missileShotPos);
  }
}

std::shared_ptr<DamageCalculater> AttackData::CreateAssaultData(BattleObject* target) const {
  auto data = engine::MakeSpareShared<DamageCalculater>(m_attacker, target, nullptr, true);
  data->SetHitType(m_hitType);
  data->SetCritical(m_critical);
  return data;
}

// Delivers one hit. With a missile id the damage data goes to the new missile and the method ends
// there, so the effect and hit stop below belong to near attacks alone. A missing missile row is
// logged and the hit is dropped without damage.
void AttackData::ActAttack(BattleObject* target, engine::Vector3 missileShotPos) {
  if (target == nullptr) return;
  std::shared_ptr<DamageCalculater> data = CreateAssaultData(target);
  if (m_missileResourceData.MissileId != 0) {
    const cMissileData* row = m_missileResourceData.MissileData.get();
    if (row == nullptr) {
      engine::Debug::LogError("attack not shot, missile table has no row " +
                              std::to_string(m_missileResourceData.MissileId));
      return;
    }
    // The attacker's present type is preferred; the group stored at construction serves when there
    // is no attacker.
    const eBattleObjectType side = m_attacker != nullptr ? m_attacker->ObjectType() : m_attackerGroup;
    engine::Ref<Missile> missile = MissileResourceLoader::Instance()->CreateMissile(
        *row, m_missileResourceData.CharacterResourceId, *data, missileShotPos, target, side, false);
    if (missile != nullptr) MissileManager::Instance()->AddMissile(missile);
    return;
  }
  data->SetEffect(m_particleName, 0);
  DamageCalcManager::Instance()->Add(data);
  const bool healer = m_attacker != nullptr && m_attacker->HitType() == eDamageCalcType::Heal;
  // Only a target that is moving is halted, for HitStopTicks. Bosses are exempt, and so are
  // targets of an attacker whose own hit type is Heal.
  if (target->IsMoving() && !healer && !HasFlag(target->ObjectType(), eBattleObjectType::Boss)) {
    target->AddBuff(cBuffTypeExpand::CreateBuff(eBuffType::HitStop, BuffParamData::Params{}, HitStopTicks, nullptr,
                                                CharacterStatus::Type::None));
  }
}
