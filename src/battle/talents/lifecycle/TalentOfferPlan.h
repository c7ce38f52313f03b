#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/talents/definitions/TalentDefine.h"
#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/lifecycle/TalentExecutor.h"
#include "battle/talents/lifecycle/TalentOfferSettlement.h"

class Ability;
class BattleObject;
class TalentData;

// The talents of an object's abilities, summon abilities and additional talents that can answer
// one trigger timing, flat and in the order the nested walk over those lists visits them, so that
// an offer reads one compact list. It is current only until a source or any talent's timing
// changes (Talent::TimingRevision); the holder invalidates it when its lists change.
class TalentOfferPlan {
 public:
  // Where an entry stands in the nested walk: list 0 abilities, 1 summon abilities, 2 additional
  // talents; source its position there; index the talent's within the ability (0 for list 2).
  struct Entry {
    Talent* talent = nullptr;
    TalentData* data = nullptr;
    // An ability bound to another object than the holder: its stop is read when the walk enters
    // it (at its first entry), as the nested walk reads it once per ability.
    const Ability* liveStop = nullptr;
    uint32_t list = 0;
    uint32_t source = 0;
    uint32_t index = 0;
    // The ability's talent count when the plan was built (the nested walk's bound).
    uint32_t talentCount = 0;
    // The talent's IsPlainTakeUp when the plan was built.
    bool plain = false;
    bool ignoreAbility = false;
    bool firstOfAbility = false;
  };

  explicit TalentOfferPlan(TalentDefine::TriggerTiming timing) : m_timing(timing) {}

  TalentDefine::TriggerTiming Timing() const { return m_timing; }
  bool IsCurrent() const { return m_settlement.IsCurrent(); }
  void Invalidate() {
    m_settlement.Drop();
    ++m_generation;
  }
  // Changes with every build and invalidation.
  uint64_t Generation() const { return m_generation; }
  // Built from the holder's lists as they stand (the holder is the object they belong to).
  void Build(const BattleObject* holder, const std::vector<std::shared_ptr<Ability>>& abilities,
             const std::vector<std::shared_ptr<Ability>>& summonAbilities,
             const std::vector<std::shared_ptr<Talent>>& additionalTalents);
  const std::vector<Entry>& Entries() const { return m_entries; }
  // The list lengths the plan was built from, by list number.
  std::size_t ListSize(int list) const { return m_listSizes[list]; }

  // After a walk that found every entry plain and already taken up (TalentOfferSettlement). Only
  // plans without abilities bound to other objects settle: their stops are not seen.
  void Settle(const TalentExecutor& executor, const BattleObject* owner);
  // Asked by every per-tick offer, hence inline; ownerIndomitable is the owner's state (false
  // without an owner). A settled plan answers whether it holds any entry.
  bool IsSettled(const TalentExecutor& executor, const BattleObject* owner, bool ownerIndomitable) const {
    return m_settlement.Holds(executor, owner, ownerIndomitable);
  }
  bool SettledAnswer() const { return m_settlement.Answer(); }
  // How many of the plan's first bytes the per-tick checks read (IsSettled, SettledAnswer).
  static constexpr std::size_t kTickCheckBytes = 32;

 private:
  // What every per-tick offer reads comes first, in 32 bytes; what only a walk or a build reads
  // follows.
  TalentOfferSettlement m_settlement;
  std::vector<Entry> m_entries;
  uint64_t m_generation = 0;
  // 32 bits, as the entries' positions.
  uint32_t m_listSizes[3] = {0, 0, 0};
  TalentDefine::TriggerTiming m_timing;
};
