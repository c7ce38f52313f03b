#pragma once

// How a hit's damage is computed.
enum class eDamageCalcType : int { None = 0, Physical = 1, Magic = 2, Ignore = 3, Heal = 4, PhysicalOrMagic = 5 };
