/*
 * Logs each request from the result screens and, where the request has a closing action, runs it
 * at once inside the same call.
 */
#include "quest/standins/ResultNeighboursStandIn.h"

#include "engine/core/Debug.h"

void ResultNeighboursStandIn::OpenUnitDetail(std::shared_ptr<PlayerData>) {
  engine::Debug::Log("result: the unit detail window is not installed in front of the stand-in");
}

void ResultNeighboursStandIn::OpenCharacterGrowthRewards(std::vector<const EventCharacterGrowthData*> records, bool,
                                                         std::function<void()> closed) {
  engine::Debug::Log("result: the growth reward popup of " + std::to_string(records.size()) + " rewards is a stand-in");
  // No popup will close later, so the action has to run here for the results to go on.
  if (closed) closed();
}

void ResultNeighboursStandIn::OpenCharacterReward(const std::string& rid, const std::string&,
                                                  std::function<void()> closed) {
  engine::Debug::Log("result: the unit reward popup of " + rid + " is a stand-in");
  if (closed) closed();
}
