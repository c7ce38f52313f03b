#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/event/EveryonesKillEventData.h"

namespace ServerData {
class SubdueRaidResponseData;
}

// One resource the everyone's-kill event newly granted.
struct EveryonesKillReceiveReward {
  std::string Rid;
  int Value = 0;
  bool IsOver = false;
};

// The player's progress in the everyone's-kill event, as the server last confirmed it. Each
// answer replaces everything; nothing is merged with the one before.
class EveryonesKillSessionData {
 public:
  using Kind = eEveryonesKillEventRewardType;

  void Setup(int id, const ServerData::SubdueRaidResponseData* data);

  bool IsNextReward(Kind category) const { return GetNextReward(category) != nullptr; }
  const EveryonesKillEventRewardData* GetNextReward(Kind category) const;
  std::optional<int64_t> GetNextRewardRemainCount(Kind category) const;
  std::optional<int64_t> GetNextRewardTargetCount(Kind category) const;
  int64_t GetCheckKillCount(Kind category) const;
  bool IsReceiveReward(int id) const;
  // Own total, then best in one battle, then all players.
  std::vector<EveryonesKillReceiveReward> GetNewReward() const;

  int ID = 0;
  int64_t MaxKillCount = 0;
  int64_t TotalKillCount = 0;
  int64_t EveryonesKillCount = 0;
  std::optional<EveryonesKillEventData> EventData;

  std::map<Kind, std::optional<EveryonesKillEventRewardData>> m_NextRewardList;
  std::map<Kind, std::vector<EveryonesKillReceiveReward>> m_newRewards;
  std::vector<int> m_ReceiveRewardId;
};
