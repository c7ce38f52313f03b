#pragma once

#include <optional>

#include "battle/scene/end/BattleEndReport.h"
#include "battle/scene/end/standins/BattleEndNeighboursStandIn.h"
#include "boot/menustate/WindowStateManager.h"

// The way back from a battle: keeps the home scene's start command the battle end chose and moves
// to the home scene entering that state (Home, Home with a battle log, a quest category or a
// quest). The rest of the battle end's neighbours are still the stand-in's.
class BattleEndHomeNeighbours : public BattleEndNeighboursStandIn {
 public:
  bool HasHomeStartCommand() const override { return m_command.has_value(); }
  void SetHomeStartCommand(const BattleEndHomeCommand& command) override { m_command = command; }
  // The command is used once; the next battle chooses its own.
  void MoveHomeScene() override;

  // The home state command of a start command.
  static WindowStateManager::Cmd StateCommand(const BattleEndHomeCommand& command);

 private:
  std::optional<BattleEndHomeCommand> m_command;
};
