#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/tables/cMasterDate.h"

struct cGachaStepupData;

// One gacha: one draw button with its cost, draws per press, batch limit and prize tables.
class cGachaEnclosureData {
 public:
  static constexpr std::string_view GACHA_TYPE_NORMAL = "normal";
  static constexpr std::string_view GACHA_TYPE_STEP = "step";
  static constexpr std::string_view GACHA_EFFECT_NORMAL = "Normal";
  static constexpr std::string_view GACHA_EFFECT_YOUKAI = "Youkai";

  std::string id;
  std::string title;
  std::string enclosure_id;
  int priority = 0;
  std::string start_at;
  std::string end_at;
  std::string cost_type;
  std::string cost_name;
  int cost_num = 0;
  int64_t draw = 0;
  int64_t max_batch = 0;
  int64_t alt_draw = 0;
  std::string prize_table_id;
  std::string alt_prize_table_id;
  std::string ex_prize_group_id;
  int stamp_id = 0;
  std::string execlimit_counter_name;
  int64_t execlimit_max_times = 0;
  std::string execlimit_cycle_mode;
  int execlimit_on_dom = 0;
  int execlimit_on_dow = 0;
  std::string execlimit_on_dt;
  bool for_beginner = false;
  int step_loops = -1;
  int boxes = 0;
  std::string box_reset_method;
  std::string box_co_prize_type;
  std::string box_co_prize_name;
  std::string button_resources;
  std::string gacha_type;
  std::string gacha_effect = std::string(GACHA_EFFECT_NORMAL);

  bool IsStepupGacha() const { return gacha_type == GACHA_TYPE_STEP; }
  // The key of the gacha's step rows: the part of its id after the last ".".
  std::string StepKey() const;
  // The cost and prize fields, taken from the current step where it gives them.
  std::string CostType() const;
  std::string CostName() const;
  int CostNum() const;
  std::string PrizeTableId() const;
  std::string AltPrizeTableId() const;
  std::string ExPrizeGroupId() const;
  std::string ButtonResources() const;
  int64_t MaxBatch() const { return max_batch; }
  std::string GetButtonPath() const;
  // Start inclusive, end exclusive, parsed on every call; a broken date text is out of term.
  bool IsInTerm() const;
  int GetBgm() const { return gacha_effect == GACHA_EFFECT_YOUKAI ? 6 : 5; }
  // Draws one batch press makes with what the player holds of the cost currency.
  int64_t CalcMaxDrawable() const;
  // The current step row, chosen by the gacha lookup; none for a normal gacha or without state.
  const cGachaStepupData* CurrentStep() const;

 private:
  cMasterDate m_startAt;
  cMasterDate m_endAt;
};
ENGINE_JSON_FIELDS(cGachaEnclosureData, id, title, enclosure_id, priority, start_at, end_at, cost_type, cost_name, cost_num,
                   draw, max_batch, alt_draw, prize_table_id, alt_prize_table_id, ex_prize_group_id, stamp_id,
                   execlimit_counter_name, execlimit_max_times, execlimit_cycle_mode, execlimit_on_dom, execlimit_on_dow,
                   execlimit_on_dt, for_beginner, step_loops, boxes, box_reset_method, box_co_prize_type, box_co_prize_name,
                   button_resources, gacha_type, gacha_effect)

// One banner and its gachas.
struct cGachaEnclosureDataGroup {
  enum class GACHA_TYPE : int { NORMAL = 0, STEPUP = 1 };

  std::string id;
  std::string enclosure_id;
  int priority = 0;
  std::vector<cGachaEnclosureData> enclosure;
  GACHA_TYPE gachaType = GACHA_TYPE::NORMAL;

  const std::string& Id() const { return id; }
  const std::string& EnclosureId() const { return enclosure_id; }
  int Priority() const { return priority; }
  const std::vector<cGachaEnclosureData>& Enclosure() const { return enclosure; }
  bool IsStepupGacha() const { return gachaType == GACHA_TYPE::STEPUP; }
};
ENGINE_JSON_FIELDS(cGachaEnclosureDataGroup, id, enclosure_id, priority, enclosure, gachaType)

// "gacha_data.asset".
struct cGachaEnclosureDataTable {
  static constexpr std::string_view kSerializedType = "cGachaEnclosureDataTable";
  std::vector<cGachaEnclosureDataGroup> table;
  const std::vector<cGachaEnclosureDataGroup>& Enclosures() const { return table; }
};
ENGINE_JSON_FIELDS(cGachaEnclosureDataTable, table)

// One step of a step-up series.
struct cGachaStepupData {
  std::string step_id;
  int step_no = 0;
  int step_start = 0;
  std::string cost_type;
  std::string cost_name;
  int cost_num = -1;
  std::string prize_table_id;
  std::string alt_prize_table_id;
  std::string ex_prize_group_id;
  std::string button_resources;
};
ENGINE_JSON_FIELDS(cGachaStepupData, step_id, step_no, step_start, cost_type, cost_name, cost_num, prize_table_id,
                   alt_prize_table_id, ex_prize_group_id, button_resources)

// "gacha_step.asset".
struct cGachaStepupDataTable {
  static constexpr std::string_view kSerializedType = "cGachaStepupDataTable";
  std::vector<cGachaStepupData> table;
  std::vector<const cGachaStepupData*> FindsStepData(std::string_view key) const {
    std::vector<const cGachaStepupData*> out;
    for (const auto& row : table) {
      if (row.step_id == key) out.push_back(&row);
    }
    return out;
  }
};
ENGINE_JSON_FIELDS(cGachaStepupDataTable, table)

struct cGachaDetailData {
  std::string enclosure_id;
  int shop_tab_id = 0;
  std::string text;
};
ENGINE_JSON_FIELDS(cGachaDetailData, enclosure_id, shop_tab_id, text)

// "gacha_detail_data.asset".
struct cGachaDetailDataTable {
  static constexpr std::string_view kSerializedType = "cGachaDetailDataTable";
  std::vector<cGachaDetailData> table;
  const cGachaDetailData* GetData(std::string_view enclosureId) const {
    for (const auto& row : table) {
      if (row.enclosure_id == enclosureId) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cGachaDetailDataTable, table)
