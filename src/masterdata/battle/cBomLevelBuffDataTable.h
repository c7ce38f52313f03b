#pragma once

#include <string_view>

#include "masterdata/battle/cBomBuffDataTableBase.h"

// "bom_lv_buff_data.asset": thresholds on the summed level of the player's boms.
struct cBomLevelBuffDataTable : cBomBuffDataTableBase<cBomBuffBaseData> {
  static constexpr std::string_view kSerializedType = "cBomLevelBuffDataTable";
};
ENGINE_JSON_FIELDS(cBomLevelBuffDataTable, table)
