/*
 * Looks up payment products by sku id or by type and product id, where the ending of the sku id
 * alone tells a platform payment row and the lookups by type and product accept just such rows.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"

// One product of the device store or the platform's point payment.
struct cPaymentData {
  static constexpr std::string_view PlatformSuffix = ".zuv";

  std::string skuId;
  std::string type;  // "shop" or "gacha"
  std::string productId;
  std::string productName;
  std::string productDescription;

  bool IsPlatformPayment() const {
    // The size check must come first: for a shorter sku the unsigned subtraction would wrap and
    // compare would throw std::out_of_range. For p.sku2.zuv, 10 characters long, the last 4 are
    // compared from position 6.
    return skuId.size() >= PlatformSuffix.size() &&
           skuId.compare(skuId.size() - PlatformSuffix.size(), PlatformSuffix.size(), PlatformSuffix) == 0;
  }
};
ENGINE_JSON_FIELDS(cPaymentData, skuId, type, productId, productName, productDescription)

// "payment_data.asset".
struct cPaymentDataTable {
  static constexpr std::string_view kSerializedType = "cPaymentDataTable";
  std::vector<cPaymentData> table;

  // Compares the sku id alone, so device store rows are found too. The pointer refers into table.
  const cPaymentData* GetData(std::string_view skuId) const {
    for (const auto& row : table) {
      if (row.skuId == skuId) return &row;
    }
    return nullptr;
  }
  // Only platform-payment rows.
  const cPaymentData* GetData(std::string_view type, std::string_view productId) const {
    for (const auto& row : table) {
      if (row.type == type && row.productId == productId && row.IsPlatformPayment()) return &row;
    }
    return nullptr;
  }
  std::optional<std::string> GetSkuId(std::string_view type, std::string_view productId) const {
    const cPaymentData* row = GetData(type, productId);
    if (row == nullptr) return std::nullopt;
    return row->skuId;
  }
  std::vector<const cPaymentData*> GetWholePaymentData() const {
    std::vector<const cPaymentData*> out;
    for (const auto& row : table) {
      if (row.IsPlatformPayment()) out.push_back(&row);
    }
    return out;
  }
};
ENGINE_JSON_FIELDS(cPaymentDataTable, table)
