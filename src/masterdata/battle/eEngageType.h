#pragma once

// Which targets a character engages or can be engaged by.
enum class eEngageType : int { None = 0, Ground = 1, Fly = 2, All = 3, Block = 4 };
