/*
 * Recalculates the stats by expanding the shared stat list into one guarded assignment per stat.
 */
#include "account/battle/UnitStatBuffs.h"

void ApplyUnitStatBuffs(UnitStatValues& stats, const BuffParamData& buffs, const UnitStatBuffTargets& targets) {
#define PAV_UNIT_STAT(name, member) \
  if (targets.name) stats.name = buffs.CalcParamNum(stats.name, *targets.name);
#include "account/units/UnitStats.inc"
#undef PAV_UNIT_STAT
}
