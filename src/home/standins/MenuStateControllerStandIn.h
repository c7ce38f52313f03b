#pragma once

#include "boot/menustate/WindowStateController.h"
#include "engine/core/Component.h"

// Stands in for the menu-state controllers of the quest and Other menu screens
// until their own work builds them: enters and leaves its state like
// any controller and says once that its screen is not built yet.
class MenuStateControllerStandIn : public engine::Cloneable<MenuStateControllerStandIn, WindowStateController> {
 public:
  void ActSetActiveUI(bool) override {}
  void SetState(eHomeStateData state) { m_state = state; }
  eHomeStateData State() const { return m_state; }
  int Entries() const { return m_entries; }

 protected:
  void OnLoadingStart() override;

 private:
  eHomeStateData m_state = eHomeStateData::None;
  int m_entries = 0;
};
