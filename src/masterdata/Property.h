#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/ExtraDefine.h"

// One key-value pair of the property sheet, per value kind.
template <class K, class V>
class PropEntry {
 public:
  PropEntry() = default;
  PropEntry(K key, V value) : m_key(key), m_value(std::move(value)) {}
  K Key() const { return m_key; }
  const V& Value() const { return m_value; }

  K m_key{};
  V m_value{};
};
using PropInt = PropEntry<ExtraDefine::Int, int>;
using PropIntArray = PropEntry<ExtraDefine::IntArray, std::vector<int>>;
using PropFloat = PropEntry<ExtraDefine::Float, float>;
using PropString = PropEntry<ExtraDefine::String, std::string>;

template <class K, class V>
auto EngineJsonFields(const PropEntry<K, V>*) {
  return std::make_tuple(engine::json::MakeField("m_key", &PropEntry<K, V>::m_key),
                         engine::json::MakeField("m_value", &PropEntry<K, V>::m_value));
}

// "property_sheet.asset": game constants in four lists, one per value kind. The first row of a
// key wins; a key without a row reads as the kind's default.
struct Property {
  static constexpr std::string_view kSerializedType = "Property";

  std::vector<PropInt> m_propertyInt;
  std::vector<PropIntArray> m_propertyIntArray;
  std::vector<PropFloat> m_propertyFloat;
  std::vector<PropString> m_propertyString;

  int GeData(ExtraDefine::Int define) const;
  std::vector<int> GeData(ExtraDefine::IntArray define) const;
  std::optional<float> GeDataOpt(ExtraDefine::Float define) const;
  float GeData(ExtraDefine::Float define) const;
  std::string GeData(ExtraDefine::String define) const;
};
ENGINE_JSON_FIELDS(Property, m_propertyInt, m_propertyIntArray, m_propertyFloat, m_propertyString)
