#pragma once

#include <string_view>

#include "masterdata/battle/cBomBuffDataTableBase.h"

// "bom_num_buff_data.asset": thresholds on the number of boms possessed.
struct cBomNumBuffDataTable : cBomBuffDataTableBase<cBomBuffBaseData> {
  static constexpr std::string_view kSerializedType = "cBomNumBuffDataTable";
};
ENGINE_JSON_FIELDS(cBomNumBuffDataTable, table)
