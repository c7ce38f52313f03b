/*
 * Answers lookups over three shared tables (passes, tiers and track rewards) by scanning their
 * rows at each call. Init fetches the tables from the cache and hands them to SetTables, which
 * replaces all three members together. The row lists point into those tables, so they hold only as
 * long as the tables live, and a later SetTables may release them. A table that is null gives a
 * null row, an empty list or empty texts.
 */
#include "masterdata/event/BonusPassDataBase.h"

#include "foundation/utils/cTableLookup.h"
#include "masterdata/tables/cLookupTableLoad.h"

namespace {

using pav::database::DataBaseManager;
constexpr const char* kOwner = "BonusPassDataBase";

// The run of rows of one pass: they stand together, so the scan ends at the first other pass.
template <class Row>
std::vector<const Row*> RunOfPass(const std::vector<Row>& rows, int passId) {
  std::vector<const Row*> out;
  for (const auto& row : rows) {
    // Rows before the first match are skipped. With pass ids 2, 1, 1, 2, 1, a search for 1 takes
    // the second and third rows, stops at the fourth and never sees the fifth.
    if (row.pass_id == passId) {
      // The loop binds by reference, so this is the address of the table's own row; with a copy
      // the pointer would dangle.
      out.push_back(&row);
    } else if (!out.empty()) {
      break;
    }
  }
  return out;
}

}  // namespace

void BonusPassDataBase::Init() {
  SetTables(
      cLookupTableLoad::FromCache<cBonusPassTable>(kOwner, DataBaseManager::FILE_NAME_BONUS_PASS),
      cLookupTableLoad::FromCache<cBonusPassTierTable>(kOwner, DataBaseManager::FILE_NAME_BONUS_PASS_TIER),
      cLookupTableLoad::FromCache<cBonusPassTrackRewardTable>(kOwner, DataBaseManager::FILE_NAME_BONUS_PASS_TRACK_REWARD));
}

void BonusPassDataBase::SetTables(std::shared_ptr<const cBonusPassTable> passes,
                                  std::shared_ptr<const cBonusPassTierTable> tiers,
                                  std::shared_ptr<const cBonusPassTrackRewardTable> trackRewards) {
  m_table = std::move(passes);
  m_tierTable = std::move(tiers);
  m_trackRewardTable = std::move(trackRewards);
}

const cBonusPassData* BonusPassDataBase::Get(int id) const {
  if (m_table == nullptr) return nullptr;
  return cTableLookup::First(m_table->table, [&](const cBonusPassData& row) { return row.id == id; });
}

std::vector<const cBonusPassTierData*> BonusPassDataBase::GetTierListByPassId(int passId) const {
  return m_tierTable == nullptr ? std::vector<const cBonusPassTierData*>{} : RunOfPass(m_tierTable->table, passId);
}

std::vector<const cBonusPassTrackRewardData*> BonusPassDataBase::GetTrackRewardListByPassId(int passId) const {
  return m_trackRewardTable == nullptr ? std::vector<const cBonusPassTrackRewardData*>{}
                                       : RunOfPass(m_trackRewardTable->table, passId);
}

const cBonusPassTrackRewardData* BonusPassDataBase::GetTrackRewardData(int passId, int track, int tier) const {
  if (m_trackRewardTable == nullptr) return nullptr;
  // All three keys are compared row by row, without relying on the run of a pass, so a reward row
  // that stands apart from its run can still match.
  return cTableLookup::First(m_trackRewardTable->table, [&](const cBonusPassTrackRewardData& row) {
    return row.pass_id == passId && row.track == track && row.tier == tier;
  });
}

std::pair<std::string, std::string> BonusPassDataBase::GetInternalItemInfoByRid(std::string_view rid) const {
  if (m_table == nullptr) return {};
  for (const auto& row : m_table->table) {
    // Within one row the unlock id is compared before the point id.
    if (row.ref_premium_track_unlock_rid == rid) return {row.unlock_item_name, row.unlock_item_text};
    if (row.ref_prog_point_rid == rid) return {row.prog_point_name, row.prog_point_text};
  }
  return {};
}
