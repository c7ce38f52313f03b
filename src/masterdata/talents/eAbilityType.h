#pragma once

// Which ability table an ability id is read from.
enum class eAbilityType : int { Normal = 1, Pray = 2, Extra = 3 };
