#pragma once

// STAND-IN for a character's blow-off as the status actions call it: it does the part the battle
// rules read (life and death) and none of its drawing.

#include "engine/core/Vector3.h"

class Character;

namespace UnitDefenceStandIn {

// The character flies away from the origin and dies.
void BlowOff(Character& character, engine::Vector3 origin);

}  // namespace UnitDefenceStandIn
