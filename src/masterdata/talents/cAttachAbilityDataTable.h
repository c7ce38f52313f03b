#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "engine/time/DateTime.h"
#include "masterdata/tables/cMasterDate.h"
#include "masterdata/talents/cAbilityDataTable.h"

struct cTokenData;

enum class eAttachAbilityCategory : int { None = 0, Attack = 1, Defense = 2, Support = 3 };

// An attachable ability (sub-skill): an ability with a price, a category and a start.
class cAttachAbilityData : public cAbilityData {
 public:
  static constexpr int TokenOwner = 1016;
  static constexpr int TokenSummon = 1017;

  int64_t salePrice = 0;
  bool salable = false;
  bool purchase = false;
  eAttachAbilityCategory category = eAttachAbilityCategory::None;
  std::string start_at;  // out of term before this; empty: always in term

  bool HasRestriction() const {
    return restrictionForClass > 0 || restrictionForTribe > 0 || restrictionForElement > 0 || restrictionForFamily > 0;
  }
  // The parsed start; none when start_at is empty or not a date (logged).
  std::optional<engine::DateTime> StartAt() const;
  // A broken start counts as a term that is never reached.
  bool HasTerm() const;
  bool IsInTerm() const;
  // The token row of a token-placing sub-skill (from the cached token table); none without a
  // token talent, without a token id in its first parameter set, or without the row.
  const cTokenData* GetTokenData() const;
  // Whether the sub-skill's token has a status view; computed once.
  bool CanStatusView() const;

 private:
  cMasterDate m_startAt;
  mutable std::optional<bool> m_canStatusView;
};
ENGINE_JSON_FIELDS(cAttachAbilityData, PAV_ABILITY_DATA_FIELDS, salePrice, salable, purchase, category, start_at)

// "attach_ability_data.asset"
struct cAttachAbilityDataTable {
  static constexpr std::string_view kSerializedType = "cAttachAbilityDataTable";
  std::vector<cAttachAbilityData> table;

  const cAttachAbilityData* GetData(int abilityId) const;
};
ENGINE_JSON_FIELDS(cAttachAbilityDataTable, table)
