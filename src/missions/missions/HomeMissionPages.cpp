/*
 * Turns requests for mission and login bonus screens into calls on the panel view, the login bonus
 * page, the mission popup and the mission database. It holds no state of its own. Popups are
 * created asynchronously, so their setup and opening happen in a callback, where Setup comes
 * before OpenPage and a popup that could not be created ends the request.
 */
#include "missions/missions/HomeMissionPages.h"

#include <utility>

#include "foundation/screen/CanvasCoverManager.h"
#include "missions/loginbonus/LoginBonusCache.h"
#include "missions/loginbonus/WindowLoginBonusPage.h"
#include "missions/missions/MissionDataBase.h"
#include "missions/missions/MissionPages.h"
#include "missions/missions/PanelMissionView.h"
#include "ui/pages/WindowPageManager.h"

std::shared_ptr<CoroutineRunner> HomeMissionPages::OpenPanelMissionView(
    const PanelMissionFrameData& frame, const std::vector<pav::api::PeriodInfo>* periods,
    std::function<void(engine::Ref<WindowPage>)> opened) {
  // Adapts the callback: the view arrives as its own type and is handed on as a plain WindowPage.
  // An empty callback is allowed.
  return PanelMissionViewBase::Open(frame, periods, [opened = std::move(opened)](engine::Ref<PanelMissionViewBase> view) {
    if (opened) opened(engine::Ref<WindowPage>(view.get()));
  });
}

void HomeMissionPages::ShowLoginBonusPreview(std::function<std::optional<int>()> order) {
  LoginBonusCache::Instance()->GetList(
      [order = std::move(order)](const LoginBonusCache::Sheets& sheets) {
        // The order function is called only when the sheets have arrived, so its value is that of
        // this moment, not of the request. An empty function gives no order.
        WindowLoginBonusPage::ShowPreviewLoginBonus(sheets, nullptr, order ? order() : std::nullopt);
      },
      nullptr);
}

// Goes round the cache: a status with just the sheet id set is enough for a preview, and its other
// fields keep their defaults.
void HomeMissionPages::ShowLoginBonusSheetPreview(int sheetId, std::optional<int> order) {
  ServerData::LoginBonusStatus sheet;
  sheet.sheet_id = sheetId;
  WindowLoginBonusPage::ShowPreviewLoginBonus({sheet}, nullptr, order);
}

void HomeMissionPages::OpenMissionPopup(std::shared_ptr<WindowStateManager> stateManager, std::optional<int> collectiveId) {
  WindowPageManager::CreateWindowAsyncWithCover<MissionPopup>(
      MissionPopup::NoTabPrefabPath,
      [stateManager, collectiveId](engine::Ref<MissionPopup> popup) {
        if (popup == nullptr) return;
        popup->Setup(stateManager, std::nullopt, std::nullopt, collectiveId, collectiveId.has_value(), nullptr);
        if (auto pages = WindowPageManager::Instance())
          pages->OpenPage(popup, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
      },
      true, false, true);
}

int HomeMissionPages::EventMissionGroupId(int eventId) const {
  auto group = MissionDataBase::Instance()->GetCategoryCollectiveDataFromEventId(eventId);
  // 0 stands for "no collection has this event", so callers must tell it apart from a real id.
  return group != nullptr ? group->id : 0;
}

std::vector<std::shared_ptr<const cMissionData>> HomeMissionPages::MissionsOfGroup(int collectiveId) const {
  return MissionDataBase::Instance()->EnumerateByCategoryCollective(collectiveId);
}

void HomeMissionPages::OpenDungeonAttackMission(engine::Ref<WindowPage> host,
                                                std::shared_ptr<WindowStateManager> stateManager, int missionId,
                                                int collectiveId, std::function<void()> received) {
  WindowPageManager::CreateWindowAsync<MissionPopup>(
      MissionPopup::DungeonAttackPrefabPath,
      [host, stateManager, missionId, collectiveId, received](engine::Ref<MissionPopup> popup) {
        engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
        // The host page may be destroyed while the popup loads. Its Ref then reads as null and
        // nothing is opened.
        if (popup == nullptr || pages == nullptr || host == nullptr) return;
        popup->Setup(stateManager, std::nullopt, missionId, collectiveId, true, received);
        pages->OpenPage(engine::Ref<WindowPage>(popup.get()), WindowPageManager::Adjunct::PanelBack,
                        WindowPageManager::ParentType::State);
      },
      CanvasCoverManager::Type::LoadingText, true);
}
