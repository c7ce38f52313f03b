#pragma once

// STAND-IN for the battle scene's game system (the battle singleton): only the counters and the
// template cache that battle objects read. Being a battle-scoped singleton, it is cleared when a
// battle closes; work hosted outside the battle holds it weakly to know that its battle ended.
// The battle-loop issue replaces this file.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/talents/standins/MainPhaseFunctionStandIn.h"

#include "engine/assets/Template.h"
#include "foundation/core/Singleton.h"

class GameSystem : public Singleton<GameSystem> {
 public:
  int m_gameTime = 0;
  int m_sortieCount = 0;

  void MinusSortieCount(int n) { m_sortieCount -= n; }
  void PlusSortieCount(int n) { m_sortieCount += n; }
  // A template preloaded for the battle by path, or none.
  std::shared_ptr<engine::Template> GetCacheObject(const std::string& path) const {
    const auto it = m_cacheObjects.find(path);
    return it != m_cacheObjects.end() ? it->second : nullptr;
  }
  void AddCacheObject(const std::string& path, std::shared_ptr<engine::Template> obj) {
    m_cacheObjects[path] = std::move(obj);
  }
  // Work that talent actions defer: late actions run after the tick's main updates, main-phase
  // events while the battle is held. Here they are only queued, in order.
  void AddLateAction(std::function<void()> action) { m_lateActions.push_back(std::move(action)); }
  void AddMainPhaseEvent(RegisterMainPhaseFunction function) { m_mainPhaseEvents.push_back(std::move(function)); }
  std::vector<std::function<void()>> m_lateActions;
  std::vector<RegisterMainPhaseFunction> m_mainPhaseEvents;

 private:
  std::unordered_map<std::string, std::shared_ptr<engine::Template>> m_cacheObjects;
};
