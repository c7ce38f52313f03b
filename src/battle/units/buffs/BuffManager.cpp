#include "battle/units/buffs/BuffManager.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "battle/talents/conditions/InvokingCondition.h"
#include "battle/units/buffs/PriorityOrder.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/units/tokens/TokenManager.h"

namespace {

// The objects that are still there, in list order. Their slots lie apart: each is asked for a few
// objects ahead of its lookup.
template <class List>
void AppendObjects(const List& list, std::vector<BattleObject*>& cache) {
  constexpr std::size_t kSlotAhead = 8;
  for (std::size_t i = 0; i < list.size() && i < kSlotAhead; ++i) list[i].PrefetchSlot();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i + kSlotAhead < list.size()) list[i + kSlotAhead].PrefetchSlot();
    if (BattleObject* object = list[i].get()) cache.push_back(object);
  }
}

}  // namespace

void BuffManager::Action() {
  m_battleObjectsCache.clear();
  AppendObjects(PlayerManager::Instance()->GetBattleObjects(), m_battleObjectsCache);
  AppendObjects(EnemyManager::Instance()->GetBattleObjects(), m_battleObjectsCache);
  AppendObjects(TokenManager::Instance()->GetBattleObjects(), m_battleObjectsCache);

  if (m_isChangeBuffList) SortByPriorityStably(m_areaBuffList);
  UpdateAreaBuffTime();
  TakePassAreas(m_passAreas);

  // An object's buff state lies in many records: asked for a few turns ahead, they come into the
  // cache while the objects before it run. Each stage reads what the one before asked for, one
  // turn apart: asked further ahead, the lines of the objects in between crowd them out of the
  // cache before they are read.
  constexpr std::size_t kStageAhead[3] = {3, 2, 1};
  const std::size_t count = m_battleObjectsCache.size();
  for (int stage = 0; stage < 3; ++stage) {
    for (std::size_t at = 0; at < kStageAhead[stage] && at < count; ++at) {
      m_battleObjectsCache[at]->PrefetchBuffPass(stage);
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    for (int stage = 0; stage < 3; ++stage) {
      if (i + kStageAhead[stage] < count) m_battleObjectsCache[i + kStageAhead[stage]]->PrefetchBuffPass(stage);
    }
    BattleObject& object = *m_battleObjectsCache[i];
    UpdateSingleBuffTime(object);
    UpdateBuffStatus(object, m_passAreas);
  }
}

void BuffManager::TakePassAreas(PassAreas& areas) const {
  // The kinds' areas hold while the list stays and every area's kind checks answer as before (a
  // centre lost or bound changes whether a range type admits anyone, and whether it covers a kind).
  const bool sameList = areas.revision == m_areaRevision && areas.list.size() == m_areaBuffList.size();
  bool kindsHold = sameList;
  if (!sameList) areas.list.clear();
  for (std::size_t i = 0; i < m_areaBuffList.size(); ++i) {
    BuffArea* area = m_areaBuffList[i].get();
    const PassArea taken{area, BuffArea::PassCheck(*area)};
    if (!sameList) {
      areas.list.push_back(taken);
      continue;
    }
    kindsHold = kindsHold && areas.list[i].area == area && taken.check.PassesKindAs(areas.list[i].check) &&
                taken.check.CoversEveryKindPassing() == areas.list[i].check.CoversEveryKindPassing();
    areas.list[i] = taken;
  }
  areas.revision = m_areaRevision;
  if (!kindsHold) areas.kinds.clear();
}

const BuffManager::KindAreas* BuffManager::KindAreasOf(PassAreas& areas, const BuffArea::Candidate& candidate) {
  if (areas.list.size() > kKindAreasMax) return nullptr;
  if (areas.kindsConditionRevision != InvokingCondition::Revision()) {
    areas.kinds.clear();
    areas.kindsConditionRevision = InvokingCondition::Revision();
  }
  const eBattleObjectType type = candidate.Type();
  for (const KindAreas& kind : areas.kinds) {
    if (kind.type == type && kind.isActingInvincible == candidate.IsActingInvincible() &&
        kind.isIndomitable == candidate.IsIndomitable()) {
      return &kind;
    }
  }
  if (areas.kinds.size() >= kKindsMax) return nullptr;
  KindAreas taken{type, candidate.IsActingInvincible(), candidate.IsIndomitable()};
  for (std::size_t i = 0; i < areas.list.size(); ++i) {
    const BuffArea::PassCheck& check = areas.list[i].check;
    if (!check.PassesKind(candidate)) continue;
    taken.areas |= uint64_t{1} << i;
    if (check.CoversEveryKindPassing()) taken.whole |= uint64_t{1} << i;
  }
  areas.kinds.push_back(taken);
  return &areas.kinds.back();
}

void BuffManager::UpdateAreaBuffTime() {
  for (std::size_t i = 0; i < m_areaBuffList.size();) {
    BuffArea* area = m_areaBuffList[i].get();
    if (area->IsArrivalTerminal()) {
      m_areaBuffList.erase(m_areaBuffList.begin() + static_cast<std::ptrdiff_t>(i));
      ++m_areaRevision;
      continue;
    }
    area->UpdateTime();
    if (area->IsNeedCenterObjectUpdate()) {
      for (BattleObject* object : m_battleObjectsCache) area->UpdateCenterObject(object);
    }
    ++i;
  }
}

void BuffManager::UpdateSingleBuffTime(BattleObject& target) {
  const std::vector<std::shared_ptr<BuffBase>>& list = target.BuffList();
  for (std::size_t i = 0; i < list.size();) {
    BuffBase* buff = list[i].get();
    if (buff != nullptr && buff->TerminalTime() > 0) {
      if (buff->IsArrivalTerminal()) {
        // Held here so that removing it from the list does not free it mid-call.
        const std::shared_ptr<BuffBase> held = list[i];
        target.RemoveBuff(held);
        continue;
      }
      buff->UpdateTime();
    }
    ++i;
  }
}

void BuffManager::UpdateBuffStatus(BattleObject* target) {
  if (target == nullptr) return;
  // Between passes a centre may have gone or been bound anew.
  TakePassAreas(m_singleAreas);
  UpdateBuffStatus(*target, m_singleAreas);
}

template <class Covered>
void BuffManager::WalkCoveringAreas(PassAreas& areas, const BuffArea::Candidate& candidate, Covered&& covered) {
  if (areas.revision != m_areaRevision) TakePassAreas(areas);
  std::size_t i = 0;
  // The kind's areas alone are asked of the object, while no action changes the list or a
  // condition; from a change on, every area after it is asked in full.
  if (const KindAreas* kind = KindAreasOf(areas, candidate)) {
    const uint64_t conditions = InvokingCondition::Revision();
    const uint64_t whole = kind->whole;
    i = m_areaBuffList.size();
    for (uint64_t kindAreas = kind->areas; kindAreas != 0; kindAreas &= kindAreas - 1) {
      const auto at = static_cast<std::size_t>(std::countr_zero(kindAreas));
      const PassArea& area = areas.list[at];
      if ((whole >> at & 1) == 0 && !area.check.CoversObject(candidate)) continue;
      covered(*area.area);
      if (areas.revision != m_areaRevision || conditions != InvokingCondition::Revision()) {
        i = at + 1;
        break;
      }
    }
  }
  // A talent the clear stops or an action gives may lay or take back an area: the list is then
  // taken again and walked on from the same place.
  for (; i < m_areaBuffList.size(); ++i) {
    if (areas.revision != m_areaRevision) TakePassAreas(areas);
    // Held, not copied: the check keeps its condition's answers in it.
    const PassArea& area = areas.list[i];
    if (area.check.Covers(candidate)) covered(*area.area);
  }
}

bool BuffManager::AreasFillLedgerOnly() {
  if (m_ledgerAreasRevision != m_areaRevision) {
    m_ledgerAreasRevision = m_areaRevision;
    m_ledgerAreas = std::all_of(m_areaBuffList.begin(), m_areaBuffList.end(), [](const std::shared_ptr<BuffArea>& area) {
      return area->Buff()->FillKind() != BuffBase::Fill::Other;
    });
  }
  return m_ledgerAreas;
}

void BuffManager::UpdateBuffStatus(BattleObject& target, PassAreas& areas) {
  // No buff action adds or removes buffs or areas: the lists hold their records throughout.
  const auto fillOwn = [&target](BuffParamData& param) {
    const std::vector<std::shared_ptr<BuffBase>>& list = target.BuffList();
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (BuffBase* buff = list[i].get()) buff->BuffAction(&target, param);
    }
  };
  // Where every action only writes figures of its own, none changes what a check reads: the
  // covering areas are asked first, and while they and the buff list are those of the last fill
  // the ledger holds what a fill would make (most objects, most ticks).
  if (target.FillsLedgerOnly() && AreasFillLedgerOnly()) {
    m_covering.clear();
    WalkCoveringAreas(areas, BuffArea::Candidate(target), [this](BuffArea& area) { m_covering.push_back(&area); });
    if (!target.HoldsBuffFill(m_covering, m_areaRevision)) {
      target.ClearParamBuff();
      BuffParamData& param = target.GetBuffParamData();
      fillOwn(param);
      for (BuffArea* area : m_covering) area->Action(&target, param);
      target.KeepBuffFill(m_covering, m_areaRevision);
    }
    target.UpdateParamBuffUnlessHeld();
    return;
  }
  target.ClearParamBuff();
  BuffParamData& param = target.GetBuffParamData();
  fillOwn(param);
  WalkCoveringAreas(areas, BuffArea::Candidate(target), [&target, &param](BuffArea& area) { area.Action(&target, param); });
  target.UpdateParamBuff();
}

void BuffManager::UpdateBuffStatus(const CharacterDataBase* data, BuffParamData& paramData, engine::Vector3 point) {
  paramData.Clear();
  for (std::size_t i = 0; i < m_areaBuffList.size(); ++i) {
    const std::shared_ptr<BuffArea> area = m_areaBuffList[i];
    if (area->CheckTarget(data, point)) area->Action(nullptr, paramData);
  }
}

void BuffManager::AddAreaBuff(std::shared_ptr<BuffArea> area) {
  if (area == nullptr) return;
  m_areaBuffList.push_back(std::move(area));
  m_isChangeBuffList = true;
  ++m_areaRevision;
}

void BuffManager::RemoveAreaBuff(const std::shared_ptr<BuffArea>& area) {
  const auto it = std::find(m_areaBuffList.begin(), m_areaBuffList.end(), area);
  if (it != m_areaBuffList.end()) m_areaBuffList.erase(it);
  m_isChangeBuffList = true;
  ++m_areaRevision;
}

void BuffManager::ActClear() {
  m_areaBuffList.clear();
  ++m_areaRevision;
  m_battleObjectsCache.clear();
}
