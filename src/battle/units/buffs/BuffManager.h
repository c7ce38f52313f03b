#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "account/battle/BuffParamData.h"
#include "battle/units/areas/BuffArea.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "foundation/core/Singleton.h"

class BattleObject;
class CharacterDataBase;

// Works out every battle object's buffed state afresh each tick from its own buffs and the area
// buffs that cover it, and counts the buffs' time down.
class BuffManager : public Singleton<BuffManager> {
 public:
  // The per-tick pass over the player units, enemies and tokens, in that order.
  void Action();
  // Rebuilds one object's buffed state now.
  void UpdateBuffStatus(BattleObject* target);
  // What the area buffs would give a unit of that data standing at point (the deploy preview).
  void UpdateBuffStatus(const CharacterDataBase* data, BuffParamData& paramData, engine::Vector3 point);
  void AddAreaBuff(std::shared_ptr<BuffArea> area);
  // Removes that very record.
  void RemoveAreaBuff(const std::shared_ptr<BuffArea>& area);
  const std::vector<std::shared_ptr<BuffArea>>& AreaBuffList() const { return m_areaBuffList; }

 protected:
  void ActClear() override;

 private:
  // The areas in list order with their checks as a pass asks them, taken at a revision of the list.
  struct PassArea {
    BuffArea* area;
    BuffArea::PassCheck check;
  };
  // Which areas' kind checks an object of one type and gate state passes, one bit per area in
  // list order: the objects of a pass fall into a handful of kinds.
  struct KindAreas {
    eBattleObjectType type = eBattleObjectType::None;
    bool isActingInvincible = false;
    bool isIndomitable = false;
    uint64_t areas = 0;
    // Of those, the areas that cover every object of the kind: no object check is asked.
    uint64_t whole = 0;
  };
  struct PassAreas {
    std::vector<PassArea> list;
    uint64_t revision = 0;
    // Taken at the conditions' revision, for a list of at most kKindAreasMax areas; kept from
    // pass to pass while the areas' kind checks stay.
    std::vector<KindAreas> kinds;
    uint64_t kindsConditionRevision = 0;
  };
  static constexpr std::size_t kKindAreasMax = 64;
  static constexpr std::size_t kKindsMax = 16;
  void UpdateSingleBuffTime(BattleObject& target);
  void UpdateAreaBuffTime();
  void TakePassAreas(PassAreas& areas) const;
  void UpdateBuffStatus(BattleObject& target, PassAreas& areas);
  // Asks the areas' checks of the candidate in list order and hands every area that covers it to
  // covered, in that order.
  template <class Covered>
  void WalkCoveringAreas(PassAreas& areas, const BuffArea::Candidate& candidate, Covered&& covered);
  // Whether every area's action writes figures of its own into the ledger alone, judged once per
  // revision of the list.
  bool AreasFillLedgerOnly();
  // The areas a candidate's kind passes, taken on the first object of that kind; null when the
  // kinds are not kept (too many areas or kinds).
  static const KindAreas* KindAreasOf(PassAreas& areas, const BuffArea::Candidate& candidate);

  std::vector<std::shared_ptr<BuffArea>> m_areaBuffList;
  // The pass's objects, looked up once as it starts: no battle object is released within it (its
  // destruction waits for the frame's end).
  std::vector<BattleObject*> m_battleObjectsCache;
  // Moves with every area that comes or goes: a taken list of another revision is taken again.
  uint64_t m_areaRevision = 1;
  // The per-tick pass's areas, and those of an update asked on its own.
  PassAreas m_passAreas;
  PassAreas m_singleAreas;
  uint64_t m_ledgerAreasRevision = 0;
  bool m_ledgerAreas = false;
  // The areas covering the object in turn, asked before its fill.
  std::vector<BuffArea*> m_covering;
  // Never cleared: once an area buff came or went, the list is re-sorted every tick.
  bool m_isChangeBuffList = false;
};
