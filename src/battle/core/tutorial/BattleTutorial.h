#pragma once

#include <memory>

class PlayerData;

// What the rules tell the battle's tutorial: a deploy, a help window closed, the deploy buttons
// covered or uncovered. The battle scene installs it for the thread as it starts; with none
// installed the rules tell nothing.
class BattleTutorial {
 public:
  virtual ~BattleTutorial() = default;
  virtual void OnSummon(const PlayerData& playerData) = 0;
  virtual void OnHelpWindowClosed() = 0;
  // coverId as the talent's parameter gives it.
  virtual void CoverButtons(int coverId) = 0;
  virtual void UncoverButtons() = 0;

  static void Set(std::shared_ptr<BattleTutorial> tutorial);
  static BattleTutorial* Current();
};
