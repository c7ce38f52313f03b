#pragma once

#include <type_traits>
#include <vector>

#include "masterdata/battle/cArtifactDataBase.h"

// A table asset of rows keyed by integer id. Rows are read-only after load.
template <class TData>
struct cDataTableBase {
  static_assert(std::is_base_of_v<cArtifactDataBase, TData>, "rows of an id table carry an id");

  std::vector<TData> table;

  // The first row in array order whose id equals, or null.
  const TData* Get(int id) const {
    for (const auto& row : table) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }
};
