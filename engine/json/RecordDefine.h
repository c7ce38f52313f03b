#pragma once

// The one definition of a record's reader and range check (declared by ENGINE_JSON_RECORD).
// Used in a single source file per record, inside the record's namespace:
//     ENGINE_JSON_DEFINE(Row)

#include "engine/json/Record.h"
#include "engine/json/RecordCheck.h"

#define ENGINE_JSON_DEFINE(T)                                                              \
  bool EngineJsonRead(::engine::json::RecordTag<T>, const ::engine::json::Json& j, T& out, \
                      ::engine::json::detail::Reader& r) {                                 \
    return ::engine::json::detail::ReadRecord(j, out, r);                                  \
  }                                                                                        \
  void EngineJsonCheck(::engine::json::RecordTag<T>, const T& v, const std::string& path,  \
                       std::vector<std::string>& errors) {                                 \
    ::engine::json::detail::CheckRecord(v, path, errors);                                  \
  }
