/*
 * Holds the plain records that the gacha prize, extra prize and stamp tables are read into from
 * JSON. The prize tables are two levels deep, a table of groups that each pair an id with their
 * rows, while the stamp sheets and cells are flat lists. Nothing here searches, sorts or checks
 * the rows, so a caller walks the vectors itself and must cope with an empty one. The macro after
 * a struct names its JSON fields and cGachaPrizeDataTable.cpp compiles the code for them, so a new
 * record needs a line in both places.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/rewards/cRewardTableBase.h"

struct cGachaPrizeData {
  std::string table_id;
  int no = 0;
  int prize_num = 0;
  std::string prize_type;
  std::string prize_name;
  bool pickup = false;
  bool status = false;
};
ENGINE_JSON_FIELDS(cGachaPrizeData, table_id, no, prize_num, prize_type, prize_name, pickup, status)

struct cGachaPrizeDataGroup {
  std::string id;
  std::vector<cGachaPrizeData> prizes;
};
ENGINE_JSON_FIELDS(cGachaPrizeDataGroup, id, prizes)

// "gacha_prize_data.asset".
struct cGachaPrizeDataTable {
  static constexpr std::string_view kSerializedType = "cGachaPrizeDataTable";
  std::vector<cGachaPrizeDataGroup> table;
  // Lends the table's own vector without copying it, so the reference holds only while this table
  // lives.
  const std::vector<cGachaPrizeDataGroup>& Prizes() const { return table; }
};
ENGINE_JSON_FIELDS(cGachaPrizeDataTable, table)

struct cGachaExtraPrizeData {
  std::string group_id;
  int no = 0;
  int prize_num = 0;
  std::string prize_type;
  std::string prize_name;
};
ENGINE_JSON_FIELDS(cGachaExtraPrizeData, group_id, no, prize_num, prize_type, prize_name)

struct cGachaExtraPrizeDataGroup {
  std::string id;
  std::vector<cGachaExtraPrizeData> prizes;
};
ENGINE_JSON_FIELDS(cGachaExtraPrizeDataGroup, id, prizes)

// "gacha_extra_prize_data.asset".
struct cGachaExtraPrizeDataTable {
  static constexpr std::string_view kSerializedType = "cGachaExtraPrizeDataTable";
  std::vector<cGachaExtraPrizeDataGroup> table;
  const std::vector<cGachaExtraPrizeDataGroup>& Prizes() const { return table; }
};
ENGINE_JSON_FIELDS(cGachaExtraPrizeDataTable, table)

// One sheet of a stamp card.
struct cGachaStampSheetData {
  int id = 0;
  int step = 0;
  std::string name;
  bool reset = false;
};
ENGINE_JSON_FIELDS(cGachaStampSheetData, id, step, name, reset)

// "gacha_stamp_sheet_data.asset".
struct cGachaStampSheetDataTable {
  static constexpr std::string_view kSerializedType = "cGachaStampSheetDataTable";
  std::vector<cGachaStampSheetData> table;
};
ENGINE_JSON_FIELDS(cGachaStampSheetDataTable, table)

// One cell of a stamp sheet.
struct cGachaStampCellData {
  int stamp_id = 0;
  int step = 0;
  int cell_index = 0;
  // The type comes from cRewardTableBase.h, so a change to its JSON form also changes how stamp
  // cells are read.
  cLoginBonusRewardTable rewards;
};
ENGINE_JSON_FIELDS(cGachaStampCellData, stamp_id, step, cell_index, rewards)

// "gacha_stamp_cell_data.asset".
struct cGachaStampCellDataTable {
  static constexpr std::string_view kSerializedType = "cGachaStampCellDataTable";
  std::vector<cGachaStampCellData> table;
};
ENGINE_JSON_FIELDS(cGachaStampCellDataTable, table)
