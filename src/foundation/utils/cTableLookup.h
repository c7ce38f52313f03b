#pragma once

#include <vector>

// Row lookups shared by the tables: the first row in array order that matches, or
// none. Rows belong to their table; the pointer lives as long as the table.
class cTableLookup {
 public:
  template <class Row, class Pred>
  static const Row* First(const std::vector<Row>& rows, Pred&& pred) {
    for (const Row& row : rows) {
      if (pred(row)) return &row;
    }
    return nullptr;
  }

  template <class Row, class Pred>
  static std::vector<const Row*> All(const std::vector<Row>& rows, Pred&& pred) {
    std::vector<const Row*> out;
    for (const Row& row : rows) {
      if (pred(row)) out.push_back(&row);
    }
    return out;
  }
};
