#pragma once

#include <string>

#include "account/units/eDrawIllust.h"
#include "masterdata/unit/CharacterType.h"
#include "masterdata/unit/RarityTable.h"

// The lookups of the character kinds that the battle and many screens share.
namespace CharacterType {

enum class ParamActionTiming : int { None = 0, Create = 1, Dead = 2 };

// The rarity master row from the data factory's rarity table.
Rarity GetRarityData(RarityType rarity);
// Advantage and Disadvantage read their game constants as percentages; anything else is 1.
float GetAttributeRate(AttributeResult attributeResult);

}  // namespace CharacterType
