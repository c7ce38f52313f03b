#pragma once

#include <cstdint>

#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/lifecycle/TalentExecutor.h"

class BattleObject;

// What the last walk over a set of talents answering one offer found, for a set made at a talent
// timing revision (Talent::TimingRevision). A walk that found each talent it offered to plain and
// already taken up changed nothing: while the revision, the executor's stamp and the owner stay,
// and the owner's indomitable state turns none of those talents away, the next walk would find the
// same and answer the same. The objects' offer plans and the skills' offers keep one each.
class TalentOfferSettlement {
 public:
  // The set is made again at the current revision and not settled; canSettle is false for a set
  // whose walk does not see everything its answer depends on.
  void Make(bool canSettle) {
    m_revision = Talent::TimingRevision();
    m_canSettle = canSettle;
    m_settled = false;
  }
  // The set is to be made again.
  void Drop() {
    m_revision = kNotMade;
    m_settled = false;
  }
  bool IsCurrent() const { return m_revision == Talent::TimingRevision(); }
  bool CanSettle() const { return m_canSettle && IsCurrent(); }
  // After a walk that changed nothing and answered answer; readsIndomitable when some talent it
  // offered to does not ignore the owner's indomitable state.
  void Settle(const TalentExecutor& executor, const BattleObject* owner, bool readsIndomitable, bool answer) {
    if (!CanSettle()) return;
    m_stamp = executor.Stamp();
    m_owner = owner;
    m_readsIndomitable = readsIndomitable;
    m_answer = answer;
    m_settled = true;
  }
  // Asked by every per-tick offer, hence inline; ownerIndomitable is the owner's state (false
  // without an owner).
  bool Holds(const TalentExecutor& executor, const BattleObject* owner, bool ownerIndomitable) const {
    return m_settled && owner == m_owner && executor.Stamp() == m_stamp && IsCurrent() &&
           !(m_readsIndomitable && ownerIndomitable);
  }
  // What the settled walk answered.
  bool Answer() const { return m_answer; }

 private:
  // Never a revision: the set is not made.
  static constexpr uint64_t kNotMade = UINT64_MAX;
  // The flags first, then the revision, the stamp and the owner: 32 bytes in all, which a holder
  // that reads them every tick keeps on one line.
  bool m_settled = false;
  bool m_answer = false;
  bool m_readsIndomitable = false;
  bool m_canSettle = false;
  uint64_t m_revision = kNotMade;
  uint64_t m_stamp = 0;
  const BattleObject* m_owner = nullptr;
};
