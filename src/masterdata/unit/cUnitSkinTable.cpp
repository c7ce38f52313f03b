/*
 * Finds skins by card and judges whether a skin is on offer from its start date, which has no
 * matching end.
 */
#include "masterdata/unit/cUnitSkinTable.h"

#include "foundation/clock/ClientTime.h"
#include "foundation/utils/cTableLookup.h"

std::optional<engine::DateTime> cUnitSkin::StartAt() const {
  return startAt.Read(startDate, {"unit_skin_data", "startDate", skin_id});
}

bool cUnitSkin::HasTerm() const {
  // Reads the date before asking IsBroken, which reports on that read.
  const bool has = StartAt().has_value();
  return has || startAt.IsBroken();
}

bool cUnitSkin::IsInTerm() const {
  const auto start = StartAt();
  // Must come before the test for a missing start: a broken date yields no start either, and would
  // otherwise count as always offered.
  if (startAt.IsBroken()) return false;
  if (!start) return true;
  return ClientTime::IsInRange(start, std::nullopt);
}

const cUnitSkin* cUnitSkinTable::GetData(int unit_card_id, int skin_id) const {
  return cTableLookup::First(table,
                             [&](const cUnitSkin& r) { return r.unit_card_id == unit_card_id && r.skin_id == skin_id; });
}

std::vector<const cUnitSkin*> cUnitSkinTable::GetSingleUnitAllSkinData(int unit_card_id) const {
  return cTableLookup::All(table, [&](const cUnitSkin& r) { return r.unit_card_id == unit_card_id; });
}
