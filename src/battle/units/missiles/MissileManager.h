/*
 * Puts a canvas name and sort layer on missiles as they enter one shared list, then forwards
 * ticking, stopping and clearing to that list. Flying and ended missiles are kept apart there, so
 * a query has to pick the right half.
 */
#pragma once

// Drives every missile in flight once per battle tick; ended missiles wait here for their fade.

#include <vector>

#include "battle/core/system/SortLayer.h"
#include "battle/units/missiles/BattleActorList.h"
#include "battle/units/missiles/Missile.h"
#include "foundation/core/WorldSingleton.h"

class MissileManager : public WorldSingleton<MissileManager> {
 public:
  static constexpr const char* CanvasName = "Missile";
  static constexpr int MissileSortLayer = SortLayer::GetDepth(SortLayer::Type::Missile);

  void AddMissile(engine::Ref<Missile> missile) { mMissiles.Add(std::move(missile), CanvasName, MissileSortLayer); }
  void Action() { mMissiles.Action(); }
  void LostMissileTarget(BattleObject* lostTarget);
  void SetStopMissile(bool stop) { mMissiles.SetStop(stop); }
  // Looks at flying missiles alone; one that has ended and is fading does not keep this true.
  bool IsEnableDoingMissile() const;

  const std::vector<engine::Ref<Missile>>& Missiles() const { return mMissiles.Active(); }
  const std::vector<engine::Ref<Missile>>& LostMissiles() const { return mMissiles.Lost(); }

 protected:
  void ActClear() override { mMissiles.Clear(); }

 private:
  BattleActorList<Missile> mMissiles;
};
