#pragma once

#include <memory>
#include <string>
#include <vector>

#include "boot/menustate/WindowStateManager.h"
#include "engine/core/Component.h"
#include "ui/pages/MotionObject.h"

// The base of every menu-state controller: the manager it is registered with and the hooks the
// manager forwards to the current state.
class WindowController : public engine::Behaviour {
 public:
  void SetStateManager(const std::shared_ptr<WindowStateManager>& manager) { m_stateManager = manager; }
  std::shared_ptr<WindowStateManager> GetStateManager() const { return m_stateManager.lock(); }

  virtual void ActUpdate() {}
  virtual void ActFixedUpdate() {}
  virtual void ActOnUp(const std::string&) {}
  virtual void ActOnDown(const std::string&) {}
  virtual bool ActOnClick(const std::string&) { return false; }
  virtual bool ActOnLongClick(const std::string&) { return false; }
  virtual bool ActOnLongClickMove(const std::string&) { return false; }
  virtual void ActSetActiveUI(bool set) = 0;
  virtual void ActSubFunction(const WindowStateManager::Cmd&) {}

  // The motion objects of this object and then of its direct children, in child order; collected
  // on first use (again while none was found). Destroyed ones are dropped.
  const std::vector<engine::Ref<MotionObject>>& BaseObjectMotionList();

 protected:
  // The scene owns the manager; a controller only refers to it.
  std::weak_ptr<WindowStateManager> m_stateManager;
  std::vector<engine::Ref<MotionObject>> m_baseObjectMotionList;
};
