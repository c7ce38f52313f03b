#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "engine/time/DateTime.h"
#include "masterdata/tables/cMasterDate.h"

// One skin of a unit card. change_voice of 1 or more: the skin has voices of its own; below 1
// it speaks with the card's voices.
class cUnitSkin {
 public:
  int unit_card_id = 0;
  int skin_id = 0;
  int resource_id = 0;
  bool is_x = false;
  int change_voice = 0;
  std::string name;
  std::string description;
  std::string profile;
  std::string startDate;  // from when the skin is offered; empty: always

  // The parsed start; none when startDate is empty or not a date (logged).
  std::optional<engine::DateTime> StartAt() const;
  // Whether the skin has a start; a broken start counts as one.
  bool HasTerm() const;
  // Now at or after the start; a broken start is never in term.
  bool IsInTerm() const;

 private:
  cMasterDate startAt;
};
ENGINE_JSON_FIELDS(cUnitSkin, unit_card_id, skin_id, resource_id, is_x, change_voice, name, description, profile, startDate)

// "unit_skin_data.asset"
struct cUnitSkinTable {
  static constexpr std::string_view kSerializedType = "cUnitSkinTable";
  std::vector<cUnitSkin> table;

  const cUnitSkin* GetData(int unit_card_id, int skin_id) const;
  std::vector<const cUnitSkin*> GetSingleUnitAllSkinData(int unit_card_id) const;
};
ENGINE_JSON_FIELDS(cUnitSkinTable, table)
