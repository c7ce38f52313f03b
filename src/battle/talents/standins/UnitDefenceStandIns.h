#pragma once

// STAND-IN for the unit operation the status actions call that the characters do not offer yet:
// a character's blow-off. It does the part battle rules read (life and death) and none of its
// drawing. The character-movement issue replaces it.

#include "engine/core/Vector3.h"

class Character;

namespace UnitDefenceStandIn {

// The character flies away from the origin and dies.
void BlowOff(Character& character, engine::Vector3 origin);

}  // namespace UnitDefenceStandIn
