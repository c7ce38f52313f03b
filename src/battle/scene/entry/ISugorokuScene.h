#pragma once

#include <memory>

namespace ServerData {
class EndSugorokuIngameBattleResponseData;
}

// The board-game scene as a battle it started returns to it. Found through the service locator;
// the composition root binds it.
class ISugorokuScene {
 public:
  static constexpr const char* kServiceName = "board-game scene";
  virtual ~ISugorokuScene() = default;
  // Keeps the evaluation, whether the player fights the cell again and the battle-end answer (or
  // none) for the board game, and enters it.
  virtual void CallFromBattle(int evaluation, bool restart,
                              std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> battleResponse) = 0;
  // CallFromBattle of the bound scene; a logged error when none is bound.
  static void ReturnFromBattle(int evaluation, bool restart,
                               std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> battleResponse);
};
