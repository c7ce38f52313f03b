/*
 * Translates between item names and item types, using the enum value of a fixed die as its face.
 */
#include "boardgame/core/cSugorokuItemTypeUtl.h"

#include "server/records/events/SugorokuContext.h"

eSugorokuItemType cSugorokuItemTypeUtl::Parse(std::optional<std::string_view> name) {
  if (!name.has_value()) return eSugorokuItemType::None;
  return pav::api::SugorokuInvItem::ItemTypeOf(*name);
}

bool cSugorokuItemTypeUtl::TryGetFixDiceNumber(eSugorokuItemType type, int& number) {
  // FixDice_1 to FixDice_6 must therefore keep the values 1 to 6; FixDice_4 yields 4.
  const int face = static_cast<int>(type);
  if (face >= static_cast<int>(eSugorokuItemType::FixDice_1) && face <= static_cast<int>(eSugorokuItemType::FixDice_6)) {
    number = face;
    return true;
  }
  number = 0;
  return false;
}

std::optional<std::string> cSugorokuItemTypeUtl::GetItemName(eSugorokuItemType type) {
  int face = 0;
  // FixDice_2 gives "fix_dice_2"; the dice are named separately because they have no face.
  if (TryGetFixDiceNumber(type, face)) return "fix_dice_" + std::to_string(face);
  if (type == eSugorokuItemType::Dice) return "dice";
  return std::nullopt;
}
