#pragma once

#include <string_view>
#include <vector>

#include "masterdata/messages/cMessageData.h"

// "message_data.asset".
struct cMessageDataTable {
  static constexpr std::string_view kSerializedType = "cMessageDataTable";

  std::vector<cMessageData> table;

  // Keys of the title scene ("TITLE_...") are matched by name, the others by value; the first
  // row in array order wins. Null when no row matches.
  const cMessageData* GetData(eMessage id) const;
  // The first row whose key's name equals the text exactly.
  const cMessageData* GetData(std::string_view id) const;
};
ENGINE_JSON_FIELDS(cMessageDataTable, table)
