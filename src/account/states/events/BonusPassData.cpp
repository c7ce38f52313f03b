/*
 * Gathers a bonus pass's master rows, its wallet points and two reward tracks, then answers
 * lookups and tracks what was received. The constructor leaves AchievedTier at 0, so nothing is
 * pending until SetAchievedTier raises it.
 */
#include "account/states/events/BonusPassData.h"

#include <algorithm>

#include "account/possessions/cWalletManager.h"
#include "masterdata/event/BonusPassDataBase.h"

BonusPassData::BonusPassData(int passId) {
  const BonusPassDataBase& passes = *BonusPassDataBase::Instance();
  BaseData = passes.Get(passId);
  BaseTierDatas = passes.GetTierListByPassId(passId);
  BaseTrackRewardDatas = passes.GetTrackRewardListByPassId(passId);
  // An unknown pass or one without a point resource keeps 0 points.
  if (BaseData != nullptr && !BaseData->ref_prog_point_rid.empty()) {
    if (auto wallets = cWalletManager::Instance())
      Point = wallets->GetPossessCountByResourceId(BaseData->ref_prog_point_rid);
  }
  TrackDatas = {BonusPassTrackData{1, false, 0, 0},
                BonusPassTrackData{2, true, 0, BaseData != nullptr ? BaseData->ref_shop_id_zuv : 0}};
}

// Takes the last row's requirement, so it relies on the rows being in ascending tier order.
int BonusPassData::GetMaxPoint() const { return BaseTierDatas.empty() ? 0 : BaseTierDatas.back()->req; }

const cBonusPassTierData* BonusPassData::GetBaseTierData(int tier) const {
  for (const auto* row : BaseTierDatas) {
    if (row->tier == tier) return row;
  }
  return nullptr;
}

// The pointer leads into TrackDatas, so callers change the track itself; replacing the vector
// invalidates it.
BonusPassTrackData* BonusPassData::GetTrackData(int track) {
  for (auto& data : TrackDatas) {
    if (data.Track == track) return &data;
  }
  return nullptr;
}

const cBonusPassTrackRewardData* BonusPassData::GetBaseRewardData(int track, int tier) const {
  for (const auto* row : BaseTrackRewardDatas) {
    if (row->track == track && row->tier == tier) return row;
  }
  return nullptr;
}

bool BonusPassData::HasPendingReward() const {
  return std::any_of(TrackDatas.begin(), TrackDatas.end(), [this](const BonusPassTrackData& track) {
    return !track.IsLocked && track.ReceivedTier < AchievedTier;
  });
}

void BonusPassData::SetAllReceived() {
  for (auto& track : TrackDatas) {
    // A locked track keeps its old tier, so its rewards become pending once it is unlocked.
    if (!track.IsLocked) track.ReceivedTier = AchievedTier;
  }
}
