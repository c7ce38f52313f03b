/*
 * Orders two sort keys: null is settled first, then mixed kinds, and two keys of one kind go to a
 * three-way comparison.
 */
#include "ui/filters/ISortData.h"

namespace {
template <class T>
int Three(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}
}  // namespace

int CompareSortKeys(const SortKey& x, const SortKey& y) {
  const bool xNull = std::holds_alternative<std::monostate>(x);
  const bool yNull = std::holds_alternative<std::monostate>(y);
  if (xNull || yNull) return xNull == yNull ? 0 : (xNull ? -1 : 1);
  // The std::get calls below rely on this return: on a key of another kind they would throw
  // std::bad_variant_access.
  if (x.index() != y.index()) return 0;
  if (const auto* a = std::get_if<std::int64_t>(&x)) return Three(*a, std::get<std::int64_t>(y));
  if (const auto* a = std::get_if<bool>(&x)) return Three(*a, std::get<bool>(y));
  if (const auto* a = std::get_if<std::string>(&x)) return Three(*a, std::get<std::string>(y));
  if (const auto* a = std::get_if<engine::DateTime>(&x)) return Three(*a, std::get<engine::DateTime>(y));
  return Three(std::get<AttributeSortKey>(x).id, std::get<AttributeSortKey>(y).id);
}
