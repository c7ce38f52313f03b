#pragma once

// Range rules on records that were read (engine/json/Record.h). A record whose integer fields
// cannot be negative (counts, levels, balances) declares them beside its fields:
//     ENGINE_JSON_NON_NEGATIVE(Row, count, level)
// and a reader that must refuse such values checks the whole record after reading it.

#include "engine/json/Record.h"

#include <string>
#include <type_traits>
#include <vector>

namespace engine::json {

template <class T>
concept HasNonNegativeFields = requires {
  EngineJsonNonNegative(static_cast<const T*>(nullptr));
};

namespace detail {

template <class T>
concept ChecksOutOfLine = requires(const T& v, const std::string& path, std::vector<std::string>& errors) {
  EngineJsonCheck(RecordTag<T>{}, v, path, errors);
};

inline std::string JoinPath(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}

template <class T>
void CheckValue(const T& value, const std::string& path, std::vector<std::string>& errors);

template <class T>
void CheckRecord(const T& value, const std::string& path, std::vector<std::string>& errors) {
  if constexpr (HasNonNegativeFields<T>) {
    std::apply(
        [&](const auto&... field) {
          (
              [&] {
                const auto& v = value.*(field.member);
                static_assert(std::is_integral_v<Bare<decltype(v)>>, "only integer fields are declared non-negative");
                if (v < 0) errors.push_back(JoinPath(path, field.name) + ": value out of range: must not be negative");
              }(),
              ...);
        },
        EngineJsonNonNegative(static_cast<const T*>(nullptr)));
  }
  std::apply([&](const auto&... field) { (CheckValue(value.*(field.member), JoinPath(path, field.name), errors), ...); },
             EngineJsonFields(static_cast<const T*>(nullptr)));
}

template <class T>
void CheckValue(const T& value, const std::string& path, std::vector<std::string>& errors) {
  if constexpr (IsOptional<T>::value) {
    if (value) CheckValue(*value, path, errors);
  } else if constexpr (IsVector<T>::value) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      CheckValue(static_cast<const typename T::value_type&>(value[i]), path + "[" + std::to_string(i) + "]", errors);
    }
  } else if constexpr (IsMap<T>::value) {
    for (const auto& [key, element] : value) CheckValue(element, JoinPath(path, KeyToText(key)), errors);
  } else if constexpr (IsEmbedded<T>::value) {
    CheckValue(value.value, path, errors);
  } else if constexpr (Record<T>) {
    if constexpr (ChecksOutOfLine<T>) {
      EngineJsonCheck(RecordTag<T>{}, value, path, errors);
    } else {
      CheckRecord(value, path, errors);
    }
  }
}

}  // namespace detail

// True when no field declared non-negative holds a negative value, at any depth; each one that
// does is reported to errors with its path ("units[3].level").
template <class T>
bool CheckNonNegative(const T& value, std::vector<std::string>* errors = nullptr) {
  std::vector<std::string> found;
  detail::CheckValue(value, std::string(), found);
  if (errors) errors->insert(errors->end(), found.begin(), found.end());
  return found.empty();
}

}  // namespace engine::json
