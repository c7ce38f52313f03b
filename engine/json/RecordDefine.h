#pragma once

// The one definition of a record's reader, writer and range check (declared by ENGINE_JSON_RECORD).
// Used in a single source file per record, inside the record's namespace:
//     ENGINE_JSON_DEFINE(Row)

#include "engine/json/Record.h"
#include "engine/json/RecordCheck.h"

#define ENGINE_JSON_DEFINE(T)                                                                                    \
  bool EngineJsonRead(::engine::json::RecordTag<T>, const ::engine::json::Json& j, T& out,                       \
                      ::engine::json::detail::Reader& r) {                                                       \
    return ::engine::json::detail::ReadRecord(j, out, r);                                                        \
  }                                                                                                              \
  bool EngineJsonRead(::engine::json::RecordTag<T>, const ::engine::json::OrderedJson& j, T& out,                \
                      ::engine::json::detail::Reader& r) {                                                       \
    return ::engine::json::detail::ReadRecord(j, out, r);                                                        \
  }                                                                                                              \
  ::engine::json::OrderedJson EngineJsonWrite(::engine::json::RecordTag<T>, const T& v) {                        \
    return ::engine::json::detail::WriteRecord(v);                                                               \
  }                                                                                                              \
  void EngineJsonCheck(::engine::json::RecordTag<T>, const T& v, const std::string& path,                        \
                       std::vector<std::string>& errors) {                                                       \
    ::engine::json::detail::CheckRecord(v, path, errors);                                                        \
  }
