/*
 * Creates the level buff popup asynchronously, fills it, and then opens it as a page. Open passes
 * its arguments to a callback that runs once the popup exists, and that callback calls Setup
 * before handing the popup to the page manager.
 */
#include "unit/status/cUnitLvBuffBonusPopup.h"

#include "account/battle/PlayerData.h"
#include "ui/pages/WindowPageManager.h"

std::shared_ptr<CoroutineRunner> cUnitLvBuffBonusPopup::Open(std::shared_ptr<PlayerData> playerData, int orderInLayer,
                                                             int parentType) {
  return WindowPageManager::CreateWindowAsyncWithCover<cUnitLvBuffBonusPopup>(
      kPrefabPath,
      [playerData, orderInLayer, parentType](engine::Ref<cUnitLvBuffBonusPopup> popup) {
        if (popup == nullptr) return;
        popup->Setup(playerData.get(), orderInLayer);
        auto pages = WindowPageManager::Instance();
        if (pages == nullptr) return;
        // A non-zero header id selects the adjunct with a header title, and 0 selects PanelBack.
        // The parentType cast is unchecked, so callers must pass a valid ParentType value.
        const auto adjunct = popup->HeaderCustomID() != 0 ? WindowPageManager::Adjunct::DialogPatternAndHeaderTitle
                                                          : WindowPageManager::Adjunct::PanelBack;
        pages->OpenPage(engine::Ref<WindowPage>(popup), adjunct, static_cast<WindowPageManager::ParentType>(parentType));
      },
      true, false, true);
}

void cUnitLvBuffBonusPopup::Setup(const PlayerData* playerData, int orderInLayer) {
  if (m_orderController) m_orderController->SetupUICanvas(orderInLayer);
  if (m_currentParamsView) m_currentParamsView->Setup(playerData);
  // The difference is computed from the unit, so without one this view is left as it was.
  if (m_diffParamsView && playerData != nullptr) m_diffParamsView->Setup(playerData->UnitLvBuffParamDiff(), true);
}
