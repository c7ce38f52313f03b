#pragma once

// STAND-IN for a deploy point as player units and the player manager use it: its type and map
// position, the unit standing on it and its keep-out count. The deployment issue replaces this
// file with the real deploy points (abilities of the point, the keep-out marker and the HUD).

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "masterdata/battle/eSummonPointType.h"

class Player;
class PlayerData;
class TokenData;

class SummonPoint {
 public:
  SummonPoint(eSummonPointType type, engine::Vector3 position) : m_type(type), m_position(position) {}

  engine::Vector3 GetPosition() const { return {m_position.x, m_position.y, 0.f}; }
  bool IsSummoned() const;
  // Not kept out and a point kind that takes units; the unit's own placement rules belong to the
  // real deploy points.
  bool CanSummon(const PlayerData&) const { return !IsKeepOut() && m_type != eSummonPointType::None && m_type != eSummonPointType::Warp; }
  // When free: takes the unit, tells the unit its point and moves it there.
  bool SummonPlayer(const engine::Ref<Player>& unit, const std::shared_ptr<SummonPoint>& self);
  // Occupied by a unit that takes enchantments; the token's summon type is the real points' rule.
  bool CanEnchant(const TokenData& token) const;
  void SetPointActive(bool active) { m_isActive = active; }
  bool IsPointActive() const { return m_isActive; }
  void SetSummonCharacter(engine::Ref<Player> unit) { m_character = std::move(unit); }
  const engine::Ref<Player>& SummonCharacter() const { return m_character; }
  bool IsKeepOut() const { return m_keepOutCount > 0; }
  // The first keep-out pushes a unit that is not moving off the point.
  void ToKeepOut();

  eSummonPointType m_type = eSummonPointType::None;
  // The point's id from the map data; commands name points by it.
  int m_pointId = 0;

 private:
  engine::Vector3 m_position;
  engine::Ref<Player> m_character;
  int m_keepOutCount = 0;
  bool m_isActive = true;
};
