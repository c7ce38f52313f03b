#pragma once

#include <memory>
#include <vector>

#include "account/battle/BuffParamData.h"
#include "masterdata/talents/TalentTimingAndRange.h"

class Ability;
class BuffParam;
class CharacterDataBase;

// A buff ledger filled with the parameter buffs that abilities give for one trigger timing and
// range, for unit and enemy data before battle. The ledger keys each entry by the buff's address,
// so the buffs are held as long as the ledger: each one counts once, and the same ability given
// twice (by two owners) counts twice.
class AbilityBuffCollector {
 public:
  void Add(const Ability& ability, TalentDefine::TriggerTiming timing, TalentDefine::RangeType rangeType,
           const CharacterDataBase* ownerData, const CharacterDataBase* guestData);
  const BuffParamData& Buffs() const { return m_buffs; }
  // Empties the ledger for the next application.
  void Clear();

 private:
  BuffParamData m_buffs;
  std::vector<std::shared_ptr<BuffParam>> m_held;
};
