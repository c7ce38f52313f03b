#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"

namespace engine {

enum class eNovelDataType : int { None = 0, Pose = 1, Single = 2, Event = 3, Episode = 4, Nml = 6 };

struct cNovelDataInfo {
  eNovelDataType m_type = eNovelDataType::None;
  int m_id0 = 0;
  int m_id1 = 0;
  int m_id2 = 0;
};
ENGINE_JSON_FIELDS(cNovelDataInfo, m_type, m_id0, m_id1, m_id2)

struct oNovelScenarioData1 {
  std::string m_key;
  std::string m_chapter;
  std::string m_label;
  std::string m_bundle;
  cNovelDataInfo m_info;
  const std::string& Key() const { return m_key; }
};
ENGINE_JSON_FIELDS(oNovelScenarioData1, m_key, m_chapter, m_label, m_bundle, m_info)

// A data asset listing scenarios by key.
struct oNovelScenarioList {
  static constexpr std::string_view kSerializedType = "oNovelScenarioList";
  std::vector<oNovelScenarioData1> m_scenarios;

  std::vector<oNovelScenarioData1>& ScnList() { return m_scenarios; }
  const std::vector<oNovelScenarioData1>& ScnList() const { return m_scenarios; }
  void Add(oNovelScenarioData1 data) { m_scenarios.push_back(std::move(data)); }
  // Orders by key with the current culture's text comparison.
  void Sort();
  // The first entry of that key; none when no entry has it.
  const oNovelScenarioData1* GetScenario(std::string_view name) const;
};
ENGINE_JSON_FIELDS(oNovelScenarioList, m_scenarios)

}  // namespace engine
