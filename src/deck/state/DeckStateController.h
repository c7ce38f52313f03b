#pragma once

#include <memory>

#include "boot/menustate/WindowStateController.h"
#include "engine/core/Component.h"

class IBattleTeamInfo;
struct cUnitStateData;

// The home menu's Deck state: opens the deck list page, which hosts the deck organisation screen.
// Its command can carry another player's team to copy and the command to go back to.
class DeckStateController : public engine::Cloneable<DeckStateController, WindowStateController> {
 public:
  static constexpr int PageHierarchy = 10;

  class StateCmd : public WindowStateManager::SceneStateCmd {
   public:
    explicit StateCmd(std::shared_ptr<IBattleTeamInfo> copyDeckTeamInfo = nullptr)
        : SceneStateCmd(eHomeStateData::Deck), CopyDeckTeamInfo(std::move(copyDeckTeamInfo)) {}
    // Sets the command run on back; answers this command.
    StateCmd& SetBackCmd(WindowStateManager::Cmd backCmd) {
      BackCmd = std::move(backCmd);
      return *this;
    }

    WindowStateManager::Cmd BackCmd;
    std::shared_ptr<IBattleTeamInfo> CopyDeckTeamInfo;
  };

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
