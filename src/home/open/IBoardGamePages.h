#pragma once

#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"

// What home asks of the board game: its stage select, the end of a play whose event is over, and
// the home screen's board-game button. The board game implements it; the composition root binds it.
class IBoardGamePages {
 public:
  static constexpr const char* kServiceName = "board-game pages of home";
  virtual ~IBoardGamePages() = default;
  virtual void OpenStageSelect(int eventId) = 0;
  // Closes an open stage select that is not already closing; answers whether it did.
  virtual bool CloseStageSelect() = 0;
  // Ends the suspended play as its expired event asks.
  virtual engine::Routine ForceEndPlay(int playId) = 0;
  // Whether a stage runs for the home screen's button.
  virtual bool HasCurrentStage() const = 0;
  // The button's period part: false when the button has none. Setup shows it anew; a refresh
  // only updates its time.
  virtual bool HasPeriodButton(engine::GameObject& button) const = 0;
  virtual void SetupPeriodButton(engine::GameObject& button) = 0;
  virtual void RefreshPeriodButton(engine::GameObject& button) = 0;
};
