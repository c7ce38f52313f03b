#pragma once

#include <functional>
#include <memory>

#include "battle/core/phases/eGamePhase.h"
#include "engine/core/Vector2.h"

class MapManager;

// The record one main-phase function run hands to each of its functions. A function sets the
// sudden flags to end the battle; the end tests keep reading them until the next run replaces
// the record.
class MainPhaseFunctionData {
 public:
  using BattleMotionFunction = std::function<void(eGamePhase, std::function<void()>)>;

  MainPhaseFunctionData() = default;
  MainPhaseFunctionData(std::shared_ptr<::MapManager> mapManager, float scrollX, float scrollY, float zoomRate, bool replay,
                        BattleMotionFunction callBattleMotion)
      : m_mapManager(std::move(mapManager)),
        m_defaultScrollPos(scrollX, scrollY),
        m_defaultZoomRate(zoomRate),
        m_replay(replay),
        m_callBattleMotionFunction(std::move(callBattleMotion)) {}

  const std::shared_ptr<::MapManager>& MapManager() const { return m_mapManager; }
  engine::Vector2 DefaultScrollPos() const { return m_defaultScrollPos; }
  float DefaultZoomRate() const { return m_defaultZoomRate; }
  bool Replay() const { return m_replay; }
  const BattleMotionFunction& CallBattleMotionFunction() const { return m_callBattleMotionFunction; }

  bool SuddenlyWinFlag = false;
  bool SuddenlyLoseFlag = false;

 private:
  std::shared_ptr<::MapManager> m_mapManager;
  engine::Vector2 m_defaultScrollPos{0.f, 0.f};
  float m_defaultZoomRate = 0.f;
  bool m_replay = false;
  BattleMotionFunction m_callBattleMotionFunction;
};
