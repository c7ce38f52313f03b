#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/core/Singleton.h"
#include "masterdata/missions/cCampaignTables.h"

// The bonus-pass tables: passes, their tiers and their track rewards. The tier and reward rows
// of one pass stand together in their tables.
class BonusPassDataBase : public Singleton<BonusPassDataBase> {
 public:
  void Init();

  const cBonusPassData* Get(int id) const;
  // The pass's rows from its first one up to the next row of another pass.
  std::vector<const cBonusPassTierData*> GetTierListByPassId(int passId) const;
  std::vector<const cBonusPassTrackRewardData*> GetTrackRewardListByPassId(int passId) const;
  const cBonusPassTrackRewardData* GetTrackRewardData(int passId, int track, int tier) const;
  // The (name, text) of a pass's own item: its premium-track unlock item or its progress point,
  // from the first pass in table order that has the resource id; empty texts without one.
  std::pair<std::string, std::string> GetInternalItemInfoByRid(std::string_view rid) const;

  void SetTables(std::shared_ptr<const cBonusPassTable> passes, std::shared_ptr<const cBonusPassTierTable> tiers,
                 std::shared_ptr<const cBonusPassTrackRewardTable> trackRewards);

 private:
  std::shared_ptr<const cBonusPassTable> m_table;
  std::shared_ptr<const cBonusPassTierTable> m_tierTable;
  std::shared_ptr<const cBonusPassTrackRewardTable> m_trackRewardTable;
};
