/*
 * Holds wallet and item templates read from JSON and finds single rows in them by walking a vector
 * in stored order. The first matching row wins over later duplicates, and a lookup that matches
 * nothing gives nullptr. Results point into the table's own vector, so they hold only as long as
 * that vector is not resized, reassigned or destroyed.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"

// The template of one wallet possession kind (currencies and countable goods).
struct cWalletTemplate {
  // A row whose JSON leaves out expire_at keeps this text.
  static constexpr std::string_view DefaultExpireAt = "9999/12/31 23:59:59";

  int id = 0;
  std::string category;
  std::string name;
  std::string wallet_name;
  int rarity = 0;
  int val_cap = 0;
  bool exclude_from_item = false;
  // 64 bits wide because a price such as 12345678901 does not fit in 32 bits.
  int64_t sale_price = 0;
  bool salable = false;
  std::string expire_at = std::string(DefaultExpireAt);
  int revision = 0;
  uint32_t exp_point = 0;
  std::string unit_rarity;
  int class_system_id = 0;
  std::string potion_type;
  std::string potion_eff_type;
  int potion_eff_val = 0;
  std::string text;
  int sort_priority = 0;

  // "wallet.<category>.<name>".
  std::string GetRid() const { return "wallet." + category + "." + name; }
};
ENGINE_JSON_FIELDS(cWalletTemplate, id, category, name, wallet_name, rarity, val_cap, exclude_from_item, sale_price, salable,
                   expire_at, revision, exp_point, unit_rarity, class_system_id, potion_type, potion_eff_type,
                   potion_eff_val, text, sort_priority)

// "wallet_template.asset".
struct cWalletTemplateTable {
  static constexpr std::string_view kSerializedType = "cWalletTemplateTable";
  std::vector<cWalletTemplate> table;

  // Builds each row's full id for the comparison, so a partial id such as "wallet.c" matches
  // nothing. The caller's id is not split at its dots.
  const cWalletTemplate* GetData(std::string_view rid) const {
    for (const auto& row : table) {
      if (row.GetRid() == rid) return &row;
    }
    return nullptr;
  }
  // Compares the two parts directly, which spares building a string for each row.
  const cWalletTemplate* GetData(std::string_view category, std::string_view name) const {
    for (const auto& row : table) {
      if (row.category == category && row.name == name) return &row;
    }
    return nullptr;
  }
  // The first template suited to a unit of this rarity id and class system; `rarityIdOfName`
  // is the unit rarity table's id of a rarity name (0 for a name it does not know).
  const cWalletTemplate* GetData(int unitRarityId, int classSystemId,
                                 const std::function<int(std::string_view)>& rarityIdOfName) const {
    // Calling an empty std::function throws, so a missing callback counts as no match.
    if (!rarityIdOfName) return nullptr;
    for (const auto& row : table) {
      // The class system is compared first, so the callback runs only for rows of that class. A
      // unitRarityId of 0 selects rows whose rarity name is unknown.
      if (row.class_system_id == classSystemId && rarityIdOfName(row.unit_rarity) == unitRarityId) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cWalletTemplateTable, table)

// The template of one item kind.
struct cItemTemplate {
  std::string item_id;
  std::string display_name;
  int rarity = 0;
  int val_cap = 0;
  int64_t sale_price = 0;
  bool salable = false;
  std::string text;
  int sort_priority = 0;
};
ENGINE_JSON_FIELDS(cItemTemplate, item_id, display_name, rarity, val_cap, sale_price, salable, text, sort_priority)

// "item_template.asset".
struct cItemTemplateTable {
  static constexpr std::string_view kSerializedType = "cItemTemplateTable";
  std::vector<cItemTemplate> table;

  // item_id is stored whole and compared as it stands, case included; no prefix is added here as
  // it is for wallets.
  const cItemTemplate* GetData(std::string_view rid) const {
    for (const auto& row : table) {
      if (row.item_id == rid) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cItemTemplateTable, table)
