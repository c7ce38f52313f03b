#pragma once

#include <optional>
#include <string>

#include "boot/jumps/IStateCommandFactory.h"
#include "masterdata/tables/cTextTables.h"

// Turns the jump target of a banner, news entry or mission into a menu-state command, or into
// none. Addresses open only through the device's address opener (https on configured hosts or
// the app's own schemes).
class StateCommandBuilder {
 public:
  using Cmd = WindowStateManager::Cmd;

  static Cmd BuildStateCommand(TransitionCategory transitionCategory, IStateCommandFactory& factory,
                               const std::optional<std::string>& option);
  static Cmd TargetBuildStateCommand(const std::string& target, TransitionCategory transitionCategory, int transitionValue,
                                     IStateCommandFactory& factory);
  static eQuestCategory ParseQuestCategory(TransitionCategory transitionCategory);
  static Cmd BuildQuestSceneStateCmd(TransitionCategory transitionCategory, IStateCommandFactory& factory);

 private:
  static Cmd BuildEventStateCmd(TransitionCategory transitionCategory, IStateCommandFactory& factory,
                                const std::string& option);
  static Cmd Entrance(IStateCommandFactory& factory);
};
