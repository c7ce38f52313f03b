#pragma once

// Enumerations of the list filter and sort engine.
namespace Filter {
enum class eSortCategory : int { None = 0, BasicInfo = 1, Ability = 2, Other = 3 };
enum class eSortOrder : int { Ascending = 0, Descending = 1 };
}  // namespace Filter
