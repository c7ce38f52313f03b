/*
 * Drives the steps that the unit pickers share, leaving the choice of icons and the decision to
 * the derived page. Setup stores the state first, then lets DoSetup build the grid's AddInfo, and
 * registers the enable function. On enable, UpdateIconData supplies the current icons and the
 * stored AddInfo goes to the grid again with its callbacks unchanged.
 */
#include "unit/pick/LendUnitViewPageBase.h"

#include <utility>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"

void LendUnitViewPageBase::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_scrollView = map(m_scrollView);
  m_canvasOrderController = map(m_canvasOrderController);
}

void LendUnitViewPageBase::Setup(std::shared_ptr<cLendUnitViewStateData> data) {
  // A null state becomes a default one, so DoSetup can take it by reference. It must be stored
  // before DoSetup runs, because overrides may read m_stateData.
  m_stateData = data != nullptr ? std::move(data) : std::make_shared<cLendUnitViewStateData>();
  SetHideBehind(true);
  m_addInfo = DoSetup(*m_stateData);
  if (m_scrollView != nullptr) m_scrollView->Setup(eHomeScrollViewType::Normal, CreateSearchContext());
  engine::Ref<LendUnitViewPageBase> self(this);
  AddOnEnableFunction([self] {
    if (self != nullptr) self->OnPageEnable();
  });
}

void LendUnitViewPageBase::OnPageEnable() {
  // m_addInfo stays empty until Setup has run, so an earlier enable does nothing.
  if (m_scrollView == nullptr || !m_addInfo) return;
  m_addInfo->IconData = UpdateIconData();
  m_scrollView->SetData(m_addInfo);
}

void LendUnitViewPageBase::SetupCanvas(int orderInLayer) {
  if (m_canvasOrderController != nullptr) m_canvasOrderController->SetupUICanvas(orderInLayer);
}

std::shared_ptr<cIconKeysDataUnit> LendUnitViewPageBase::CreateKeyData(int invId) {
  return std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, GameDataBuilders::CreatePossUnitFromInvId(invId), invId);
}

void LendUnitViewPageBase::ShowUnitDetail(const cIconKeysDataPtr& iconData) {
  const auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(iconData);
  if (unit == nullptr || unit->Id <= 0) return;
  // The detail page steps to neighbouring units through this grid reference; once the grid is
  // gone, the step yields null.
  engine::Ref<HomeSummonIconController> grid = m_scrollView;
  HomeWindowPageUnitDetailRework::Open(
      unit->Id,
      [grid](const std::shared_ptr<cIconKeysDataUnit>& base, int shift) -> std::shared_ptr<cIconKeysDataUnit> {
        return grid != nullptr ? grid->GetShiftRightIconKeysData(base, shift) : nullptr;
      },
      nullptr, false, false, false, false, HomeWindowPageUnitDetailRework::DetailPattern::View);
}

void LendUnitViewPageBase::ChangeSubState(engine::Ref<WindowCreatePage> page) {
  if (page == nullptr) return;
  if (engine::Ref<WindowPageManager> pages = WindowPageManager::Instance()) {
    pages->OpenPage(engine::Ref<WindowPage>(page.get()), WindowPageManager::Adjunct::BackAndHeaderTitle,
                    WindowPageManager::ParentType::State);
  }
}
