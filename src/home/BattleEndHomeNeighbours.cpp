#include "home/BattleEndHomeNeighbours.h"

#include "boot/jumps/StateCommandKinds.h"
#include "engine/core/Debug.h"
#include "home/HomeScene.h"
#include "home/HomeStateController.h"
#include "masterdata/quest/eQuestCategory.h"

WindowStateManager::Cmd BattleEndHomeNeighbours::StateCommand(const BattleEndHomeCommand& command) {
  using Kind = BattleEndHomeCommand::Kind;
  switch (command.kind) {
    case Kind::HomeOpenBattleLog: {
      // The home opens the battle-log list again, at the replayed log.
      auto cmd = std::make_shared<HomeStateController::StateCmd>(HomeStateController::AddState::OpenBattleLog);
      if (!command.battleLogFileName.empty()) cmd->SetSelectBattleLogFile(command.battleLogFileName);
      return cmd;
    }
    case Kind::QuestCategory: {
      auto cmd = std::make_shared<QuestStateCmd>(static_cast<eQuestCategory>(command.category));
      if (!command.option.empty()) cmd->Option = command.option;
      return cmd;
    }
    case Kind::Quest: {
      auto cmd = std::make_shared<QuestStateCmd>(command.questId, false);
      if (!command.option.empty()) cmd->Option = command.option;
      return cmd;
    }
    case Kind::Home: break;
  }
  return std::make_shared<HomeStateController::StateCmd>();
}

void BattleEndHomeNeighbours::MoveHomeScene() {
  const BattleEndHomeCommand command = m_command.value_or(BattleEndHomeCommand{});
  m_command.reset();
  engine::Debug::Log("battle end: back to the home scene (start command " +
                     std::to_string(static_cast<int>(command.kind)) + ")");
  HomeScene::ChangeHomeState(StateCommand(command));
}
