#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "foundation/save/cSaveValue.h"

// How a value of type T becomes a cSaveValue and back. Decode gives none when the stored value
// is not a T, so a file holding another type reads as damaged.
//
// Flags, ints, int-based enumerations, texts, int lists, lists and maps of supported types are
// built in. A record type specialises cSaveCodec itself, storing its fields in order under a
// fixed record name:
//
//   template <> struct cSaveCodec<MyRecord> {
//     static cSaveValue Encode(const MyRecord& r) {
//       return cSaveValue::Record("MyRecord", {cSaveCodec<int>::Encode(r.m_id)});
//     }
//     static std::optional<MyRecord> Decode(const cSaveValue& v) { ... v.AsRecord("MyRecord", 1) ... }
//   };
template <class T, class Enable = void>
struct cSaveCodec;

template <>
struct cSaveCodec<bool> {
  static cSaveValue Encode(bool v) { return cSaveValue::Flag(v); }
  static std::optional<bool> Decode(const cSaveValue& v) {
    const bool* b = v.AsFlag();
    return b == nullptr ? std::nullopt : std::optional<bool>(*b);
  }
};

template <>
struct cSaveCodec<int32_t> {
  static cSaveValue Encode(int32_t v) { return cSaveValue::Int(v); }
  static std::optional<int32_t> Decode(const cSaveValue& v) {
    const int32_t* i = v.AsInt();
    return i == nullptr ? std::nullopt : std::optional<int32_t>(*i);
  }
};

template <class E>
struct cSaveCodec<E, std::enable_if_t<std::is_enum_v<E> && std::is_same_v<std::underlying_type_t<E>, int32_t>>> {
  static cSaveValue Encode(E v) { return cSaveValue::Int(static_cast<int32_t>(v)); }
  static std::optional<E> Decode(const cSaveValue& v) {
    const int32_t* i = v.AsInt();
    return i == nullptr ? std::nullopt : std::optional<E>(static_cast<E>(*i));
  }
};

template <>
struct cSaveCodec<std::string> {
  static cSaveValue Encode(const std::string& v) { return cSaveValue::Text(v); }
  static std::optional<std::string> Decode(const cSaveValue& v) {
    const std::string* s = v.AsText();
    return s == nullptr ? std::nullopt : std::optional<std::string>(*s);
  }
};

template <>
struct cSaveCodec<std::vector<int32_t>> {
  static cSaveValue Encode(const std::vector<int32_t>& v) { return cSaveValue::IntList(v); }
  static std::optional<std::vector<int32_t>> Decode(const cSaveValue& v) {
    const std::vector<int32_t>* list = v.AsIntList();
    return list == nullptr ? std::nullopt : std::optional<std::vector<int32_t>>(*list);
  }
};

template <class T>
struct cSaveCodec<std::vector<T>, std::enable_if_t<!std::is_same_v<T, int32_t>>> {
  static cSaveValue Encode(const std::vector<T>& v) {
    std::vector<cSaveValue> items;
    items.reserve(v.size());
    for (const T& item : v) items.push_back(cSaveCodec<T>::Encode(item));
    return cSaveValue::List(std::move(items));
  }
  static std::optional<std::vector<T>> Decode(const cSaveValue& v) {
    const std::vector<cSaveValue>* items = v.AsList();
    if (items == nullptr) return std::nullopt;
    std::vector<T> out;
    out.reserve(items->size());
    for (const cSaveValue& item : *items) {
      std::optional<T> decoded = cSaveCodec<T>::Decode(item);
      if (!decoded) return std::nullopt;
      out.push_back(std::move(*decoded));
    }
    return out;
  }
};

// Maps of any kind (std::map, std::unordered_map, ordered maps): entries in the map's order.
template <class M>
struct cSaveMapCodec {
  using K = typename M::key_type;
  using V = typename M::mapped_type;
  static cSaveValue Encode(const M& m) {
    cSaveValue::MapData data;
    for (const auto& [key, value] : m) {
      data.keys.push_back(cSaveCodec<K>::Encode(key));
      data.values.push_back(cSaveCodec<V>::Encode(value));
    }
    return cSaveValue::Map(std::move(data));
  }
  static std::optional<M> Decode(const cSaveValue& v) {
    const cSaveValue::MapData* data = v.AsMap();
    if (data == nullptr) return std::nullopt;
    M out;
    for (size_t i = 0; i < data->keys.size(); ++i) {
      std::optional<K> key = cSaveCodec<K>::Decode(data->keys[i]);
      std::optional<V> value = cSaveCodec<V>::Decode(data->values[i]);
      if (!key || !value) return std::nullopt;
      if (!out.emplace(std::move(*key), std::move(*value)).second) return std::nullopt;
    }
    return out;
  }
};

template <class K, class V>
struct cSaveCodec<std::map<K, V>> : cSaveMapCodec<std::map<K, V>> {};
template <class K, class V>
struct cSaveCodec<std::unordered_map<K, V>> : cSaveMapCodec<std::unordered_map<K, V>> {};
