#pragma once

// Reading and writing of records (their fields are listed with the macros of RecordFields.h).
// Reading: missing keys keep the defaults, unknown keys are ignored, and a value of the wrong type
// (or out of range) leaves the default in place (an optional becomes none), reported to the error
// sink when one is given; nothing throws. A JSON null leaves a non-optional field at its default.
// Enumerations are read and written as their 32-bit value. Floating-point fields write NaN and the
// infinities as the strings "NaN", "Infinity" and "-Infinity" and read them back from those strings.
// Writing produces ordered objects with the fields in declaration order.

#include "engine/json/Json.h"
#include "engine/json/RecordFields.h"

#include <tsl/ordered_map.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::json {

template <class T>
concept Record = requires {
  EngineJsonFields(static_cast<const T*>(nullptr));
};

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsEmbedded : std::false_type {};
template <class T>
struct IsEmbedded<Embedded<T>> : std::true_type {};
template <class T>
struct IsBasicJson : std::false_type {};
template <>
struct IsBasicJson<Json> : std::true_type {};
template <>
struct IsBasicJson<OrderedJson> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class... R>
struct IsMap<std::map<K, V, R...>> : std::true_type {};
template <class K, class V, class... R>
struct IsMap<std::unordered_map<K, V, R...>> : std::true_type {};
template <class K, class V, class... R>
struct IsMap<tsl::ordered_map<K, V, R...>> : std::true_type {};
template <class T>
struct IsUnorderedMap : std::false_type {};
template <class K, class V, class... R>
struct IsUnorderedMap<std::unordered_map<K, V, R...>> : std::true_type {};

template <class T>
using Bare = std::remove_cv_t<std::remove_reference_t<T>>;

// Carries the error sink and, only while one is present, the path of the value being read.
class Reader {
 public:
  explicit Reader(std::vector<std::string>* errors) : errors_(errors) {}
  bool Reporting() const { return errors_ != nullptr; }
  std::size_t Enter(std::string_view key) {
    std::size_t mark = path_.size();
    if (errors_) {
      if (!path_.empty()) path_ += '.';
      path_ += key;
    }
    return mark;
  }
  std::size_t EnterIndex(std::size_t index) {
    std::size_t mark = path_.size();
    if (errors_) path_ += "[" + std::to_string(index) + "]";
    return mark;
  }
  void Leave(std::size_t mark) {
    if (errors_) path_.resize(mark);
  }
  template <class J>
  bool Fail(const char* expected, const J& got) {
    if (errors_) {
      errors_->push_back((path_.empty() ? std::string("(root)") : path_) + ": expected " + expected + ", got " +
                         got.type_name());
    }
    return false;
  }
  bool FailText(const std::string& what) {
    if (errors_) errors_->push_back((path_.empty() ? std::string("(root)") : path_) + ": " + what);
    return false;
  }

 private:
  std::vector<std::string>* errors_;
  std::string path_;
};

// A record declared with ENGINE_JSON_RECORD is read from a parsed document and range-checked by
// functions compiled once, in the file that holds its ENGINE_JSON_DEFINE, instead of in every file
// that reads it (writing, and reading an ordered document, stay inline: few files do either).
template <class T, class J>
concept ReadsOutOfLine = requires(const J& j, T& out, Reader& r) {
  EngineJsonRead(RecordTag<T>{}, j, out, r);
};

template <class I, class J>
bool ReadInteger(const J& j, I& out, Reader& r, const char* what) {
  if (j.is_number_unsigned()) {
    auto v = j.template get<std::uint64_t>();
    if (!std::in_range<I>(v)) return r.FailText(std::string("value out of range for ") + what);
    out = static_cast<I>(v);
    return true;
  }
  if (j.is_number_integer()) {
    auto v = j.template get<std::int64_t>();
    if (!std::in_range<I>(v)) return r.FailText(std::string("value out of range for ") + what);
    out = static_cast<I>(v);
    return true;
  }
  return r.Fail(what, j);
}

template <class K>
bool KeyFromText(const std::string& text, K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    key = text;
    return true;
  } else {
    static_assert(std::is_integral_v<K>, "map keys are texts or integers");
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, key);
    return ec == std::errc() && ptr == end && !text.empty();
  }
}

template <class K>
std::string KeyToText(const K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return key;
  } else {
    return std::to_string(key);
  }
}

template <class T, class J>
bool ReadValue(const J& j, T& out, Reader& r);

template <class T, class J>
bool ReadRecord(const J& j, T& out, Reader& r) {
  if (!j.is_object()) return r.Fail("object", j);
  bool clean = true;
  std::apply(
      [&](const auto&... field) {
        (
            [&] {
              auto it = j.find(field.name);
              if (it == j.end()) return;
              std::size_t mark = r.Enter(field.name);
              clean = ReadValue(*it, out.*(field.member), r) && clean;
              r.Leave(mark);
            }(),
            ...);
      },
      EngineJsonFields(static_cast<const T*>(nullptr)));
  return clean;
}

template <class T, class J>
bool ReadValue(const J& j, T& out, Reader& r) {
  if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    typename T::value_type value{};
    if (!ReadValue(j, value, r)) {
      out.reset();  // a wrong type reads as none
      return false;
    }
    out = std::move(value);
    return true;
  } else if constexpr (IsBasicJson<T>::value) {
    out = T(j);
    return true;
  } else {
    if (j.is_null()) return true;  // null keeps the default
    if constexpr (std::is_same_v<T, bool>) {
      if (!j.is_boolean()) return r.Fail("boolean", j);
      out = j.template get<bool>();
      return true;
    } else if constexpr (std::is_enum_v<T>) {
      std::int32_t raw = 0;
      if (!ReadInteger(j, raw, r, "enumeration (int32)")) return false;
      out = static_cast<T>(raw);
      return true;
    } else if constexpr (std::is_integral_v<T>) {
      return ReadInteger(j, out, r, "integer");
    } else if constexpr (std::is_floating_point_v<T>) {
      if (j.is_number()) {
        out = static_cast<T>(j.template get<double>());
        return true;
      }
      if (j.is_string()) {
        const auto& s = j.template get_ref<const typename J::string_t&>();
        if (s == "NaN") {
          out = std::numeric_limits<T>::quiet_NaN();
          return true;
        }
        if (s == "Infinity") {
          out = std::numeric_limits<T>::infinity();
          return true;
        }
        if (s == "-Infinity") {
          out = -std::numeric_limits<T>::infinity();
          return true;
        }
      }
      return r.Fail("number", j);
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!j.is_string()) return r.Fail("string", j);
      out = j.template get_ref<const typename J::string_t&>();
      return true;
    } else if constexpr (IsVector<T>::value) {
      if (!j.is_array()) return r.Fail("array", j);
      T values;
      values.reserve(j.size());
      bool clean = true;
      std::size_t index = 0;
      for (const auto& element : j) {
        typename T::value_type value{};
        std::size_t mark = r.EnterIndex(index++);
        clean = ReadValue(element, value, r) && clean;
        r.Leave(mark);
        values.push_back(std::move(value));
      }
      out = std::move(values);
      return clean;
    } else if constexpr (IsMap<T>::value) {
      if (!j.is_object()) return r.Fail("object", j);
      T values;
      bool clean = true;
      for (auto it = j.begin(); it != j.end(); ++it) {
        typename T::key_type key{};
        std::size_t mark = r.Enter(it.key());
        if (!KeyFromText(it.key(), key)) {
          clean = r.FailText("key is not of the map's key type");
        } else {
          typename T::mapped_type value{};
          clean = ReadValue(it.value(), value, r) && clean;
          values.insert_or_assign(std::move(key), std::move(value));
        }
        r.Leave(mark);
      }
      out = std::move(values);
      return clean;
    } else if constexpr (IsEmbedded<T>::value) {
      if (!j.is_string()) return r.Fail("string holding JSON", j);
      auto parsed = Parse(j.template get_ref<const typename J::string_t&>());
      if (!parsed.ok()) return r.FailText("embedded JSON: " + parsed.error);
      decltype(out.value) value{};
      bool clean = ReadValue(*parsed.value, value, r);
      out.value = std::move(value);
      return clean;
    } else if constexpr (Record<T>) {
      if constexpr (ReadsOutOfLine<T, J>) {
        return EngineJsonRead(RecordTag<T>{}, j, out, r);
      } else {
        return ReadRecord(j, out, r);
      }
    } else {
      static_assert(sizeof(T) == 0, "type has no JSON mapping: declare its fields with ENGINE_JSON_FIELDS");
    }
  }
}

template <class F>
OrderedJson WriteFloat(F v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  return static_cast<double>(v);
}

template <class T>
OrderedJson WriteValue(const T& v);

template <class T>
OrderedJson WriteRecord(const T& v) {
  OrderedJson out = OrderedJson::object();
  std::apply([&](const auto&... field) { ((out[field.name] = WriteValue(v.*(field.member))), ...); },
             EngineJsonFields(static_cast<const T*>(nullptr)));
  return out;
}

template <class T>
OrderedJson WriteValue(const T& v) {
  if constexpr (IsOptional<T>::value) {
    return v ? WriteValue(*v) : OrderedJson(nullptr);
  } else if constexpr (IsBasicJson<T>::value) {
    return OrderedJson(v);
  } else if constexpr (std::is_same_v<T, bool>) {
    return v;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::int64_t>(v);
  } else if constexpr (std::is_integral_v<T>) {
    return v;
  } else if constexpr (std::is_floating_point_v<T>) {
    return WriteFloat(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return v;
  } else if constexpr (IsVector<T>::value) {
    OrderedJson out = OrderedJson::array();
    for (const auto& element : v) out.push_back(WriteValue(static_cast<const typename T::value_type&>(element)));
    return out;
  } else if constexpr (IsMap<T>::value) {
    OrderedJson out = OrderedJson::object();
    if constexpr (IsUnorderedMap<T>::value) {
      // Hash order is not stable between builds: write sorted keys.
      std::vector<std::pair<std::string, const typename T::mapped_type*>> sorted;
      for (const auto& [key, value] : v) sorted.emplace_back(KeyToText(key), &value);
      std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      for (const auto& [key, value] : sorted) out[key] = WriteValue(*value);
    } else {
      for (const auto& [key, value] : v) out[KeyToText(key)] = WriteValue(value);
    }
    return out;
  } else if constexpr (IsEmbedded<T>::value) {
    return Dump(WriteValue(v.value));
  } else if constexpr (Record<T>) {
    return WriteRecord(v);
  } else {
    static_assert(sizeof(T) == 0, "type has no JSON mapping: declare its fields with ENGINE_JSON_FIELDS");
  }
}

}  // namespace detail

// Reads j into out, which keeps its values where j says nothing usable. Answers false when any
// value was of the wrong type or out of range (each one reported to errors when given).
template <class T, class J>
bool Read(const J& j, T& out, std::vector<std::string>* errors = nullptr) {
  detail::Reader reader(errors);
  return detail::ReadValue(j, out, reader);
}

template <class T, class J>
T ReadAs(const J& j, std::vector<std::string>* errors = nullptr) {
  T value{};
  Read(j, value, errors);
  return value;
}

// Parses and reads a text; none (with the parse error in errors) when the text is not JSON.
// Parse as OrderedJson (J) when an ordered map in T must keep the document's key order.
template <class T, class J = Json>
std::optional<T> FromText(std::string_view text, std::vector<std::string>* errors = nullptr,
                          const ParseOptions& options = {}) {
  ParseResult<J> parsed;
  if constexpr (std::is_same_v<J, OrderedJson>) {
    parsed = ParseOrdered(text, options);
  } else {
    parsed = Parse(text, options);
  }
  if (!parsed.ok()) {
    if (errors) errors->push_back(parsed.error);
    return std::nullopt;
  }
  T value{};
  Read(*parsed.value, value, errors);
  return value;
}

template <class T>
OrderedJson Write(const T& value) {
  return detail::WriteValue(value);
}

template <class T>
std::string ToText(const T& value, int indent = -1) {
  return Dump(Write(value), indent);
}

}  // namespace engine::json
