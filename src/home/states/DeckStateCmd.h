#pragma once

#include <memory>
#include <utility>

#include "boot/menustate/WindowStateManager.h"

class IBattleTeamInfo;

// The home menu's Deck-state command: the screens that send the player to the deck list build it
// without knowing the deck screen. It can carry another player's team to copy and the command to
// go back to.
class DeckStateCmd : public WindowStateManager::SceneStateCmd {
 public:
  explicit DeckStateCmd(std::shared_ptr<IBattleTeamInfo> copyDeckTeamInfo = nullptr)
      : SceneStateCmd(eHomeStateData::Deck), CopyDeckTeamInfo(std::move(copyDeckTeamInfo)) {}
  // Sets the command run on back; answers this command.
  DeckStateCmd& SetBackCmd(WindowStateManager::Cmd backCmd) {
    BackCmd = std::move(backCmd);
    return *this;
  }

  WindowStateManager::Cmd BackCmd;
  std::shared_ptr<IBattleTeamInfo> CopyDeckTeamInfo;
};
