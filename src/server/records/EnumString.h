#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace pav::api {

// A closed set of wire strings with their numbers; entry 0 is always "unknown".
template <std::size_t N>
using EnumStringTable = std::array<std::pair<int, std::string_view>, N>;

// The number of the first entry whose string equals the value exactly (case-sensitive), 0 when
// none does.
template <std::size_t N>
constexpr int EnumStringIs(const EnumStringTable<N>& table, std::string_view value) {
  for (const auto& [number, text] : table) {
    if (text == value) return number;
  }
  return 0;
}

}  // namespace pav::api
