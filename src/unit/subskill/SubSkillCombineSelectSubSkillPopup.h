#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "masterdata/talents/cAttachAbilityDataTable.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/widgets/abilities/AttachAbilityContent.h"
#include "unit/subskill/SubSkillCombineMaterialInfo.h"

// The candidate picker of a rarity-specified slot: one row per candidate that still has a copy
// free, stock first; a candidate with no stock copy is taken off a unit through the unit picker.
class SubSkillCombineSelectSubSkillPopup : public engine::Cloneable<SubSkillCombineSelectSubSkillPopup, WindowCreatePage> {
 public:
  struct ResultData {
    ResultData(int id, int index, int removeUnitInvId) : Id(id), Index(index), RemoveUnitInvId(removeUnitInvId) {}
    int Id = 0;
    int Index = 0;
    int RemoveUnitInvId = 0;
  };
  struct Row {
    cAttachAbilityData Candidate;
    int64_t Held = 0;  // stock + attached − already set
    int64_t Now = 0;   // stock
  };
  using Slots = std::vector<SubSkillCombineMaterialInfo>;

  void Setup(int index, std::shared_ptr<const Slots> slots, std::function<void(const ResultData&)> callback);
  // The tap action of each candidate row; remain is the candidate's stock.
  void OnSelect(const cAttachAbilityData& candidate, int64_t remain);

  const std::vector<Row>& Rows() const { return m_rows; }
  const std::vector<engine::Ref<AttachAbilityContent>>& Contents() const { return m_contents; }

  void OnCloned(const engine::CloneMap& map) override { m_original = map(m_original); }

  // The row template; the popup lists its records without one.
  engine::Ref<AttachAbilityContent> m_original;

 private:
  void AddContent(const cAttachAbilityData& candidate, int64_t poss, int64_t use, int64_t held);

  std::function<void(const ResultData&)> m_completeSetCallback;
  int m_index = 0;
  std::shared_ptr<const Slots> m_materialInfoData;
  std::vector<Row> m_rows;
  std::vector<engine::Ref<AttachAbilityContent>> m_contents;
};
