#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "masterdata/missions/cCampaignTables.h"

namespace engine {
class Sprite;
class Template;
}  // namespace engine

// One track of a bonus pass: free (1) or bought (2), and up to which tier it was received.
struct BonusPassTrackData {
  int Track = 1;
  bool IsLocked = false;
  int ReceivedTier = 0;
  int ShopId = 0;
};

// One bonus pass as its page shows it: the master rows and the player's progress.
class BonusPassData {
 public:
  // The pass's rows; the points come from the wallet, the tracks start at 0 with track 2 locked.
  explicit BonusPassData(int passId);

  const cBonusPassData* BaseData = nullptr;
  std::vector<const cBonusPassTierData*> BaseTierDatas;
  std::vector<const cBonusPassTrackRewardData*> BaseTrackRewardDatas;
  int64_t Point = 0;
  int AchievedTier = 0;
  std::vector<BonusPassTrackData> TrackDatas;
  std::map<int, std::shared_ptr<engine::Template>> SegmentCashe;
  std::shared_ptr<engine::Sprite> SubWindowSprite;

  void SetPoint(int64_t point) { Point = point; }
  void SetAchievedTier(int tier) { AchievedTier = tier; }
  void SetSubWindowSprite(std::shared_ptr<engine::Sprite> sprite) { SubWindowSprite = std::move(sprite); }
  void AddSegmentCache(int layoutId, std::shared_ptr<engine::Template> segment) {
    SegmentCashe[layoutId] = std::move(segment);
  }

  // The points of the last tier; 0 without tiers.
  int GetMaxPoint() const;
  const cBonusPassTierData* GetBaseTierData(int tier) const;
  BonusPassTrackData* GetTrackData(int track);
  const cBonusPassTrackRewardData* GetBaseRewardData(int track, int tier) const;
  // Some unlocked track has not received every achieved tier.
  bool HasPendingReward() const;
  void SetAllReceived();
};
