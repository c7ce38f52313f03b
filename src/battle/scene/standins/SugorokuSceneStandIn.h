#pragma once

// STAND-IN for the board-game scene's return from a battle: the call is logged and kept, and no
// scene is entered. The board-game issue replaces this file with the board-game scene.

#include <optional>

#include "battle/scene/entry/ISugorokuScene.h"

class SugorokuSceneStandIn : public ISugorokuScene {
 public:
  struct Call {
    int evaluation = 0;
    bool restart = false;
    bool hasAnswer = false;
  };
  void CallFromBattle(int evaluation, bool restart,
                      std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> battleResponse) override;
  const std::optional<Call>& LastCall() const { return m_last; }

 private:
  std::optional<Call> m_last;
};
