#pragma once

#include <vector>

#include "gacha/GachaRewardPopup.h"

// Stands in for the home shell's reward list popup until that work builds it: it says that the
// popup is not built, keeps what it was asked to show, and reports it shown and closed at once.
class GachaRewardPopupStandIn : public IGachaRewardPopup {
 public:
  struct Shown {
    Rewards rewards;
    eMessage message;
    int sortingOrder;
  };
  void Open(Rewards rewards, eMessage message, int sortingOrder, std::function<void()> onCreated,
            std::function<void()> onClosed) override;
  const std::vector<Shown>& Requests() const { return m_requests; }

 private:
  std::vector<Shown> m_requests;
};
