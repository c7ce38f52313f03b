#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Record.h"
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
ENGINE_JSON_RECORD(cGachaPrizeData, table_id, no, prize_num, prize_type, prize_name, pickup, status)

struct cGachaPrizeDataGroup {
  std::string id;
  std::vector<cGachaPrizeData> prizes;
};
ENGINE_JSON_RECORD(cGachaPrizeDataGroup, id, prizes)

// "gacha_prize_data.asset".
struct cGachaPrizeDataTable {
  static constexpr std::string_view kSerializedType = "cGachaPrizeDataTable";
  std::vector<cGachaPrizeDataGroup> table;
  const std::vector<cGachaPrizeDataGroup>& Prizes() const { return table; }
};
ENGINE_JSON_RECORD(cGachaPrizeDataTable, table)

struct cGachaExtraPrizeData {
  std::string group_id;
  int no = 0;
  int prize_num = 0;
  std::string prize_type;
  std::string prize_name;
};
ENGINE_JSON_RECORD(cGachaExtraPrizeData, group_id, no, prize_num, prize_type, prize_name)

struct cGachaExtraPrizeDataGroup {
  std::string id;
  std::vector<cGachaExtraPrizeData> prizes;
};
ENGINE_JSON_RECORD(cGachaExtraPrizeDataGroup, id, prizes)

// "gacha_extra_prize_data.asset".
struct cGachaExtraPrizeDataTable {
  static constexpr std::string_view kSerializedType = "cGachaExtraPrizeDataTable";
  std::vector<cGachaExtraPrizeDataGroup> table;
  const std::vector<cGachaExtraPrizeDataGroup>& Prizes() const { return table; }
};
ENGINE_JSON_RECORD(cGachaExtraPrizeDataTable, table)

// One sheet of a stamp card.
struct cGachaStampSheetData {
  int id = 0;
  int step = 0;
  std::string name;
  bool reset = false;
};
ENGINE_JSON_RECORD(cGachaStampSheetData, id, step, name, reset)

// "gacha_stamp_sheet_data.asset".
struct cGachaStampSheetDataTable {
  static constexpr std::string_view kSerializedType = "cGachaStampSheetDataTable";
  std::vector<cGachaStampSheetData> table;
};
ENGINE_JSON_RECORD(cGachaStampSheetDataTable, table)

// One cell of a stamp sheet.
struct cGachaStampCellData {
  int stamp_id = 0;
  int step = 0;
  int cell_index = 0;
  cLoginBonusRewardTable rewards;
};
ENGINE_JSON_RECORD(cGachaStampCellData, stamp_id, step, cell_index, rewards)

// "gacha_stamp_cell_data.asset".
struct cGachaStampCellDataTable {
  static constexpr std::string_view kSerializedType = "cGachaStampCellDataTable";
  std::vector<cGachaStampCellData> table;
};
ENGINE_JSON_RECORD(cGachaStampCellDataTable, table)
