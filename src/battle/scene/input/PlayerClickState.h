#pragma once

// Where a touch on a player unit stands: a lone tap waits for the double-tap window, a held unit
// is being moved.
enum class PlayerClickState : int { None = 0, Click = 1, LongClick = 2 };
