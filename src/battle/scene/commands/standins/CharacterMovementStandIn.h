#pragma once

// STAND-IN for the movement service of deployed units as the command layer calls it: the
// reachable deploy points and their depths are handed in (no route search over the point
// edges), a move takes the unit off its old point, puts it on the target at once (no walk) and
// pays move cost x depth. The deployment issue replaces this file.

#include <map>
#include <memory>
#include <vector>

#include "foundation/core/Singleton.h"

class Player;
class SummonPoint;

class CharacterMovement : public Singleton<CharacterMovement> {
 public:
  // The points the unit can move to, as handed in; their depths stay readable until dropped.
  std::vector<std::shared_ptr<SummonPoint>> GetPickupableConnectPoint(Player& player);
  // False when the target is not reachable or not free.
  bool Move(Player& player, const std::shared_ptr<SummonPoint>& point, bool directMove);
  // False for no unit or a move-barred unit, else whether any point is reachable.
  bool ExsistPickupMovePoint(Player* player);
  // Highlights the reachable points with their depths; nothing for no unit or a move-barred unit.
  void PickupMovePoint(Player* player);
  void DropoffMovePoint();
  // Depth of a marked point; 0 when it is not marked.
  int Depth(const SummonPoint* point) const;

  // What the route search would find: a reachable point and its depth.
  void SetConnectPoint(std::shared_ptr<SummonPoint> point, int depth) { m_connect[std::move(point)] = depth; }
  void ClearConnectPoints() { m_connect.clear(); }

 private:
  std::map<std::shared_ptr<SummonPoint>, int> m_connect;
  std::map<const SummonPoint*, int> m_marked;
};
