#pragma once

#include "battle/core/music/InGameBgmController.h"

// The battle's map manager and sound manager.
class InGameBgmBattleOutput : public IInGameBgmOutput {
 public:
  bool HasMap() const override;
  int QuestBgmPrio() const override;
  int QuestBgmId() const override;
  void ChangeBgm(int bgmId) override;

  // Gives the current battle's music controller this output.
  static void Install();
};
