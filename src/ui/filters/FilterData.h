#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "masterdata/sort/eFilterCategory.h"

namespace Filter {

class oConditionBase;

// The condition asset at a resource path, read by its stored type name; none (logged) when it
// is missing or of no known condition kind.
std::shared_ptr<const oConditionBase> LoadConditionAsset(const std::string& path);

// One filter section of a search-data asset: its category and the conditions it offers.
// Stored as {"key": <category>, "conditionData": ["<condition asset path>", ...]}.
struct FilterData {
  eFilterCategory key = eFilterCategory::None;
  std::vector<std::shared_ptr<const oConditionBase>> conditionData;

  eFilterCategory Key() const { return key; }
  const std::vector<std::shared_ptr<const oConditionBase>>& Condition() const { return conditionData; }
};

inline auto EngineJsonFields(const FilterData*) { return std::make_tuple(engine::json::MakeField("key", &FilterData::key)); }

// Resolves the condition references; a reference that does not load is left out (logged).
template <class J>
bool EngineJsonRead(engine::json::RecordTag<FilterData>, const J& j, FilterData& out, engine::json::detail::Reader& r) {
  if (!j.is_object()) return r.Fail("object", j);
  bool clean = engine::json::detail::ReadRecord(j, out, r);
  const auto it = j.find("conditionData");
  if (it == j.end() || it->is_null()) return clean;
  std::vector<std::string> paths;
  const std::size_t mark = r.Enter("conditionData");
  clean = engine::json::detail::ReadValue(*it, paths, r) && clean;
  r.Leave(mark);
  out.conditionData.clear();
  for (const auto& path : paths) {
    if (auto condition = LoadConditionAsset(path)) out.conditionData.push_back(std::move(condition));
  }
  return clean;
}

}  // namespace Filter
