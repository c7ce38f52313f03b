#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/records/events/eSugorokuItemType.h"

using eSugorokuItemType = pav::api::eSugorokuItemType;

// The server's item names: "dice", and "fix_dice_1" to "fix_dice_6" for the fixed dice.
class cSugorokuItemTypeUtl {
 public:
  // Exact names only; anything else, and no name, is None.
  static eSugorokuItemType Parse(std::optional<std::string_view> name);
  // The face 1 to 6 of a fixed die; false and 0 for any other type.
  static bool TryGetFixDiceNumber(eSugorokuItemType type, int& number);
  // None for None.
  static std::optional<std::string> GetItemName(eSugorokuItemType type);
};
