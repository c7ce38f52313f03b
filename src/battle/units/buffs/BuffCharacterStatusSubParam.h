#pragma once

#include <functional>

#include "battle/units/buffs/BuffCharacterStatus.h"

// A status buff that also hands its holder a sub-parameter (an effect index, a skin ...) for
// the pass.
class BuffCharacterStatusSubParam : public BuffCharacterStatus {
 public:
  struct Data {
    eBuffType Type = eBuffType::None;
    int SubParam = 0;
    // A custom match test of (entry, param); without one the param must equal SubParam.
    std::function<bool(const Data&, int)> Predicate;
    // The buff that carries the entry; not owned.
    BuffBase* Parent = nullptr;

    bool IsCorrectSubParam(eBuffType type, int param) const;
  };

  BuffCharacterStatusSubParam(eBuffType buffType, int terminal, Data entry);

  void BuffAction(BattleObject* target, BuffParamData& param) override;
  const Data& SubParamData() const { return m_data; }

 private:
  Data m_data;
};
