#pragma once

#include "home/open/IMissionPages.h"

// The panel-mission board and the login-bonus preview behind IMissionPages.
class HomeMissionPages : public IMissionPages {
 public:
  std::shared_ptr<CoroutineRunner> OpenPanelMissionView(const PanelMissionFrameData& frame,
                                                        const std::vector<pav::api::PeriodInfo>* periods,
                                                        std::function<void(engine::Ref<WindowPage>)> opened) override;
  void ShowLoginBonusPreview(std::function<std::optional<int>()> order) override;
  void ShowLoginBonusSheetPreview(int sheetId, std::optional<int> order) override;
};
