#pragma once

// The ability kinds moved to masterdata/talents with the ability tables; the battle still names them here.
#include "masterdata/talents/eAbilityType.h"
