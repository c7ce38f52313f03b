#pragma once

#include "quest/result/WindowPageResultSummary.h"

// The summary of a skip run: after the summary's own rewards, the skip's own rewards with the
// Skip mark.
class WindowPageResultSummaryDelegate : public engine::Cloneable<WindowPageResultSummaryDelegate, WindowPageResultSummary> {
 public:
  void SetupRewards() override;
  void SetupDelegateReward();
};
