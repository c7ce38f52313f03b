/*
 * Reads trait tags, each an id with a name, from JSON and finds one by id in table order,
 * answering null when no row matches.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "foundation/utils/cTableLookup.h"

struct cTraitTag {
  int id = 0;
  std::string name;
};
ENGINE_JSON_FIELDS(cTraitTag, id, name)

// "trait_tag.asset"
struct cTraitTagTable {
  static constexpr std::string_view kSerializedType = "cTraitTagTable";
  std::vector<cTraitTag> table;

  const cTraitTag* GetData(int id) const {
    return cTableLookup::First(table, [id](const cTraitTag& r) { return r.id == id; });
  }
};
ENGINE_JSON_FIELDS(cTraitTagTable, table)
