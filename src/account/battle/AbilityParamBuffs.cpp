/*
 * Passes to the collector the registered entries that match in ability, timing and range.
 */
#include "account/battle/AbilityParamBuffs.h"

void AbilityParamBuffs::Collect(int abilityId, int timing, int range, const IBuffOwner* owner,
                                BuffParamData& collector) const {
  for (const auto& e : m_entries) {
    if (e.abilityId == abilityId && e.timing == timing && e.range == range) {
      // The entry's address is the buff's identity, so collecting it twice before a Clear counts
      // once.
      collector.SetParamBuff(&e, e.buff, e.params, owner, nullptr);
    }
  }
}
