#pragma once

#include <memory>

#include "boot/menustate/WindowStateController.h"
#include "engine/core/Component.h"
#include "home/states/DeckStateCmd.h"

class IBattleTeamInfo;
struct cUnitStateData;

// The home menu's Deck state: opens the deck list page, which hosts the deck organisation screen.
// Its command can carry another player's team to copy and the command to go back to.
class DeckStateController : public engine::Cloneable<DeckStateController, WindowStateController> {
 public:
  static constexpr int PageHierarchy = 10;

  using StateCmd = DeckStateCmd;

  void ActSetActiveUI(bool set) override;
  void ActSubFunction(const WindowStateManager::Cmd& subString) override;

  // The team the current entry copies; none for a plain visit.
  std::shared_ptr<IBattleTeamInfo> CopyDeckTeamInfo() const;

 protected:
  engine::Routine ActLoadingResources() override;

 private:
  // One per entry: a team to copy lives only as long as the entry.
  std::shared_ptr<cUnitStateData> m_unitStateData;
};
