/*
 * Declares a stateless implementation of the mission page interface, whose calls open windows or
 * look up missions.
 */
#pragma once

#include "home/open/IMissionPages.h"

// The panel-mission board, the mission popup and the login-bonus previews behind IMissionPages.
class HomeMissionPages : public IMissionPages {
 public:
  std::shared_ptr<CoroutineRunner> OpenPanelMissionView(const PanelMissionFrameData& frame,
                                                        const std::vector<pav::api::PeriodInfo>* periods,
                                                        std::function<void(engine::Ref<WindowPage>)> opened) override;
  // The order is asked for when the sheets have arrived, not at the call.
  void ShowLoginBonusPreview(std::function<std::optional<int>()> order) override;
  void ShowLoginBonusSheetPreview(int sheetId, std::optional<int> order) override;
  void OpenMissionPopup(std::shared_ptr<WindowStateManager> stateManager, std::optional<int> collectiveId) override;
  // Returns 0 when no collection belongs to the event.
  int EventMissionGroupId(int eventId) const override;
  std::vector<std::shared_ptr<const cMissionData>> MissionsOfGroup(int collectiveId) const override;
  // Opens nothing if the host has been destroyed before the popup is ready.
  void OpenDungeonAttackMission(engine::Ref<WindowPage> host, std::shared_ptr<WindowStateManager> stateManager,
                                int missionId, int collectiveId, std::function<void()> received) override;
};
