#include "battle/units/buffs/BuffManager.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "battle/talents/conditions/InvokingCondition.h"
#include "battle/units/buffs/PriorityOrder.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/units/tokens/TokenManager.h"
#include "foundation/core/StateWorld.h"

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

// Takes off the buffs that ended, in list order, counts those the walks count, and asks for the
// soonest end of the rest. Out of line: few turns walk, and the pass's loop keeps the check alone.
[[gnu::noinline]] void WalkBuffTime(BattleObject& target, const std::vector<std::shared_ptr<BuffBase>>& list) {
  const uint32_t next = target.BuffPasses() + 1;
  uint32_t due = std::numeric_limits<uint32_t>::max();
  target.ForgetBuffTimeDue();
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
      due = std::min(due, buff->TimeDue(next));
    }
    ++i;
  }
  target.AskBuffTimeBy(due);
}

}  // namespace

uint64_t BuffManager::NextStamp() {
  struct BuffStamps {
    uint64_t last = 0;
  };
  return ++WorldStatic<BuffStamps>().last;
}

void BuffManager::Action() {
  m_battleObjectsCache.clear();
  AppendObjects(PlayerManager::Instance()->GetBattleObjects(), m_battleObjectsCache);
  AppendObjects(EnemyManager::Instance()->GetBattleObjects(), m_battleObjectsCache);
  AppendObjects(TokenManager::Instance()->GetBattleObjects(), m_battleObjectsCache);

  // A kept fill tells its areas by their places in the list at a revision.
  if (m_isChangeBuffList && SortByPriorityStably(m_areaBuffList)) m_areaRevision = NextStamp();
  UpdateAreaBuffTime();
  TakePassAreas(m_passAreas);
  HoldCovers();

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
    // A turn that walks no buff time and whose update stays held leaves the object's range as it is.
    const bool still = !object.IsBuffTimeDue() && object.ParamBuffHeld();
    UpdateSingleBuffTime(object);
    const bool held = UpdateBuffStatus(object, m_passAreas, true);
    // An action may reach any range; a held update changes the object's own range alone, and only
    // when it runs. Only a list whose every area fills the ledger alone reads the covers: a change
    // of the list to one takes them again.
    if ((!held || (!still && IsCoverCentre(object))) && AreasFillLedgerOnly()) HoldCovers();
  }
}

inline uint64_t BuffManager::ConditionsStamp(PassAreas& areas) {
  if (areas.marksRevision == InvokingCondition::Revision() && areas.marksListRevision == areas.revision) {
    return areas.conditionsStamp;
  }
  return TakeConditionsStamp(areas);
}

uint64_t BuffManager::CoverStamp() {
  // The list first: the conditions' stamp reads its areas.
  if (m_passAreas.revision != m_areaRevision || m_coversRevision != m_passAreas.revision ||
      m_coversConditions != ConditionsStamp(m_passAreas) || m_coversKinds != m_passAreas.kindsTaken) {
    HoldCovers();
  }
  return m_coverStamp;
}

void BuffManager::HoldCovers() {
  // An update may have taken back an area that nothing else holds: the list is taken again before
  // any of its areas is read.
  if (m_passAreas.revision != m_areaRevision) TakePassAreas(m_passAreas);
  const std::vector<PassArea>& list = m_passAreas.list;
  bool same = m_covers.size() == list.size() && m_coversRevision == m_passAreas.revision &&
              m_coversConditions == ConditionsStamp(m_passAreas) && m_coversKinds == m_passAreas.kindsTaken;
  m_covers.resize(list.size());
  m_coverCentres.clear();
  m_coverCentreBits = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    AreaCover now;
    now.circle = list[i].check.CircleNow(now.at);
    same = same && now == m_covers[i];
    m_covers[i] = now;
    const BattleObject* centre = list[i].check.Center();
    if (now.circle && !IsCoverCentre(*centre)) {
      m_coverCentres.push_back(centre);
      m_coverCentreBits |= uint64_t{1} << CoverCentreBit(*centre);
    }
  }
  m_coversRevision = m_passAreas.revision;
  m_coversConditions = ConditionsStamp(m_passAreas);
  m_coversKinds = m_passAreas.kindsTaken;
  if (!same) m_coverStamp = NextStamp();
}

bool BuffManager::RecallsCover(BattleObject& target, const BuffArea::Candidate& candidate) {
  const BattleObject::BuffCover* cover = target.KeptBuffCover();
  if (cover == nullptr || cover->stamp != CoverStamp()) return false;
  if (cover->isActingInvincible != candidate.IsActingInvincible() || cover->isIndomitable != candidate.IsIndomitable()) {
    return false;
  }
  const engine::Vector3 position = target.GetPosition();
  const double dx = static_cast<double>(position.x) - cover->x;
  const double dy = static_cast<double>(position.y) - cover->y;
  if (!(dx * dx + dy * dy < static_cast<double>(cover->marginSquared))) return false;
  if (cover->receiveRange != target.ReceiveRange() || cover->type != candidate.Type()) return false;
  return target.HoldsBuffFill(target.KeptBuffCovering(), m_areaRevision);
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
  if (!kindsHold) {
    areas.kinds.clear();
    ++areas.kindsTaken;
  }
}

const BuffManager::KindAreas* BuffManager::KindAreasOf(PassAreas& areas, const BuffArea::Candidate& candidate) {
  if (areas.list.size() > kKindAreasMax) return nullptr;
  if (areas.kindsConditions != ConditionsStamp(areas)) {
    areas.kinds.clear();
    ++areas.kindsTaken;
    areas.kindsConditions = areas.conditionsStamp;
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

[[gnu::noinline]] uint64_t BuffManager::TakeConditionsStamp(PassAreas& areas) {
  bool same = areas.conditionMarks.size() == areas.list.size();
  areas.conditionMarks.resize(areas.list.size());
  for (std::size_t i = 0; i < areas.list.size(); ++i) {
    PassAreas::ConditionMark mark;
    if (const InvokingCondition* condition = areas.list[i].area->ActivateCondition().get()) {
      mark = {condition, condition->Rows().size(), condition->IsIgnoreAbility()};
    }
    same = same && mark == areas.conditionMarks[i];
    areas.conditionMarks[i] = mark;
  }
  areas.marksRevision = InvokingCondition::Revision();
  areas.marksListRevision = areas.revision;
  if (!same) areas.conditionsStamp = NextStamp();
  return areas.conditionsStamp;
}

void BuffManager::UpdateAreaBuffTime() {
  for (std::size_t i = 0; i < m_areaBuffList.size();) {
    BuffArea* area = m_areaBuffList[i].get();
    if (area->IsArrivalTerminal()) {
      m_areaBuffList.erase(m_areaBuffList.begin() + static_cast<std::ptrdiff_t>(i));
      m_areaRevision = NextStamp();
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
  // The held buffs' time is the object's count of turns: before the soonest end among them none
  // ends, and the walk would find nothing to do.
  if (target.IsBuffTimeDue()) WalkBuffTime(target, list);
  target.CountBuffPass();
}

void BuffManager::UpdateBuffStatus(BattleObject* target) {
  if (target == nullptr) return;
  // Between passes a centre may have gone or been bound anew.
  TakePassAreas(m_singleAreas);
  UpdateBuffStatus(*target, m_singleAreas, false);
}

bool BuffManager::KeepCovers(CoverKeep& keep, std::size_t at, const PassArea& area, const BuffArea::Candidate& candidate) {
  AreaCover now;
  if (keep.held && (now.circle = area.check.CircleNow(now.at))) {
    // Not as the pass saw it: what was kept by the cover before is asked afresh.
    if (!(at < m_covers.size() && now == m_covers[at])) HoldCovers();
    double margin = 0.0;
    const bool covers = BuffArea::PassCheck::CircleCovers(now.at, keep.position, keep.receiveRange, margin);
    keep.margin = std::min(keep.margin, margin);
    return covers;
  }
  keep.held = false;
  return area.check.CoversObject(candidate);
}

template <class Covered>
void BuffManager::WalkCoveringAreas(PassAreas& areas, const BuffArea::Candidate& candidate, CoverKeep* keep,
                                    Covered&& covered) {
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
      if ((whole >> at & 1) == 0 &&
          !(keep != nullptr ? KeepCovers(*keep, at, area, candidate) : area.check.CoversObject(candidate))) {
        continue;
      }
      covered(at, *area.area);
      if (areas.revision != m_areaRevision || conditions != InvokingCondition::Revision()) {
        i = at + 1;
        break;
      }
    }
  }
  if (keep != nullptr && i < m_areaBuffList.size()) keep->held = false;
  // A talent the clear stops or an action gives may lay or take back an area: the list is then
  // taken again and walked on from the same place.
  for (; i < m_areaBuffList.size(); ++i) {
    if (areas.revision != m_areaRevision) TakePassAreas(areas);
    // Held, not copied: the check keeps its condition's answers in it.
    const PassArea& area = areas.list[i];
    if (area.check.Covers(candidate)) covered(i, *area.area);
  }
}

bool BuffManager::JudgeAreasFillLedgerOnly() {
  m_ledgerAreasRevision = m_areaRevision;
  m_ledgerAreas = m_areaBuffList.size() <= kKindAreasMax &&
                  std::all_of(m_areaBuffList.begin(), m_areaBuffList.end(), [](const std::shared_ptr<BuffArea>& area) {
                    return area->Buff()->FillKind() != BuffBase::Fill::Other;
                  });
  return m_ledgerAreas;
}

bool BuffManager::UpdateBuffStatus(BattleObject& target, PassAreas& areas, bool passCover) {
  // No buff action adds or removes buffs or areas: the lists hold their records throughout.
  const auto fillOwn = [&target](BuffParamData& param) {
    const std::vector<std::shared_ptr<BuffBase>>& list = target.BuffList();
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (BuffBase* buff = list[i].get()) buff->BuffAction(&target, param);
    }
  };
  // Where every action only writes figures of its own, none changes what a check reads: the
  // covering areas are asked first, and while they and the buff list are those of the last fill
  // the ledger holds what a fill would make (most objects, most ticks). While the object stands
  // within its cover's margin, the walk would find the same areas again.
  if (target.FillsLedgerOnly() && AreasFillLedgerOnly()) {
    const BuffArea::Candidate candidate(target);
    if (passCover && RecallsCover(target, candidate)) {
      target.UpdateParamBuffUnlessHeld();
      return true;
    }
    CoverKeep keep{target.GetPosition(), target.ReceiveRange(), std::numeric_limits<double>::infinity()};
    uint64_t covering = 0;
    WalkCoveringAreas(areas, candidate, passCover ? &keep : nullptr,
                      [&covering](std::size_t at, BuffArea&) { covering |= uint64_t{1} << at; });
    bool held = target.HoldsBuffFill(covering, m_areaRevision);
    if (!held) {
      target.ClearParamBuff();
      BuffParamData& param = target.GetBuffParamData();
      fillOwn(param);
      bool readsResistance = false;
      for (uint64_t left = covering; left != 0; left &= left - 1) {
        BuffArea& area = *areas.list[static_cast<std::size_t>(std::countr_zero(left))].area;
        area.Action(&target, param);
        readsResistance = readsResistance || area.Buff()->FillKind() == BuffBase::Fill::OwnResisted;
      }
      target.KeepBuffFill(covering, readsResistance, m_areaRevision);
    }
    if (passCover && keep.held) {
      // Rounded down, so that a move the square allows is within the margin.
      const double squared = keep.margin * keep.margin;
      float marginSquared = static_cast<float>(squared);
      if (static_cast<double>(marginSquared) > squared) marginSquared = std::nextafter(marginSquared, 0.f);
      target.KeepBuffCover({CoverStamp(), marginSquared, keep.position.x, keep.position.y, keep.receiveRange,
                            candidate.Type(), candidate.IsActingInvincible(), candidate.IsIndomitable()});
    }
    target.UpdateParamBuffUnlessHeld();
    return held;
  }
  target.ClearParamBuff();
  BuffParamData& param = target.GetBuffParamData();
  fillOwn(param);
  WalkCoveringAreas(areas, BuffArea::Candidate(target), nullptr,
                    [&target, &param](std::size_t, BuffArea& area) { area.Action(&target, param); });
  target.UpdateParamBuff();
  return false;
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
  m_areaRevision = NextStamp();
}

void BuffManager::RemoveAreaBuff(const std::shared_ptr<BuffArea>& area) {
  const auto it = std::find(m_areaBuffList.begin(), m_areaBuffList.end(), area);
  if (it != m_areaBuffList.end()) m_areaBuffList.erase(it);
  m_isChangeBuffList = true;
  m_areaRevision = NextStamp();
}

void BuffManager::ActClear() {
  m_areaBuffList.clear();
  m_areaRevision = NextStamp();
  m_battleObjectsCache.clear();
}
