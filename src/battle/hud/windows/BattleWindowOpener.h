#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "foundation/screen/CanvasCoverTypes.h"
#include "ui/pages/WindowPageManager.h"

// Shared by every copy of a load's callback: when the last copy goes without the window having
// arrived (load failed, template without the page, load dropped by a state change), onMissing
// runs, so the battle never waits on a window that will not come.
class BattleWindowArrival {
 public:
  BattleWindowArrival(std::string path, std::function<void()> onMissing)
      : m_path(std::move(path)), m_onMissing(std::move(onMissing)) {}
  BattleWindowArrival(const BattleWindowArrival&) = delete;
  BattleWindowArrival& operator=(const BattleWindowArrival&) = delete;
  ~BattleWindowArrival() {
    if (m_arrived) return;
    engine::Debug::LogError("battle: the window did not arrive (" + m_path + "); the battle goes on");
    if (m_onMissing) m_onMissing();
  }
  void Arrived() { m_arrived = true; }

 private:
  std::string m_path;
  std::function<void()> m_onMissing;
  bool m_arrived = false;
};

// Creates the page T from its template (dropped when the page state changes meanwhile), sets it
// up and opens it on the layer.
template <class T>
void OpenBattleWindow(const std::string& prefabPath, std::function<void(T&)> setup, std::function<void()> onMissing,
                      WindowPageManager::Adjunct adjunct, WindowPageManager::ParentType parent) {
  auto arrival = std::make_shared<BattleWindowArrival>(prefabPath, std::move(onMissing));
  WindowPageManager::CreateWindowAsync<T>(
      prefabPath,
      [arrival, setup = std::move(setup), adjunct, parent](engine::Ref<T> page) {
        auto manager = WindowPageManager::Instance();
        if (page == nullptr || manager == nullptr) return;
        arrival->Arrived();
        setup(*page);
        manager->OpenPage(page, adjunct, parent);
      },
      CanvasCoverType::None, true);
}
