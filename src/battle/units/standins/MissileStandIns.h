#pragma once

// STAND-INS for the missile parts that a reflected hit uses: the shot's context, the loader that
// makes a counter-missile and the manager that flies it (kept here as a list of launched
// missiles). The missile issues replace this file.

#include <memory>
#include <vector>

#include "account/units/eBattleObjectType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"

class BattleObject;
class DamageCalculater;

// One shot of a missile attack, shared by the hits it makes.
class MissileAttackContext {
 public:
  bool CanCounter = true;
  bool IsReflected = false;
  bool IsBlasted = false;
  int MissileId = 0;
  int UnitResourceIndex = 0;
};

class Missile {
 public:
  enum class TrajectoryType : int { None = 0, Straight = 1, Parabola = 2 };

  int missileId = 0;
  int unitResourceIndex = 0;
  std::shared_ptr<DamageCalculater> damage;
  engine::Vector3 origin;
  engine::Ref<BattleObject> target;
  eBattleObjectType targetSide = eBattleObjectType::None;
  bool isReflection = false;
  TrajectoryType trajectory = TrajectoryType::Parabola;

  void ChangeTrajectory(TrajectoryType type) { trajectory = type; }
};

class MissileResourceLoader {
 public:
  // What an attack keeps about its missile; missile id 0 means none.
  struct ResourceData {
    int missileId = 0;
    int characterResourceId = 0;
    int skinId = 0;
  };

  static std::shared_ptr<Missile> CreateMissile(int missileId, int unitResourceIndex,
                                                std::shared_ptr<DamageCalculater> damage, engine::Vector3 origin,
                                                BattleObject* target, eBattleObjectType targetSide, bool isReflection);
};

class MissileManager {
 public:
  static void Add(std::shared_ptr<Missile> missile);
  // Missiles aimed at target fly on without one.
  static void LostMissileTarget(const BattleObject* target);
  static const std::vector<std::shared_ptr<Missile>>& MissilesStandIn();
};
