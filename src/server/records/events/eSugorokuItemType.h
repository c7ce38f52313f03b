#pragma once

namespace pav::api {

// The board items a play can hold; the server names them "fix_dice_1" to "fix_dice_6" and "dice".
enum class eSugorokuItemType : int {
  None = 0,
  FixDice_1 = 1,
  FixDice_2 = 2,
  FixDice_3 = 3,
  FixDice_4 = 4,
  FixDice_5 = 5,
  FixDice_6 = 6,
  Dice = 7,
};

}  // namespace pav::api
