#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"

class CoroutineRunner;
class cMissionData;
class PanelMissionFrameData;
class WindowPage;
class WindowStateManager;
namespace pav::api {
struct PeriodInfo;
}

// The mission windows that home, the quest screens and the shop open: the panel-mission board,
// the mission popup and the login-bonus previews. The missions implement it; the composition root
// binds it.
class IMissionPages {
 public:
  static constexpr const char* kServiceName = "mission pages of home";
  virtual ~IMissionPages() = default;
  // The board of a panel-mission frame over its periods; opened runs with the view once it is
  // made (none when it could not be). Answers the loading, or none when nothing loads.
  virtual std::shared_ptr<CoroutineRunner> OpenPanelMissionView(const PanelMissionFrameData& frame,
                                                                const std::vector<pav::api::PeriodInfo>* periods,
                                                                std::function<void(engine::Ref<WindowPage>)> opened) = 0;
  // The login-bonus sheets as a preview, at the order once they are read.
  virtual void ShowLoginBonusPreview(std::function<std::optional<int>()> order) = 0;
  // One login-bonus sheet as a preview.
  virtual void ShowLoginBonusSheetPreview(int sheetId, std::optional<int> order) = 0;
  // The mission popup without tabs, at one mission group or all.
  virtual void OpenMissionPopup(std::shared_ptr<WindowStateManager> stateManager, std::optional<int> collectiveId) = 0;
  // The mission group of an event; 0 when it has none.
  virtual int EventMissionGroupId(int eventId) const = 0;
  // The missions of a group in the table's order.
  virtual std::vector<std::shared_ptr<const cMissionData>> MissionsOfGroup(int collectiveId) const = 0;
  // The dungeon-attack mission popup over the state at one mission of its group; it opens only
  // while host is up, and received runs after the player received rewards in it.
  virtual void OpenDungeonAttackMission(engine::Ref<WindowPage> host, std::shared_ptr<WindowStateManager> stateManager,
                                        int missionId, int collectiveId, std::function<void()> received) = 0;
};
