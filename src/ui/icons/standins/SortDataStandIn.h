#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "masterdata/sort/eSortType.h"

// A list's saved filter and sort state; the filter engine fills it in. Stands in until the
// filter and sort engine is built.
class ISearchContext {
 public:
  virtual ~ISearchContext() = default;
};

// An attribute row as a sort key: ordered by attribute id.
struct AttributeSortKey {
  int id = 0;
  bool operator==(const AttributeSortKey&) const = default;
};

// One sort key: an integer, a boolean, a text or an attribute row.
using SortKey = std::variant<std::int64_t, bool, std::string, AttributeSortKey>;

// Negative, 0 or positive; keys of different kinds compare equal.
int CompareSortKeys(const SortKey& x, const SortKey& y);

// A sortable list entry. Stands in until the filter and sort engine is built.
class ISortData {
 public:
  virtual ~ISortData() = default;
  virtual SortKey GetComparison(eSortType sortType, const ISearchContext* searchContext) const = 0;
};
