#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "account/battle/BuffParamData.h"
#include "battle/units/ailments/CharacterStatus.h"
#include "battle/units/objects/BattleObjectIdentifier.h"
#include "masterdata/talents/eBuffType.h"

class BattleObject;
struct BuffData;

// A timed change laid on a battle object. Its end time counts buff passes: 1 or more lasts that
// many passes, below 1 is permanent, and -2 lasts until its area's centre object is lost. In one
// object's list alone it counts the passes its holder took part in since it joined, read off the
// holder: nothing is written per pass. Any other buff counts its own (UpdateTime).
class BuffBase : public std::enable_shared_from_this<BuffBase> {
 public:
  static constexpr int LimitedPermanentTime = -2;

  BuffBase(eBuffType buffType, int terminalTime);
  BuffBase(const BuffBase&) = delete;
  BuffBase& operator=(const BuffBase&) = delete;
  virtual ~BuffBase() = default;

  virtual CharacterStatus::Type StatusType() const { return CharacterStatus::Type::None; }
  virtual int BuffValue() const { return 0; }
  // target is none in the deploy preview; param is the target's ledger being filled.
  virtual void BuffAction(BattleObject* target, BuffParamData& param) = 0;
  // What the action reads and writes. Own: it writes figures of its own into the ledger and
  // nothing else, the same in every pass; OwnResisted: so, with the holder's resistance read too;
  // Other: it writes more than the ledger (a status, a link, a talent) or a value read elsewhere.
  enum class Fill : uint8_t { Other, Own, OwnResisted };
  virtual Fill FillKind() const { return Fill::Other; }

  int TerminalTime() const { return m_terminalTime; }
  int Counter() const { return m_holder != nullptr ? HeldCounter() : m_counter; }
  int Priority() const { return m_priority; }
  void SetPriority(int prio);
  // The row of the buff type; none for a type without one.
  const ::BuffData* BuffData() const { return m_buffData; }
  const std::optional<BattleObjectIdentifier>& OwnerIdentifier() const { return m_ownerIdentifier; }
  void SetOwnerIdentifier(std::optional<BattleObjectIdentifier> identifier) { m_ownerIdentifier = identifier; }

  // -1 for a permanent buff.
  int RemainingTime() const { return IsPermanent() ? -1 : m_terminalTime - Counter(); }
  bool IsPermanent() const { return m_terminalTime < 1; }
  bool IsLimitedPermanent() const { return m_terminalTime == LimitedPermanentTime; }
  // A Power Fixed change still reaches an object that is acting invincible.
  bool IsActingInvincibleEnable() const;

  void Action(BattleObject* target, BuffParamData& param) { BuffAction(target, param); }
  // Counts one pass of a buff its holder's time does not count.
  void UpdateTime() {
    if (m_holder == nullptr && m_terminalTime >= 1 && m_counter < m_terminalTime) ++m_counter;
  }
  bool IsArrivalTerminal() const { return m_terminalTime >= 1 && Counter() >= m_terminalTime; }

  // An object's list takes the buff in or lets it go. Once in two lists at once, or twice in one,
  // each holder's walk counts it every pass from then on, as one count for all of them.
  void JoinHolder(BattleObject& holder);
  void LeaveHolder(const BattleObject& holder);
  // The holder's pass count at whose turn the buff pass must next ask the buff whether it ended,
  // given the count the holder's next turn starts at; the largest count for a permanent one.
  uint32_t TimeDue(uint32_t nextPass) const;
  // Whether `holder`'s list alone holds the buff (its priority then changes in its holder's sight).
  bool IsHeldBy(const BattleObject& holder) const { return m_holder == &holder; }

 protected:
  int m_terminalTime = 0;
  int m_counter = 0;
  int m_priority = 0;

 private:
  // With a holder, m_counter is the count as it joined, at the holder's pass count m_joinPass;
  // without one, kCountedByWalks marks a buff the walks of its lists count.
  static constexpr uint32_t kCountedByWalks = UINT32_MAX;
  uint32_t m_joinPass = 0;
  int HeldCounter() const;

 protected:
  const ::BuffData* m_buffData = nullptr;
  std::optional<BattleObjectIdentifier> m_ownerIdentifier;

 private:
  BattleObject* m_holder = nullptr;
};
