#pragma once

#include "quest/result/WindowPageResult.h"

// Stands in for the victory, kill-count, summary and defeat pages until their own work builds
// them: logs the page it would show and ends it at once, so the results reach their finish.
class ResultPagesStandIn : public IResultPages {
 public:
  void ShowVictory(const std::shared_ptr<cResultData>& data, std::function<void()> finish) override;
  void ShowTargetCount(const std::shared_ptr<cResultData>& data, PopupMessage popupMessage,
                       std::function<void()> finish) override;
  void ShowSummary(const std::shared_ptr<cResultData>& data, PopupMessage popupMessage,
                   std::function<void()> close) override;
  void ShowDefeat(const std::shared_ptr<cResultData>& data, PopupMessage popupMessage,
                  std::function<void()> finish) override;
};
