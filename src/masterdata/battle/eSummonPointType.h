#pragma once

// Which deploy points a unit or token may be placed on.
enum class eSummonPointType : int { None = 0, Near = 1, Far = 2, All = 3, Warp = 4 };
