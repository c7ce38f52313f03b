#pragma once

#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "foundation/utils/cTableLookup.h"
#include "masterdata/battle/cTokenDataTable.h"

// A support unit: a token with a recovery cost and its largest magnification.
struct TokenBomData : cTokenData {
  static constexpr int MAGNI_UNIT = 100;  // the magnification counts in hundredths

  int recoverCost = 0;
  int recoverCostMaxMagni = 100;
};
ENGINE_JSON_FIELDS(TokenBomData, PAV_TOKEN_DATA_FIELDS, recoverCost, recoverCostMaxMagni)

// "bom_data.asset"
struct BomDataTable {
  static constexpr std::string_view kSerializedType = "BomDataTable";
  std::vector<TokenBomData> table;

  const TokenBomData* GetData(int id) const {
    return cTableLookup::First(table, [id](const TokenBomData& r) { return r.id == id; });
  }
  // The support unit of a unit card.
  const TokenBomData* GetBomData(int cardId) const {
    return cTableLookup::First(table, [cardId](const TokenBomData& r) { return r.summonIndex == cardId; });
  }
};
ENGINE_JSON_FIELDS(BomDataTable, table)
