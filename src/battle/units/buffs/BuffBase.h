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
// many passes, below 1 is permanent, and -2 lasts until its area's centre object is lost.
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
  int Counter() const { return m_counter; }
  int Priority() const { return m_priority; }
  void SetPriority(int prio) { m_priority = prio; }
  // The row of the buff type; none for a type without one.
  const ::BuffData* BuffData() const { return m_buffData; }
  const std::optional<BattleObjectIdentifier>& OwnerIdentifier() const { return m_ownerIdentifier; }
  void SetOwnerIdentifier(std::optional<BattleObjectIdentifier> identifier) { m_ownerIdentifier = identifier; }

  // -1 for a permanent buff.
  int RemainingTime() const { return IsPermanent() ? -1 : m_terminalTime - m_counter; }
  bool IsPermanent() const { return m_terminalTime < 1; }
  bool IsLimitedPermanent() const { return m_terminalTime == LimitedPermanentTime; }
  // A Power Fixed change still reaches an object that is acting invincible.
  bool IsActingInvincibleEnable() const;

  void Action(BattleObject* target, BuffParamData& param) { BuffAction(target, param); }
  void UpdateTime() {
    if (m_terminalTime >= 1 && m_counter < m_terminalTime) ++m_counter;
  }
  bool IsArrivalTerminal() const { return m_terminalTime >= 1 && m_counter >= m_terminalTime; }

 protected:
  int m_terminalTime = 0;
  int m_counter = 0;
  int m_priority = 0;
  const ::BuffData* m_buffData = nullptr;
  std::optional<BattleObjectIdentifier> m_ownerIdentifier;
};
