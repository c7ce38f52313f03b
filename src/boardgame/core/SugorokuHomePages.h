#pragma once

#include "home/open/IBoardGamePages.h"

// The board game's own stage select, play end and period button behind IBoardGamePages.
class SugorokuHomePages : public IBoardGamePages {
 public:
  void OpenStageSelect(int eventId) override;
  bool CloseStageSelect() override;
  engine::Routine ForceEndPlay(int playId) override;
  bool HasCurrentStage() const override;
  bool HasPeriodButton(engine::GameObject& button) const override;
  void SetupPeriodButton(engine::GameObject& button) override;
  void RefreshPeriodButton(engine::GameObject& button) override;
};
