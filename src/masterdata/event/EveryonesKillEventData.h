#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/missions/cCampaignTables.h"
#include "server/records/rewards/cReward.h"

struct EveryonesKillEventRewardData {
  int ID = 0;
  cReward Reward;
  int64_t TargetCount = 0;
};

// The everyone's-kill event as its screens read it: the event row's texts and ticket, the
// rewards of each count kind in row order, and the episodes. Built anew by each lookup.
class EveryonesKillEventData {
 public:
  using RewardList = std::map<eEveryonesKillEventRewardType, std::vector<EveryonesKillEventRewardData>>;

  int ID = 0;
  std::string Name;
  // The ticket's wallet category and name (what the icon is made from) and its count.
  std::string TicketCategory;
  std::string TicketName;
  int TicketNum = 0;
  int EventId = 0;
  std::string BoxMessage;

  const RewardList& GetRewardList() const { return m_RewardList; }
  // The kind's rewards; none when the kind is absent.
  const std::vector<EveryonesKillEventRewardData>* GetRewardDataFromType(eEveryonesKillEventRewardType kind) const {
    const auto it = m_RewardList.find(kind);
    return it == m_RewardList.end() ? nullptr : &it->second;
  }
  // None when the event's episode group is missing.
  const std::optional<std::vector<cEveryonesKillEventEpisode>>& GetEpisodeList() const { return m_EpisodeList; }

  RewardList m_RewardList;
  std::optional<std::vector<cEveryonesKillEventEpisode>> m_EpisodeList;
};
