/*
 * Defines the rows of the board-game tables, the tables that search them by key, and the cells of
 * a board in play. A stage keeps its dates as text and reads them through cMasterDate helpers,
 * which decide whether it can be played and whether its rewards can still be received. The four
 * tables share one linear search that returns a pointer into their row vector, or null. Board
 * cells have no JSON field list; they link to each other by id.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "engine/time/DateTime.h"
#include "masterdata/tables/cMasterDate.h"
#include "server/records/rewards/cReward.h"

// One board-game stage.
class cSugorokuData {
 public:
  int stage_id = 0;
  std::string name;
  std::string text;
  std::string detail_text;
  bool my_page_btn = false;
  int need_stage_id = 0;
  std::string box_message;
  int recommend_level1 = 0;
  int recommend_level2 = 0;
  int recommend_level3 = 0;
  std::string consumption_category;
  std::string consumption_name;
  int consumption_num = 0;
  int start_dice_count = 0;
  int shortest_cell_num = 0;
  int map_id = 0;
  int bonus_map_id = 0;
  int bonus_dice_add = 0;
  // The date texts look like "2024/05/01 00:00:00". An empty one leaves that side of the period
  // open.
  std::string start_date;
  std::string end_date;
  std::string close_date;
  std::vector<cReward> init_items;

  // The result is empty when there is no usable date, so callers must test it before
  // dereferencing.
  std::optional<engine::DateTime> StartDateTime() const { return m_start.Read(start_date, Where("start_date")); }
  std::optional<engine::DateTime> EndDateTime() const { return m_end.Read(end_date, Where("end_date")); }
  std::optional<engine::DateTime> CloseDateTime() const { return m_close.Read(close_date, Where("close_date")); }
  // Playable while start..end holds; rewards receivable while start..close holds. A broken date
  // text makes the stage out of term.
  bool IsPlayable() const { return cMasterDate::InTerm(m_start, start_date, m_end, end_date, Where("term")); }
  // Uses the close date in place of the end date. With start 1 May, end 8 May and close 12 May, a
  // stage on 9 May can no longer be played but still gives out its rewards.
  bool IsRewardReceivable() const {
    return cMasterDate::InTerm(m_start, start_date, m_close, close_date, Where("close term"));
  }

 private:
  // Names the asset, the field and the stage that a date text belongs to, so that a broken date
  // can be traced to its row.
  cMasterDate::Where Where(const char* field) const { return {"sugoroku_data", field, stage_id}; }

  // These helpers are left out of the JSON field list; only the date texts are stored. Each helper
  // belongs to one text, and m_start serves both periods.
  cMasterDate m_start;
  cMasterDate m_end;
  cMasterDate m_close;
};
ENGINE_JSON_FIELDS(cSugorokuData, stage_id, name, text, detail_text, my_page_btn, need_stage_id, box_message,
                   recommend_level1, recommend_level2, recommend_level3, consumption_category, consumption_name,
                   consumption_num, start_dice_count, shortest_cell_num, map_id, bonus_map_id, bonus_dice_add, start_date,
                   end_date, close_date, init_items)

enum class eSugorokuAbilityType : int {
  // The numbers are the ones that ability_id holds in the cell rows, so existing values must not
  // be renumbered.
  None = 0,
  Goal = 1,
  Direction = 2,
  Battle = 3,
  ForceBattle = 4,
  MoveForward = 5,
  MoveBack = 6,
  Warp = 7,
  DicePlus = 8,
  DiceMinus = 9,
  LotteryItem = 10,
  StepLotteryItem = 11,
  Random = 12,
};

// One cell kind.
struct cSugorokuCellInfoData {
  int cell_category = 0;
  int desc_group_id = 0;
  std::string cell_name;
  std::string ability_cell_text;
  std::string stop_cell_title_text;
  std::string stop_cell_text;
  std::string cell_toast_text;
  int ability_id = 0;

  // The cast checks nothing: an ability_id of 4 gives ForceBattle, while one outside 0 to 12 gives
  // a value that has no name here, so a switch over the result needs a default.
  eSugorokuAbilityType AbilityType() const { return static_cast<eSugorokuAbilityType>(ability_id); }
};
ENGINE_JSON_FIELDS(cSugorokuCellInfoData, cell_category, desc_group_id, cell_name, ability_cell_text, stop_cell_title_text,
                   stop_cell_text, cell_toast_text, ability_id)

struct cSugorokuQuestData {
  // Rows can be filled by position, as in {9001, 2, 4}, so changing the order of these members
  // changes what such code means.
  int id = 0;
  int dice_add = 0;
  int deck_max = 0;
};
ENGINE_JSON_FIELDS(cSugorokuQuestData, id, dice_add, deck_max)

struct cSugorokuRewardData {
  // This is the key that cSugorokuRewardTable searches by; lottery_id plays no part in that
  // lookup.
  int id = 0;
  int lottery_id = 0;
  int odds = 0;
  std::string item_category;
  std::string item_name;
  int item_num = 0;
  int loop_start = 0;
  int loop_count = 0;
  int loop_add = 0;
  int max_num = 0;
};
ENGINE_JSON_FIELDS(cSugorokuRewardData, id, lottery_id, odds, item_category, item_name, item_num, loop_start, loop_count,
                   loop_add, max_num)

namespace sugoroku_detail {
// The key is passed as a pointer to member, which lets one search serve rows whose keys have
// different names, such as stage_id and cell_category. When a key occurs twice the first row wins,
// and a missing key gives null.
template <class Row>
const Row* First(const std::vector<Row>& rows, int Row::*key, int value) {
  // The row must be taken by reference, because its address is returned; the address of a copy
  // would dangle. The pointer is good only until the vector changes or is destroyed.
  for (const auto& row : rows) {
    if (row.*key == value) return &row;
  }
  return nullptr;
}
}  // namespace sugoroku_detail

// "sugoroku_data.asset", by stage_id.
struct cSugorokuTable {
  static constexpr std::string_view kSerializedType = "cSugorokuTable";
  std::vector<cSugorokuData> table;
  const cSugorokuData* GetData(int id) const { return sugoroku_detail::First(table, &cSugorokuData::stage_id, id); }
};
ENGINE_JSON_FIELDS(cSugorokuTable, table)

// "sugoroku_cell_info_data.asset", by cell_category.
struct cSugorokuCellInfoTable {
  static constexpr std::string_view kSerializedType = "cSugorokuCellInfoTable";
  std::vector<cSugorokuCellInfoData> table;
  const cSugorokuCellInfoData* GetData(int category) const {
    // Cell rows have no id field; the category is their key, so 10100 finds the row whose
    // cell_category is 10100.
    return sugoroku_detail::First(table, &cSugorokuCellInfoData::cell_category, category);
  }
};
ENGINE_JSON_FIELDS(cSugorokuCellInfoTable, table)

// "sugoroku_quest_data.asset".
struct cSugorokuQuestTable {
  static constexpr std::string_view kSerializedType = "cSugorokuQuestTable";
  std::vector<cSugorokuQuestData> table;
  const cSugorokuQuestData* GetData(int questId) const {
    return sugoroku_detail::First(table, &cSugorokuQuestData::id, questId);
  }
};
ENGINE_JSON_FIELDS(cSugorokuQuestTable, table)

// "sugoroku_reward_data.asset".
struct cSugorokuRewardTable {
  static constexpr std::string_view kSerializedType = "cSugorokuRewardTable";
  std::vector<cSugorokuRewardData> table;
  const cSugorokuRewardData* GetData(int id) const { return sugoroku_detail::First(table, &cSugorokuRewardData::id, id); }
};
ENGINE_JSON_FIELDS(cSugorokuRewardTable, table)

// One cell of a board, built from its map.
struct cSugorokuCellData {
  int id = 0;
  int stage_id = 0;
  int cell_number = 0;
  int cell_category = 0;
  std::vector<int> values;
  // Holds the id values of the cells this one leads to, not their cell_number; FillBackConnections
  // compares them with id.
  std::vector<int> connections;
  // Derived from the connections of the whole board, so it is out of date after a connection
  // changes until FillBackConnections runs again.
  std::vector<int> back_connections;
  uint32_t flags = 0;

  // An empty list and a first value of 0 both give 0; callers that must tell them apart have to
  // look at values.
  int value() const { return values.empty() ? 0 : values.front(); }

  // Fills every cell's back_connections with the ids of the cells, in board order, that lead
  // into it.
  static void FillBackConnections(std::vector<cSugorokuCellData>& board);
};
