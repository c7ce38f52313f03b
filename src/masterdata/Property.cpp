/*
 * Looks up constants by scanning the list of the key's kind from the front. The first matching row
 * wins, and a missing key gives the default of its kind.
 */
#include "masterdata/Property.h"

namespace {

// The pointer refers into the given list, so it holds only while that list is unchanged; null
// means no match.
template <class Rows, class K>
const typename Rows::value_type* FirstOf(const Rows& rows, K key) {
  for (const auto& row : rows) {
    if (row.Key() == key) return &row;
  }
  return nullptr;
}

}  // namespace

int Property::GeData(ExtraDefine::Int define) const {
  const auto* row = FirstOf(m_propertyInt, define);
  return row ? row->Value() : 0;
}

std::vector<int> Property::GeData(ExtraDefine::IntArray define) const {
  const auto* row = FirstOf(m_propertyIntArray, define);
  return row ? row->Value() : std::vector<int>{};
}

std::optional<float> Property::GeDataOpt(ExtraDefine::Float define) const {
  const auto* row = FirstOf(m_propertyFloat, define);
  if (row == nullptr) return std::nullopt;
  return row->Value();
}

// Built on the optional reader, so both share one lookup.
float Property::GeData(ExtraDefine::Float define) const { return GeDataOpt(define).value_or(0.f); }

std::string Property::GeData(ExtraDefine::String define) const {
  const auto* row = FirstOf(m_propertyString, define);
  return row ? row->Value() : std::string();
}
