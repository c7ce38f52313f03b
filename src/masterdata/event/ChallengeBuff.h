#pragma once

#include <memory>
#include <vector>

#include "masterdata/event/cChallengeBuffData.h"

// The buffs of one endless quest for a battle. Keeps its row (and the table holding it) alive.
class ChallengeBuff {
 public:
  explicit ChallengeBuff(std::shared_ptr<const cChallengeBuffData> buffdata) : m_BuffData(std::move(buffdata)) {}

  // The cycling set of a wave: none up to wave 1 and when there are no cycling sets; wave 2
  // takes the first set, wave 2 + n takes it again.
  const cWaveBuffList* GetWaveBuffList(int wave) const;
  // The wave- and count-assigned sets that apply, in list order.
  std::vector<const cAssignBuffList*> GetAssignWaveBuffList(int wave) const;
  std::vector<const cAssignBuffList*> GetAssignCountBuffList(int count) const;

  const std::shared_ptr<const cChallengeBuffData>& Data() const { return m_BuffData; }

  // Whether an assigned set applies to a wave or count: the exact values, or with isMul every
  // multiple of one of them (0 matches only 0).
  static bool Applies(const cAssignBuffList& list, int value);

 private:
  static std::vector<const cAssignBuffList*> Pick(const std::vector<cAssignBuffList>& lists, int value);

  std::shared_ptr<const cChallengeBuffData> m_BuffData;
};
