#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "masterdata/shop/cWalletTemplateTable.h"

// One held wallet: its template and the amount of the moment it was made. A sync never changes a
// record; it makes a new one, so a kept record keeps the amount it was made with.
class cWalletData {
 public:
  cWalletData(cWalletTemplate data, int64_t value) : Data(std::move(data)), Value(value) {}

  std::string Rid() const { return Data.GetRid(); }
  const std::string& Category() const { return Data.category; }
  const std::string& Name() const { return Data.name; }
  int64_t MaxValue() const { return Data.val_cap; }
  const std::string& Text() const { return Data.text; }
  bool ExcludeFromItem() const { return Data.exclude_from_item; }
  int64_t SalePrice() const { return Data.sale_price; }
  bool Salable() const { return Data.salable; }
  int SortPriority() const { return Data.sort_priority; }

  // None for an empty text; a text the clock cannot read is logged and also gives none.
  std::optional<engine::DateTime> Expire() const;
  // Only a wallet with an expiry can expire.
  bool IsExpired() const;
  bool IsInstant() const { return Data.category == "instant"; }
  bool IsStone() const { return Data.name == "stone" || Data.name == "free_coin" || Data.name == "paid_coin"; }
  bool IsStamina() const { return Data.name == "stamina"; }
  bool IsPlayerExp() const { return Data.name == "pexp"; }

  const cWalletTemplate Data;
  const int64_t Value;
};

// One held item; the manager changes its amount in place.
class cItemData {
 public:
  cItemData(cItemTemplate data, int64_t value) : Data(std::move(data)), Value(value) {}

  const std::string& Id() const { return Data.item_id; }
  const std::string& Name() const { return Data.display_name; }
  int64_t MaxValue() const { return Data.val_cap; }
  const std::string& Text() const { return Data.text; }
  int64_t SalePrice() const { return Data.sale_price; }
  bool Salable() const { return Data.salable; }
  int SortPriority() const { return Data.sort_priority; }

  cItemTemplate Data;
  int64_t Value = 0;
};

using cWalletDataPtr = std::shared_ptr<const cWalletData>;
using cItemDataPtr = std::shared_ptr<cItemData>;
