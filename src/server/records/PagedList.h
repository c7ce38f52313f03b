#pragma once

// The pieces of paged lists: a start over named ranges, the continuation by sequence token and
// one page of items. A null or empty token ends the list.

#include "engine/json/RecordFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

// The start of a paged list over named ranges.
struct RangeListStartBody {
  std::vector<std::string> range_names;
  std::int32_t per_view = 0;
};
ENGINE_JSON_RECORD(RangeListStartBody, range_names, per_view)

// The continuation of any paged list.
struct SequenceContinueBody {
  std::string sequence_token;
};
ENGINE_JSON_RECORD(SequenceContinueBody, sequence_token)

template <class Item>
struct ItemsPage {
  std::optional<std::vector<Item>> items;
  std::optional<std::string> sequence_token;
};
template <class Item>
auto EngineJsonFields(const ItemsPage<Item>*) {
  return std::make_tuple(engine::json::MakeField("items", &ItemsPage<Item>::items),
                         engine::json::MakeField("sequence_token", &ItemsPage<Item>::sequence_token));
}

inline bool HasNextPage(const std::optional<std::string>& sequenceToken) {
  return sequenceToken.has_value() && !sequenceToken->empty();
}

}  // namespace pav::api
