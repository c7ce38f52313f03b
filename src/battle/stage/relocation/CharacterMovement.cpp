/*
 * Finds the points a unit may relocate to, highlights them, and carries out the move. The search
 * leaves its results on the points themselves, as a path, a depth and a distance, and the cost
 * check and route building read them from there. A search therefore has to come before a move
 * along edges, and each new search overwrites the last one's results. Moving hands the unit from
 * its old point to the goal and charges the sortie cost.
 */
#include "battle/stage/relocation/CharacterMovement.h"

#include <algorithm>
#include <deque>

#include "battle/core/cost/SortieCostManager.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/units/players/Player.h"

namespace {

// Borrowed pointer, null while no manager is registered; the callers check for that.
const SummonPointManager* Manager() { return GameSystem::Instance()->SummonPointManager().get(); }

// Other types, such as Warp, can be passed through but do not count as a step.
bool IsDeployable(eSummonPointType type) {
  return type == eSummonPointType::Near || type == eSummonPointType::Far || type == eSummonPointType::All;
}

// Squared lengths are added leg by leg, so legs of 3 and 4 give 25, not 49.
float SqrLength(engine::Vector2 a, engine::Vector2 b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  return dx * dx + dy * dy;
}

}  // namespace

CharacterMovement::PointList CharacterMovement::GetPickupableConnectPoint(const Player* unit) {
  PointList out;
  const SummonPointManager* manager = Manager();
  if (unit == nullptr || manager == nullptr) return out;
  PointList candidates;
  if (unit->CanMoveFly() || unit->CanMoveWarp()) {
    for (const auto& [id, point] : manager->Points()) {
      // Flying and warping units reach every point in one step, so each goal costs one MoveCost.
      // No path is written here.
      point->SetDepth(1);
      candidates.push_back(point);
    }
  } else {
    const std::shared_ptr<SummonPoint>& start = unit->GetSummonPoint();
    if (start == nullptr) return out;
    PickUpConnectPoint(start, candidates, DefaultMoveRange);
  }
  const auto* data = unit->Data.get();
  if (data == nullptr) return out;
  // The search also returns points that are only passed through and the start itself; CanMove
  // sorts out those that can't take the unit.
  for (const auto& point : candidates)
    if (point->CanMove(*data)) out.push_back(point);
  return out;
}

// Breadth-first search along the edges. A point keeps the first path that reaches it, even if a
// later one is shorter.
void CharacterMovement::PickUpConnectPoint(const std::shared_ptr<SummonPoint>& start, PointList& seen, int searchDepth) {
  seen.clear();
  const SummonPointManager* manager = Manager();
  if (start == nullptr || manager == nullptr) return;
  seen.push_back(start);
  for (const auto& [id, point] : manager->Points()) point->ClearPickupPath();
  // Each search counts from the start: a depth or distance left on it by an earlier search
  // would shift every point found from it.
  start->SetPickupPath({start}, 0, 0.f);
  std::deque<std::shared_ptr<SummonPoint>> queue{start};
  while (!queue.empty()) {
    const std::shared_ptr<SummonPoint> p = queue.front();
    queue.pop_front();
    for (int edge : p->GetEdgePointIndex()) {
      const std::shared_ptr<SummonPoint> q = manager->GetPoint(edge);
      if (q == nullptr) continue;
      if (std::find(seen.begin(), seen.end(), q) != seen.end()) continue;
      // A kept-out point is not queued, so it blocks the way behind it as well.
      if (p->Depth() + 1 > searchDepth || q->IsKeepOut()) continue;
      PointList path = p->PickupPath();
      path.push_back(q);
      // With a searchDepth of 1, start (0), Warp (0), Near (1) is reachable, and nothing is
      // searched beyond the Near point.
      const int depth = IsDeployable(q->SummonPointType()) ? p->Depth() + 1 : p->Depth();
      const float distance = p->SqrPathRouteDistance() + CalcPathPointSqrDistance(*p, *q);
      q->SetPickupPath(path, depth, distance);
      queue.push_back(q);
      seen.push_back(q);
    }
  }
}

float CharacterMovement::CalcPathPointSqrDistance(const SummonPoint& start, const SummonPoint& end) {
  const engine::Vector2 from = start.GetPointData().Pos();
  const engine::Vector2 to = end.GetPointData().Pos();
  const std::vector<engine::Vector2>* route = start.GetRoute(end.GetIndex());
  // Without a stored route the leg is the straight line between the two points.
  if (route == nullptr || route->empty()) return SqrLength(from, to);
  float sum = SqrLength(from, route->front());
  for (std::size_t i = 1; i < route->size(); ++i) sum += SqrLength((*route)[i - 1], (*route)[i]);
  return sum + SqrLength(route->back(), to);
}

// Runs the full search, so it also rewrites the paths and depths on the points.
bool CharacterMovement::ExsistPickupMovePoint(const Player* unit) {
  if (unit == nullptr || unit->IsMoveBan()) return false;
  return !GetPickupableConnectPoint(unit).empty();
}

void CharacterMovement::PickupMovePoint(const Player* unit) {
  if (unit == nullptr || unit->IsMoveBan()) return;
  for (const auto& point : GetPickupableConnectPoint(unit)) {
    point->PickUp(true);
    point->ShowActiveMoveCost(unit->MoveCost());
  }
}

// Sets depths to 0, which makes any cost computed from them 0, so a move must be started before
// this.
void CharacterMovement::DropoffMovePoint() {
  const SummonPointManager* manager = Manager();
  if (manager == nullptr) return;
  for (const auto& [id, point] : manager->Points()) {
    point->PickUp(false);
    point->HideActiveMoveCost();
    point->SetDepth(0);
  }
}

// For a path A, B with stored positions r1 and r2 the result is A, r1, r2, B.
std::optional<CharacterMovement::Route> CharacterMovement::GetPickupPathRoute(const SummonPoint* goal) {
  if (goal == nullptr || goal->PickupPath().empty()) return std::nullopt;
  Route route;
  const PointList path = goal->PickupPath();
  for (std::size_t i = 0; i < path.size(); ++i) {
    route.push_back(path[i]->GetPointData());
    if (i + 1 >= path.size()) break;
    if (const std::vector<engine::Vector2>* leg = path[i]->GetRoute(path[i + 1]->GetIndex()))
      for (engine::Vector2 pos : *leg) route.emplace_back(pos);
  }
  return route;
}

std::optional<CharacterMovement::Route> CharacterMovement::GetMoveRoute(const Player* unit, const SummonPoint* goal,
                                                                        bool directMove, bool checkCost) {
  if (unit == nullptr || goal == nullptr) return std::nullopt;
  if (checkCost) {
    // Widened before multiplying, so a large product can't overflow. Cost 5 at depth 2 needs 10
    // points; exactly 10 is enough.
    const int64_t cost = static_cast<int64_t>(unit->MoveCost()) * goal->Depth();
    if (SortieCostManager::Instance()->GetPoint() < cost) return std::nullopt;
  }
  if (!directMove) return GetPickupPathRoute(goal);
  const std::shared_ptr<SummonPoint>& from = unit->GetSummonPoint();
  if (from == nullptr) return std::nullopt;
  return Route{from->GetPointData(), goal->GetPointData()};
}

// Nothing changes until the route, cost and occupancy checks have passed, so a false return leaves
// unit and points as they were.
bool CharacterMovement::Move(Player* unit, const std::shared_ptr<SummonPoint>& goal, bool directMove) {
  if (unit == nullptr || goal == nullptr) return false;
  const int cost = unit->MoveCost() * goal->Depth();
  std::optional<Route> route = GetMoveRoute(unit, goal.get(), directMove, true);
  if (!route) return false;
  // The goal must be free: a second unit on a point would be lost to the table.
  if (goal->IsSummoned()) return false;
  // The old point is read and emptied before SetSummonPoint replaces it on the unit; afterwards it
  // could no longer be found from there.
  if (const std::shared_ptr<SummonPoint> old = unit->GetSummonPoint()) old->SetSummonCharacter(nullptr);
  goal->SetSummonCharacter(engine::Ref<Player>(unit));
  unit->SetMoveRoute(std::move(*route), 0, 0.f, 0);
  unit->SetSummonPoint(goal);
  SortieCostManager::Instance()->MinusPoint(cost);
  return true;
}
