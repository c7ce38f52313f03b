#pragma once

#include <utility>
#include <vector>

// A key-to-value table kept as a list of pairs in the order they were stored (screen templates
// serialise it so). Keys are meant to be unique; the first match wins.
template <class TKey, class TValue>
class SerializedMapping {
 public:
  struct Pair {
    TKey m_key{};
    TValue m_value{};
  };

  std::vector<Pair> m_data;

  // The first pair with that key gives `value`; otherwise false and the empty value.
  bool TryGet(const TKey& key, TValue& value) const {
    for (const Pair& pair : m_data) {
      if (pair.m_key == key) {
        value = pair.m_value;
        return true;
      }
    }
    value = TValue{};
    return false;
  }
};

class cSerializedMappingUtl {
 public:
  template <class TKey, class TValue>
  static TValue GetOrDefault(const SerializedMapping<TKey, TValue>* mapping, const TKey& key, TValue defaultValue) {
    TValue value{};
    if (mapping != nullptr && mapping->TryGet(key, value)) return value;
    return defaultValue;
  }
};
