#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/time/DateTime.h"
#include "masterdata/sort/eSortType.h"

class ISearchContext;

// An attribute row as a sort key: ordered by attribute id.
struct AttributeSortKey {
  int id = 0;
  bool operator==(const AttributeSortKey&) const = default;
};

// One sort key: an integer, a boolean, a text, an attribute row, a date-time or null (an absent
// date-time, say).
using SortKey = std::variant<std::int64_t, bool, std::string, AttributeSortKey, engine::DateTime, std::monostate>;

// Negative, 0 or positive in the keys' natural order: false before true, texts bytewise, null
// below any value. Keys of two different non-null kinds compare equal, so they never reorder.
int CompareSortKeys(const SortKey& x, const SortKey& y);

// A list entry the filter and sort engine can narrow and order.
class ISortData {
 public:
  virtual ~ISortData() = default;
  // The entry's key for the sort type; a sort type the entry does not support gives a constant.
  virtual SortKey GetComparison(eSortType sortType, const ISearchContext* searchContext) const = 0;
};
