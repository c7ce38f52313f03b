#pragma once

#include "quest/result/IResultNeighbours.h"

// Stands in for the event reward popups until their own work builds them: logs what the results
// asked for and goes on at once. The unit detail window is real and sits in front.
class ResultNeighboursStandIn : public IResultNeighbours {
 public:
  void OpenUnitDetail(std::shared_ptr<PlayerData> unit) override;
  void OpenCharacterGrowthRewards(std::vector<const EventCharacterGrowthData*> records, bool single,
                                  std::function<void()> closed) override;
  void OpenCharacterReward(const std::string& rid, const std::string& text, std::function<void()> closed) override;
};
