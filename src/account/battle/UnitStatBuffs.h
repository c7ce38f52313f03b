#pragma once

#include <optional>

#include "account/battle/BuffParamData.h"
#include "account/units/UnitStatValues.h"

// Which buff target changes each stat of one unit kind; none where that kind's stat is not buffed.
struct UnitStatBuffTargets {
#define PAV_UNIT_STAT(name, member) std::optional<BuffParamData::BuffTarget> name;
#include "account/units/UnitStats.inc"
#undef PAV_UNIT_STAT
};

// Each stat with a target becomes the buffs' figure for it, in the list's order; the others stay.
void ApplyUnitStatBuffs(UnitStatValues& stats, const BuffParamData& buffs, const UnitStatBuffTargets& targets);
