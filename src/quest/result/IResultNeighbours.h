#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "masterdata/event/training/EventCharacterGrowth.h"
#include "server/records/client/ItemRecords.h"

class PlayerData;

// What the result pages hand to screens of other subsystems: the unit detail window, the event
// reward popups and the kill-event reward state. The board game is reached through ISugorokuScene.
class IResultNeighbours {
 public:
  static constexpr const char* kServiceName = "result neighbours";
  virtual ~IResultNeighbours() = default;
  // The unit detail window in view pattern (none: no unit data to show).
  virtual void OpenUnitDetail(std::shared_ptr<PlayerData> unit) = 0;
  // The growth reward popup over the records, in their order (single: one record alone).
  virtual void OpenCharacterGrowthRewards(std::vector<const EventCharacterGrowthData*> records, bool single,
                                          std::function<void()> closed) = 0;
  // The unit reward popup of the tutorial quests.
  virtual void OpenCharacterReward(const std::string& rid, const std::string& text, std::function<void()> closed) = 0;
};
