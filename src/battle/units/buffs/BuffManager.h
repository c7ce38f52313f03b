#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "account/battle/BuffParamData.h"
#include "battle/units/areas/BuffArea.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "foundation/core/WorldSingleton.h"

class BattleObject;
class CharacterDataBase;

// Works out every battle object's buffed state afresh each tick from its own buffs and the area
// buffs that cover it, and counts the buffs' time down.
class BuffManager : public WorldSingleton<BuffManager> {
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
    // Taken at the conditions' stamp, for a list of at most kKindAreasMax areas; kept from
    // pass to pass while the areas' kind checks stay.
    std::vector<KindAreas> kinds;
    uint64_t kindsConditions = 0;
    // The areas' conditions as their rows and flag stood, at a revision of the conditions and of
    // the list: rows are only ever added, so the same count is the same rows. The stamp moves when
    // any differs; a revision moved by other conditions alone leaves the kinds and covers.
    struct ConditionMark {
      const InvokingCondition* condition = nullptr;
      std::size_t rows = 0;
      bool ignoreAbility = false;
      bool operator==(const ConditionMark&) const = default;
    };
    std::vector<ConditionMark> conditionMarks;
    uint64_t marksRevision = 0;
    uint64_t marksListRevision = 0;
    uint64_t conditionsStamp = 0;
    // Moves whenever the kinds are dropped.
    uint64_t kindsTaken = 0;
  };
  // What an area's object check answers an object that passes its kind checks by, as the per-tick
  // pass last saw it: the circle test alone of that circle, or something else.
  struct AreaCover {
    bool circle = false;
    BuffArea::PassCheck::Circle at;
    bool operator==(const AreaCover& other) const { return circle == other.circle && (!circle || at == other.at); }
  };
  // How a walk keeps an object's cover: where it stands, its receive range, and the margin so far.
  struct CoverKeep {
    engine::Vector3 position;
    int receiveRange = 0;
    double margin = 0.0;
    // Every area asked of the object was a circle test alone.
    bool held = true;
  };
  static constexpr std::size_t kKindAreasMax = 64;
  static constexpr std::size_t kKindsMax = 16;
  void UpdateSingleBuffTime(BattleObject& target);
  void UpdateAreaBuffTime();
  void TakePassAreas(PassAreas& areas) const;
  // passCover: the per-tick pass's update, which keeps and recalls the objects' covers. Whether
  // the object's ledger held (no action ran).
  bool UpdateBuffStatus(BattleObject& target, PassAreas& areas, bool passCover);
  // Asks the areas' checks of the candidate in list order and hands every area that covers it to
  // covered, with its place, in that order. With keep, the circle tests alone are asked by the
  // pass's covers, keeping the margin.
  template <class Covered>
  void WalkCoveringAreas(PassAreas& areas, const BuffArea::Candidate& candidate, CoverKeep* keep, Covered&& covered);
  bool KeepCovers(CoverKeep& keep, std::size_t at, const PassArea& area, const BuffArea::Candidate& candidate);
  // The stamp of the pass's covers, taken again first if the areas, their kinds or the conditions
  // moved since.
  uint64_t CoverStamp();
  // Takes the pass's covers as the areas stand now; the stamp moves if any differs.
  void HoldCovers();
  // Asked after most turns: the centres' bits tell most objects apart without the list.
  bool IsCoverCentre(const BattleObject& object) const {
    return (m_coverCentreBits >> CoverCentreBit(object) & 1) != 0 &&
           std::find(m_coverCentres.begin(), m_coverCentres.end(), &object) != m_coverCentres.end();
  }
  // Six bits of the object's address, mixed.
  static unsigned CoverCentreBit(const BattleObject& object) {
    return static_cast<unsigned>((reinterpret_cast<std::uintptr_t>(&object) * 0x9E3779B97F4A7C15u) >> 58);
  }
  // Whether the object's kept fill holds with the covering areas it was kept with, its cover
  // telling that a walk would find them again.
  bool RecallsCover(BattleObject& target, const BuffArea::Candidate& candidate);
  // Whether every area's action writes figures of its own into the ledger alone, judged once per
  // revision of the list (of at most kKindAreasMax areas, one bit each in a kept fill). Asked on
  // every turn: judged out of line.
  bool AreasFillLedgerOnly() { return m_ledgerAreasRevision == m_areaRevision ? m_ledgerAreas : JudgeAreasFillLedgerOnly(); }
  bool JudgeAreasFillLedgerOnly();
  // The areas a candidate's kind passes, taken on the first object of that kind; null when the
  // kinds are not kept (too many areas or kinds).
  static const KindAreas* KindAreasOf(PassAreas& areas, const BuffArea::Candidate& candidate);
  // Asked on every recall: the marks are taken again out of line, only once a revision moved.
  static uint64_t ConditionsStamp(PassAreas& areas);
  static uint64_t TakeConditionsStamp(PassAreas& areas);

  std::vector<std::shared_ptr<BuffArea>> m_areaBuffList;
  // The pass's objects, looked up once as it starts: no battle object is released within it (its
  // destruction waits for the frame's end).
  std::vector<BattleObject*> m_battleObjectsCache;
  // The revisions and stamps of every manager, one after another: an object kept by one made
  // before (a battle cleared, a test) never takes them for this one's.
  static uint64_t NextStamp();
  // Moves with every area that comes or goes: a taken list of another revision is taken again.
  uint64_t m_areaRevision = NextStamp();
  // The per-tick pass's areas, and those of an update asked on its own.
  PassAreas m_passAreas;
  PassAreas m_singleAreas;
  uint64_t m_ledgerAreasRevision = 0;
  bool m_ledgerAreas = false;
  // The per-tick pass's areas' covers, taken at these revisions of the list, the conditions and the
  // kinds, with the centres of the circles among them. An object's cover kept at the stamp holds
  // while the areas answer by these; a centre's own update may change its range within the pass.
  std::vector<AreaCover> m_covers;
  std::vector<const BattleObject*> m_coverCentres;
  // One bit set per centre, at its CoverCentreBit.
  uint64_t m_coverCentreBits = 0;
  uint64_t m_coverStamp = NextStamp();
  uint64_t m_coversRevision = 0;
  uint64_t m_coversConditions = 0;
  uint64_t m_coversKinds = 0;
  // Never cleared: once an area buff came or went, the list is re-sorted every tick.
  bool m_isChangeBuffList = false;
};
