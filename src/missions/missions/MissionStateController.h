#pragma once

#include <memory>

#include "boot/jumps/StateCommandKinds.h"
#include "boot/menustate/WindowStateController.h"

class HomeWindowPageMission;

// The home scene's Mission state: the mission window, or on a new game day the date-changed
// popup that leads home.
class MissionStateController : public engine::Cloneable<MissionStateController, WindowStateController> {
 public:
  using StateCmd = MissionStateCmd;
  static constexpr int PageHierarchy = 10;
  static constexpr int DateChangedSortingOrder = 2921;

  void ActSetActiveUI(bool set) override;
  void ActSubFunction(const WindowStateManager::Cmd& subString) override;
  // Moves to the quest-event page of the event; false when no command can be built for it.
  bool GoToEventPage(int eventId);
  const engine::Ref<HomeWindowPageMission>& Page() const { return m_page; }

 protected:
  engine::Routine ActLoadingStart() override;

 private:
  void OpenDateChangedPopup();

  engine::Ref<HomeWindowPageMission> m_page;
};
