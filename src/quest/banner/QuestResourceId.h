#pragma once

#include <string_view>

// Whether an id from master data may become part of a resource path: letters, digits and '_'
// only, so that it can never climb out of its folder or name another file kind.
inline bool IsQuestResourceId(std::string_view id) {
  if (id.empty()) return false;
  for (char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}
