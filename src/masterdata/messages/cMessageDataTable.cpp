/*
 * Finds message rows by a linear scan, with no index kept between calls.
 */
#include "masterdata/messages/cMessageDataTable.h"

const cMessageData* cMessageDataTable::GetData(eMessage id) const {
  const std::string name = MessageKeyName(id);
  // The explicit string_view picks the overload that compares names.
  if (name.starts_with("TITLE_")) return GetData(std::string_view(name));
  for (const auto& row : table) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

const cMessageData* cMessageDataTable::GetData(std::string_view id) const {
  for (const auto& row : table) {
    if (MessageKeyName(row.id) == id) return &row;
  }
  return nullptr;
}
