#pragma once

#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/battle/cArtifactDataBase.h"
#include "masterdata/cDataTableBase.h"

// An ability granted by owning a unit card.
struct cPossessionAbilityData : cArtifactDataBase {
  int card_id = 0;
  int ability_id = 0;
};
ENGINE_JSON_FIELDS(cPossessionAbilityData, id, card_id, ability_id)

// "possession_ability_data.asset"; single rows by id come from Get.
struct cPossessionAbilityDataTable : cDataTableBase<cPossessionAbilityData> {
  static constexpr std::string_view kSerializedType = "cPossessionAbilityDataTable";

  // The rows of the card, in table order. Copied rather than a filtering view: clang 14 (the fuzz
  // build's compiler) cannot compile libstdc++ 12's range views.
  std::vector<cPossessionAbilityData> EnumerateByCardId(int cardId) const {
    std::vector<cPossessionAbilityData> rows;
    for (const cPossessionAbilityData& r : table) {
      if (r.card_id == cardId) rows.push_back(r);
    }
    return rows;
  }
};
ENGINE_JSON_FIELDS(cPossessionAbilityDataTable, table)
