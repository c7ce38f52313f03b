/*
 * Reads a deploy script from text and feeds it to the command queue as battle time passes. Parse
 * builds the list once; Issue is then called with that list and the caller's cursor, which moves
 * past each deploy that is queued or dropped, so none is issued twice.
 */
#include "battle/stage/commands/BattleDeployScript.h"

#include <sstream>

#include "battle/core/cost/SortieCostManager.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/commands/GameCmdExecuter.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/units/players/PlayerManager.h"

std::optional<std::vector<BattleDeployScript::Deploy>> BattleDeployScript::Parse(const std::string& text) {
  std::vector<Deploy> script;
  std::istringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    Deploy d;
    char c1 = 0, c2 = 0;
    std::istringstream fields(item);
    // "30:0:1" gives tick 30, slot 0, point 1; one unreadable item rejects the whole script, while
    // empty text gives an empty script.
    if (!(fields >> d.tick >> c1 >> d.slot >> c2 >> d.pointId) || c1 != ':' || c2 != ':') return std::nullopt;
    script.push_back(d);
  }
  return script;
}

void BattleDeployScript::Issue(const std::vector<Deploy>& script, std::size_t* next, int tick) {
  while (*next < script.size() && script[*next].tick <= tick) {
    const Deploy& deploy = script[*next];
    const auto& bar = PlayerManager::Instance()->StandbyPlayerController.StandbyDataList();
    const auto& points = GameSystem::Instance()->SummonPointManager();
    if (deploy.slot < 0 || deploy.slot >= static_cast<int>(bar.size()) || bar[deploy.slot] == nullptr || points == nullptr) {
      // A deploy that names no usable slot is dropped, so that it cannot hold up those behind it.
      ++*next;
      continue;
    }
    const auto& entry = bar[deploy.slot];
    // Returning without moving the cursor retries this deploy on the next call and keeps the
    // script's order: with cost 10 and 8 points, later deploys wait too, even cheaper ones.
    if (entry->StandbyCount() > 0 || entry->SummonCost() > SortieCostManager::Instance()->GetPoint()) return;
    ++*next;
    GameCmdExecuter::Instance()->QueueSummonAction(entry->Index(), points->GetPoint(deploy.pointId), {}, false);
  }
}
