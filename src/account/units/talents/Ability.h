#pragma once

// The unit data names abilities here; the ability itself binds talents and lives with the battle.
#include "battle/talents/abilities/Ability.h"
