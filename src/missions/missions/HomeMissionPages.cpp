#include "missions/missions/HomeMissionPages.h"

#include <utility>

#include "missions/loginbonus/LoginBonusCache.h"
#include "missions/loginbonus/WindowLoginBonusPage.h"
#include "missions/missions/PanelMissionView.h"

std::shared_ptr<CoroutineRunner> HomeMissionPages::OpenPanelMissionView(
    const PanelMissionFrameData& frame, const std::vector<pav::api::PeriodInfo>* periods,
    std::function<void(engine::Ref<WindowPage>)> opened) {
  return PanelMissionViewBase::Open(frame, periods, [opened = std::move(opened)](engine::Ref<PanelMissionViewBase> view) {
    if (opened) opened(engine::Ref<WindowPage>(view.get()));
  });
}

void HomeMissionPages::ShowLoginBonusPreview(std::function<std::optional<int>()> order) {
  LoginBonusCache::Instance()->GetList(
      [order = std::move(order)](const LoginBonusCache::Sheets& sheets) {
        WindowLoginBonusPage::ShowPreviewLoginBonus(sheets, nullptr, order ? order() : std::nullopt);
      },
      nullptr);
}

void HomeMissionPages::ShowLoginBonusSheetPreview(int sheetId, std::optional<int> order) {
  ServerData::LoginBonusStatus sheet;
  sheet.sheet_id = sheetId;
  WindowLoginBonusPage::ShowPreviewLoginBonus({sheet}, nullptr, order);
}
