#pragma once

// Records mapped to JSON objects by member name.
//
// A record lists its fields once, at namespace scope beside the type:
//     struct Row { int id = 0; std::string name; std::vector<float> rates; };
//     ENGINE_JSON_FIELDS(Row, id, name, rates)
// or, for private members, inside the class body with ENGINE_JSON_FRIEND_FIELDS(Row, ...).
// Inherited members are listed like own ones (base fields first keeps the declaration order).
// A field whose JSON key differs from its C++ name is declared by hand:
//     inline auto EngineJsonFields(const Row*) {
//       return std::make_tuple(engine::json::MakeField("class", &Row::klass));
//     }
//
// Reading: missing keys keep the defaults, unknown keys are ignored, and a value of the wrong type
// (or out of range) leaves the default in place (an optional becomes none), reported to the error
// sink when one is given; nothing throws. A JSON null leaves a non-optional field at its default.
// Enumerations are read and written as their 32-bit value. Floating-point fields write NaN and the
// infinities as the strings "NaN", "Infinity" and "-Infinity" and read them back from those strings.
// Writing produces ordered objects with the fields in declaration order.

// This header holds what a record's own header needs (the field lists and the declarations of its
// out-of-line reader); the reading and writing templates are in Record.h, included by the files that
// read or write.

#include "engine/json/JsonFwd.h"

#include <string>
#include <tuple>
#include <vector>

namespace engine::json {

template <class C, class M>
struct FieldRef {
  const char* name;
  M C::*member;
};

template <class C, class M>
constexpr FieldRef<C, M> MakeField(const char* name, M C::*member) {
  return {name, member};
}

// A value carried in JSON as a string that holds a JSON text (written back the same way).
template <class T>
struct Embedded {
  T value{};
  bool operator==(const Embedded&) const = default;
};

// Names one record type exactly (a derived record never takes its base's out-of-line functions).
template <class T>
struct RecordTag {};

namespace detail {
class Reader;
}  // namespace detail

}  // namespace engine::json

// Field lists: a preprocessor loop over up to 256 member names.
#define ENGINE_JSON_DETAIL_PARENS ()
#define ENGINE_JSON_DETAIL_EXPAND(...) \
  ENGINE_JSON_DETAIL_EXPAND4(ENGINE_JSON_DETAIL_EXPAND4(ENGINE_JSON_DETAIL_EXPAND4(ENGINE_JSON_DETAIL_EXPAND4(__VA_ARGS__))))
#define ENGINE_JSON_DETAIL_EXPAND4(...) \
  ENGINE_JSON_DETAIL_EXPAND3(ENGINE_JSON_DETAIL_EXPAND3(ENGINE_JSON_DETAIL_EXPAND3(ENGINE_JSON_DETAIL_EXPAND3(__VA_ARGS__))))
#define ENGINE_JSON_DETAIL_EXPAND3(...) \
  ENGINE_JSON_DETAIL_EXPAND2(ENGINE_JSON_DETAIL_EXPAND2(ENGINE_JSON_DETAIL_EXPAND2(ENGINE_JSON_DETAIL_EXPAND2(__VA_ARGS__))))
#define ENGINE_JSON_DETAIL_EXPAND2(...) \
  ENGINE_JSON_DETAIL_EXPAND1(ENGINE_JSON_DETAIL_EXPAND1(ENGINE_JSON_DETAIL_EXPAND1(ENGINE_JSON_DETAIL_EXPAND1(__VA_ARGS__))))
#define ENGINE_JSON_DETAIL_EXPAND1(...) __VA_ARGS__
#define ENGINE_JSON_DETAIL_FOR_EACH(T, ...) \
  __VA_OPT__(ENGINE_JSON_DETAIL_EXPAND(ENGINE_JSON_DETAIL_FOR_EACH_HELPER(T, __VA_ARGS__)))
#define ENGINE_JSON_DETAIL_FOR_EACH_HELPER(T, f, ...) \
  ::engine::json::MakeField(#f, &T::f)                \
      __VA_OPT__(, ENGINE_JSON_DETAIL_FOR_EACH_AGAIN ENGINE_JSON_DETAIL_PARENS(T, __VA_ARGS__))
#define ENGINE_JSON_DETAIL_FOR_EACH_AGAIN() ENGINE_JSON_DETAIL_FOR_EACH_HELPER

// Templates on a defaulted parameter, so that a field list is only built where a record is read or
// written, not in every file that sees the record.
#define ENGINE_JSON_FIELDS(T, ...)                                                    \
  template <class EngineJsonSelf = T>                                                 \
  [[maybe_unused]] inline auto EngineJsonFields(const T*) {                           \
    return std::make_tuple(ENGINE_JSON_DETAIL_FOR_EACH(EngineJsonSelf, __VA_ARGS__)); \
  }
#define ENGINE_JSON_FRIEND_FIELDS(T, ...)                                             \
  template <class EngineJsonSelf = T>                                                 \
  friend auto EngineJsonFields(const T*) {                                            \
    return std::make_tuple(ENGINE_JSON_DETAIL_FOR_EACH(EngineJsonSelf, __VA_ARGS__)); \
  }

// A record whose reader and range check are compiled once: ENGINE_JSON_RECORD in its header (in
// place of ENGINE_JSON_FIELDS, same arguments) declares them, and ENGINE_JSON_DEFINE(T) in one source file of
// the same namespace (including "engine/json/RecordDefine.h") defines them.
#define ENGINE_JSON_RECORD(T, ...)   \
  ENGINE_JSON_FIELDS(T, __VA_ARGS__) \
  ENGINE_JSON_DECLARE(T)
#define ENGINE_JSON_DECLARE(T)                                                                                         \
  bool EngineJsonRead(::engine::json::RecordTag<T>, const ::engine::json::Json&, T&, ::engine::json::detail::Reader&); \
  void EngineJsonCheck(::engine::json::RecordTag<T>, const T&, const std::string&, std::vector<std::string>&);

// Integer fields that cannot be negative; checked by engine/json/RecordCheck.h after reading.
#define ENGINE_JSON_NON_NEGATIVE(T, ...)                                              \
  template <class EngineJsonSelf = T>                                                 \
  [[maybe_unused]] inline auto EngineJsonNonNegative(const T*) {                      \
    return std::make_tuple(ENGINE_JSON_DETAIL_FOR_EACH(EngineJsonSelf, __VA_ARGS__)); \
  }
