/*
 * Shows the units it is given, keeps one as the selection and passes events on to the opener's
 * callbacks. Taps and long taps go through Select first, so icons that are not units reach neither
 * the selection nor a callback. The callbacks have to be set before Setup if the opener wants to
 * hear of the initial unit.
 */
#include "unit/select/cMenuUnitSelect.h"

#include "unit/select/IconEventRouting.h"

void cMenuUnitSelect::Setup(const std::vector<std::shared_ptr<cIconKeysDataUnit>>& units, int sortingOrder,
                            std::shared_ptr<cIconKeysDataUnit> initialSelectUnit) {
  if (m_canvas != nullptr) m_canvas->SetSortingOrder(sortingOrder);
  if (m_unitScrollView != nullptr) {
    m_unitScrollView->Setup(eHomeScrollViewType::Normal, nullptr);
    engine::Ref<cMenuUnitSelect> self(this);
    HomeSummonIconController::AddInfo info;
    info.IconData = std::vector<cIconKeysDataPtr>(units.begin(), units.end());
    info.RemoveFlag = false;
    RouteIconEvents(info, self);
    info.DropoffFunction = [self](const cIconKeysDataPtr& icon) { return self != nullptr && self->OnDropoffIcon(icon); };
    m_unitScrollView->SetData(info);
  }
  // Takes the same way as a tap, so the callback fires for the initial unit too. With null, the
  // selection stays as it was.
  OnIconSelect(initialSelectUnit);
}

void cMenuUnitSelect::SetTitleText(const std::string& title) {
  if (m_titleText != nullptr) m_titleText->SetText(title);
}

std::shared_ptr<cIconKeysDataUnit> cMenuUnitSelect::Select(const cIconKeysDataPtr& icon) {
  // The cast also yields null for a null icon, so both cases leave here.
  auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon);
  if (unit == nullptr) return nullptr;
  m_selectedUnit = unit;
  if (m_unitScrollView != nullptr) m_unitScrollView->SelectIcon(unit);
  return unit;
}

void cMenuUnitSelect::OnIconSelect(const cIconKeysDataPtr& icon) {
  if (auto unit = Select(icon); unit != nullptr && OnIconSelectAction) OnIconSelectAction(unit);
}

void cMenuUnitSelect::OnIconLongSelect(const cIconKeysDataPtr& icon) {
  if (auto unit = Select(icon); unit != nullptr && OnIconLongSelectAction) OnIconLongSelectAction(unit);
}

void cMenuUnitSelect::OnIconDraw(engine::Ref<cIconBase> icon) {
  if (OnIconDrawAction) OnIconDrawAction(std::move(icon));
}

bool cMenuUnitSelect::OnDropoffIcon(const cIconKeysDataPtr& icon) {
  return OnIconDropoffFunc ? OnIconDropoffFunc(icon) : false;
}

void cMenuUnitSelect::OnDecideButton() {
  // Reports before closing; the unit is null when nothing was ever selected.
  if (OnDecideAction) OnDecideAction(m_selectedUnit);
  Close();
}
