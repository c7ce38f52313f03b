#pragma once

#include <cstdint>
#include <string>

#include "battle/units/objects/FlyTextRecord.h"

namespace FlyText {

std::string ToName(eAnimType value);
std::string ToName(eGiveType value);
std::string ToName(eSizeType value);
// The constant name of a character status flag ("Stun"); its number for a value that is not one flag.
std::string StatusName(uint32_t status);

// The template a text shows in, by its kind.
std::string GetPrefabPath(const DataBase& data);
// Whether a pooled instance made for `other` serves `data` as it stands: the same kind of record
// and the same template.
bool IsSamePrefabData(const DataBase& data, const DataBase* other);

}  // namespace FlyText
