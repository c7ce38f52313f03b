#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/stage/map/records/cMapPointData1.h"

class Player;
class SummonPoint;

// Relocation of deployed units between deploy points: which points a unit can reach, along
// which path, for how many deploy points, the highlighting of those points and the move.
class CharacterMovement {
 public:
  using PointList = std::vector<std::shared_ptr<SummonPoint>>;
  using Route = std::vector<cMapPointData1>;

  // The greatest depth a walking unit reaches; points at that depth are not searched further.
  static constexpr int DefaultMoveRange = 20;

  static PointList GetPickupableConnectPoint(const Player* unit);
  static void PickUpConnectPoint(const std::shared_ptr<SummonPoint>& start, PointList& seen, int searchDepth);
  static float CalcPathPointSqrDistance(const SummonPoint& start, const SummonPoint& end);
  static bool ExsistPickupMovePoint(const Player* unit);
  static void PickupMovePoint(const Player* unit);
  static void DropoffMovePoint();
  static std::optional<Route> GetPickupPathRoute(const SummonPoint* goal);
  static std::optional<Route> GetMoveRoute(const Player* unit, const SummonPoint* goal, bool directMove, bool checkCost);
  static bool Move(Player* unit, const std::shared_ptr<SummonPoint>& goal, bool directMove);
};
