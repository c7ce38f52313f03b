/*
 * Defines the saved form of filter and sort options and the codecs that turn it into cSaveValue
 * records and back. Encoding nests: a sort option record holds one list field, and each entry of
 * that list is a record of its own. Decoding walks the same layout and returns nullopt when a
 * record or field cannot be read, so a caller gets a whole value or none.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/save/cSaveCodec.h"
#include "masterdata/sort/Filter.h"

namespace Filter {

// The stored state of one filter option: the ids of its enabled toggles, in item order.
struct FilterOptionSaveFormat {
  std::vector<std::string> m_conditionKeyList;
};

// The stored state of one sort option: one entry per enabled sort key, in item order.
struct SortOptionSaveFormat {
  struct SortOptionSaveFormatInternal {
    std::string m_key;
    // The dialog gives the main key 0 and its sub keys 1, 2 and so on; negative values belong to
    // prior keys, which switch on and off independently.
    int m_priority = 0;
    eSortOrder m_order = eSortOrder::Ascending;
  };
  std::vector<SortOptionSaveFormatInternal> m_sortList;
};

// Save kinds 24 and 25: one record per save key.
using FilterOptionSaveMap = std::map<std::string, FilterOptionSaveFormat>;
using SortOptionSaveMap = std::map<std::string, SortOptionSaveFormat>;

}  // namespace Filter

template <>
struct cSaveCodec<Filter::FilterOptionSaveFormat> {
  static constexpr const char* Name = "FilterOptionSaveFormat";
  static cSaveValue Encode(const Filter::FilterOptionSaveFormat& r) {
    return cSaveValue::Record(Name, {cSaveCodec<std::vector<std::string>>::Encode(r.m_conditionKeyList)});
  }
  static std::optional<Filter::FilterOptionSaveFormat> Decode(const cSaveValue& v) {
    // The field count must match what Encode writes; the access to index 0 below depends on it.
    const auto* fields = v.AsRecord(Name, 1);
    if (fields == nullptr) return std::nullopt;
    auto keys = cSaveCodec<std::vector<std::string>>::Decode((*fields)[0]);
    if (!keys) return std::nullopt;
    return Filter::FilterOptionSaveFormat{std::move(*keys)};
  }
};

// Must stay above the SortOptionSaveFormat codec: C++ wants an explicit specialisation declared
// before the first use that would instantiate it.
template <>
struct cSaveCodec<Filter::SortOptionSaveFormat::SortOptionSaveFormatInternal> {
  using Entry = Filter::SortOptionSaveFormat::SortOptionSaveFormatInternal;
  static constexpr const char* Name = "SortOptionSaveFormatInternal";
  static cSaveValue Encode(const Entry& r) {
    // The order key, priority, direction is a contract with the indexes 0, 1 and 2 in Decode.
    return cSaveValue::Record(Name, {cSaveCodec<std::string>::Encode(r.m_key), cSaveCodec<int32_t>::Encode(r.m_priority),
                                     cSaveCodec<int32_t>::Encode(static_cast<int32_t>(r.m_order))});
  }
  // A direction other than the two known ones reads as damaged.
  static std::optional<Entry> Decode(const cSaveValue& v) {
    const auto* fields = v.AsRecord(Name, 3);
    if (fields == nullptr) return std::nullopt;
    auto key = cSaveCodec<std::string>::Decode((*fields)[0]);
    const auto priority = cSaveCodec<int32_t>::Decode((*fields)[1]);
    const auto order = cSaveCodec<int32_t>::Decode((*fields)[2]);
    // The range check comes before the cast below, so a stored 2 gives nullopt instead of an
    // eSortOrder without a matching name.
    if (!key || !priority || !order || (*order != 0 && *order != 1)) return std::nullopt;
    return Entry{std::move(*key), *priority, static_cast<Filter::eSortOrder>(*order)};
  }
};

template <>
struct cSaveCodec<Filter::SortOptionSaveFormat> {
  using Entry = Filter::SortOptionSaveFormat::SortOptionSaveFormatInternal;
  static constexpr const char* Name = "SortOptionSaveFormat";
  static cSaveValue Encode(const Filter::SortOptionSaveFormat& r) {
    return cSaveValue::Record(Name, {cSaveCodec<std::vector<Entry>>::Encode(r.m_sortList)});
  }
  static std::optional<Filter::SortOptionSaveFormat> Decode(const cSaveValue& v) {
    const auto* fields = v.AsRecord(Name, 1);
    if (fields == nullptr) return std::nullopt;
    auto list = cSaveCodec<std::vector<Entry>>::Decode((*fields)[0]);
    if (!list) return std::nullopt;
    return Filter::SortOptionSaveFormat{std::move(*list)};
  }
};
