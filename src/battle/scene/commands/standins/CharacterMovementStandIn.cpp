/*
 * Moves a unit between deploy points using marks: listing the reachable points fills m_marked,
 * which Move and Depth then read.
 */
#include "battle/scene/commands/standins/CharacterMovementStandIn.h"

#include "battle/units/players/Player.h"
#include "battle/units/players/standins/SummonPointStandIn.h"
#include "battle/hud/cost/SortieCostManager.h"

std::vector<std::shared_ptr<SummonPoint>> CharacterMovement::GetPickupableConnectPoint(Player& player) {
  (void)player;
  std::vector<std::shared_ptr<SummonPoint>> points;
  // Marks are rebuilt from scratch, so points from an earlier listing no longer count as
  // reachable.
  m_marked.clear();
  for (const auto& [point, depth] : m_connect) {
    m_marked[point.get()] = depth;
    points.push_back(point);
  }
  return points;
}

int CharacterMovement::Depth(const SummonPoint* point) const {
  const auto it = m_marked.find(point);
  return it != m_marked.end() ? it->second : 0;
}

bool CharacterMovement::Move(Player& player, const std::shared_ptr<SummonPoint>& point, bool directMove) {
  (void)directMove;
  // The target must have been marked beforehand and be unoccupied.
  if (point == nullptr || !m_marked.contains(point.get()) || point->IsSummoned()) return false;
  const int cost = player.MoveCost() * Depth(point.get());
  if (const std::shared_ptr<SummonPoint>& old = player.GetSummonPoint()) old->SetSummonCharacter(nullptr);
  if (!point->SummonPlayer(engine::Ref<Player>(&player), point)) return false;
  // Charged only once the unit stands on the target: move cost 3 at depth 2 takes 6.
  SortieCostManager::Instance()->MinusPoint(cost);
  return true;
}
