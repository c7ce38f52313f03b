#pragma once

class GameTimeLimitCounter;

// The HUD's views of what the battle's rules show: the points' and units' marks and the units'
// floating texts, the units' voices and the sound effects. The late start installs them at each battle, before anything is
// built, so each battle object made afterwards gets its text lane. Found through the service locator; the HUD implements it
// and the composition root binds it. Without it the battle runs with no marks and no floating texts, and the lookup logs the
// missing service.
class IBattleHudViews {
 public:
  static constexpr const char* kServiceName = "battle HUD views service";
  virtual ~IBattleHudViews() = default;

  virtual void InstallForBattle() = 0;
  // Shows a battle's time limit on its counter's object once the counter is made.
  virtual void ShowTimeLimit(GameTimeLimitCounter& counter) = 0;
};
