#pragma once

#include <ranges>
#include <string_view>

#include "engine/json/Record.h"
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

  // The rows of the card, in table order, read as the caller walks them.
  auto EnumerateByCardId(int cardId) const {
    return table | std::views::filter([cardId](const cPossessionAbilityData& r) { return r.card_id == cardId; });
  }
};
ENGINE_JSON_FIELDS(cPossessionAbilityDataTable, table)
