/*
 * Holds the sub-skill prize tables and the searches over them. A collection owns its tables and
 * each table owns its prizes, all by value. The searches run from the front and return a pointer
 * to the first match, or null, so the order of the rows matters. Such a pointer is good only until
 * the vector behind it changes or goes away.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"

// One sub-skill a quest can drop; a limitation above 0 marks the table's unique prize.
struct cSubSkillPrizeData {
  std::string tableId;
  int subSkillId = 0;
  int limitation = 0;
  // Empty when this prize names no next table; GetNextTableId then passes over it.
  std::string nextTableId;
  bool isFeatured = false;
};
ENGINE_JSON_FIELDS(cSubSkillPrizeData, tableId, subSkillId, limitation, nextTableId, isFeatured)

// The sub-skills of one prize table.
class cSubSkillPrizeTable {
 public:
  std::string id;
  std::vector<cSubSkillPrizeData> prizes;

  const std::string& Id() const { return id; }
  const std::vector<cSubSkillPrizeData>& Prizes() const { return prizes; }

  const cSubSkillPrizeData* FindUniqueSubSkillPrize() const {
    for (const auto& prize : prizes) {
      if (prize.limitation > 0) return &prize;
    }
    return nullptr;
  }
  const cSubSkillPrizeData* FindFeaturedSubSkillPrize() const {
    for (const auto& prize : prizes) {
      if (prize.isFeatured) return &prize;
    }
    return nullptr;
  }
  // The first non-empty next-table id of the prizes.
  std::optional<std::string> GetNextTableId() const {
    for (const auto& prize : prizes) {
      // Returns a copy, so the id stays usable after the table is gone.
      if (!prize.nextTableId.empty()) return prize.nextTableId;
    }
    return std::nullopt;
  }
};
ENGINE_JSON_FIELDS(cSubSkillPrizeTable, id, prizes)

// "sub_skill_prize_table.asset".
struct cSubSkillPrizeTableCollection {
  static constexpr std::string_view kSerializedType = "cSubSkillPrizeTableCollection";
  std::vector<cSubSkillPrizeTable> tables;

  const std::vector<cSubSkillPrizeTable>& Tables() const { return tables; }
  const cSubSkillPrizeTable* GetTable(std::string_view tableId) const {
    for (const auto& table : tables) {
      // The id must match exactly, and of two tables with the same id the first is found.
      if (table.id == tableId) return &table;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cSubSkillPrizeTableCollection, tables)
