/*
 * Runs the part of a unit-picking page that does not depend on which units are offered. Setup asks
 * the derived page for the grid's data, and enabling the page fills the grid and makes the first
 * pick. Taps and picks made by code meet in CallIconSelect, which stores the Id, switches the
 * confirm button and passes the icon to the derived IconSelect. The derived page can then call
 * SetupUnitInfo to show the status and standing picture.
 */
#include "unit/select/WindowPageUnitSelectBase.h"

#include <utility>

#include "account/battle/PlayerData.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"

using Base = WindowPageUnitSelectBase;
using Detail = HomeWindowPageUnitDetailRework;

// Points each component reference at the clone's own counterpart. A component field added to this
// class needs a line here, or a cloned page would keep using the source's component.
void Base::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_canvasOrderController = map(m_canvasOrderController);
  m_unitStandingPicture = map(m_unitStandingPicture);
  m_scrollView = map(m_scrollView);
  m_unitStatusView = map(m_unitStatusView);
  m_decisionButton = map(m_decisionButton);
}

void Base::SetupCanvas(int orderInLayer) {
  if (m_canvasOrderController != nullptr) m_canvasOrderController->SetupUICanvas(orderInLayer);
}

// Calls the derived DoSetup and CreateSearchContext, so whatever those read must be set
// beforehand. The data is only kept here; the grid receives it when the page is enabled.
void Base::Setup() {
  SetHideBehind(true);
  m_addInfo = DoSetup();
  if (m_scrollView != nullptr) m_scrollView->Setup(eHomeScrollViewType::Normal, CreateSearchContext());
  engine::Ref<Base> self(this);
  AddOnEnableFunction([self] {
    if (self != nullptr) self->OnPageEnable();
  });
}

// Runs on every enable. At first the stored Id is 0, which normally matches no icon, so the first
// selectable one is picked; later the earlier pick is found again if it is still selectable.
void Base::OnPageEnable() {
  if (m_scrollView != nullptr && m_addInfo) m_scrollView->SetData(m_addInfo);
  CallIconSelect(FindUnitIcon(m_selectUnitCardId));
}

void Base::SelectUnitCard(int targetUnitCardId) { CallIconSelect(FindUnitIcon(targetUnitCardId)); }

// With icons 101 and 103, asking for 555 returns 101. A result therefore does not prove that the
// Id is present; compare its Id for that.
std::shared_ptr<cIconKeysDataUnit> Base::FindUnitIcon(int targetUnitCardId) const {
  if (m_scrollView == nullptr) return nullptr;
  const auto icons = m_scrollView->GetSelectableIcons<cIconKeysDataUnit>();
  for (const auto& icon : icons)
    if (icon->Id == targetUnitCardId) return icon;
  return icons.empty() ? nullptr : icons.front();
}

// Null is a valid argument and means no pick: the Id becomes 0, the button is disabled and the
// derived page is still told, so that it can clear its views. The Id is stored first, so
// IconSelect already sees the new pick.
void Base::CallIconSelect(const std::shared_ptr<cIconKeysDataUnit>& icon) {
  m_selectUnitCardId = icon != nullptr ? icon->Id : 0;
  if (m_decisionButton != nullptr) m_decisionButton->SetInteractable(icon != nullptr);
  IconSelect(icon);
}

// A key that is not a unit key casts to null and so clears the pick.
void Base::OnIconSelect(const cIconKeysDataPtr& iconData) {
  CallIconSelect(std::dynamic_pointer_cast<cIconKeysDataUnit>(iconData));
}

void Base::OnIconLongSelect(const cIconKeysDataPtr& iconData) {
  IconLongSelect(std::dynamic_pointer_cast<cIconKeysDataUnit>(iconData));
}

// Spares derived pages the check: IconDraw gets only icons that carry a unit key.
void Base::OnIconDraw(engine::Ref<cIconBase> icon) {
  if (icon == nullptr || std::dynamic_pointer_cast<cIconKeysDataUnit>(icon->Data()) == nullptr) return;
  IconDraw(std::move(icon));
}

// The status view takes its pointer before the unit is moved on; the order must stay.
void Base::SetupUnitInfo(std::shared_ptr<PlayerData> unit) {
  if (m_unitStatusView != nullptr) m_unitStatusView->Setup(unit.get());
  SetupStandUnit(std::move(unit));
}

// The new picture is created only once the old one has been destroyed. The callback shares
// ownership of the unit, which keeps it alive until then. With no unit the picture stays hidden.
void Base::SetupStandUnit(std::shared_ptr<PlayerData> unit) {
  if (m_unitStandingPicture == nullptr) return;
  engine::Ref<Base> self(this);
  m_unitStandingPicture->gameObject()->SetActive(false);
  m_unitStandingPicture->DestroyObject([self, unit] {
    if (self == nullptr || unit == nullptr || self->m_unitStandingPicture == nullptr) return;
    self->CreateStandPicture(*unit);
    self->m_unitStandingPicture->gameObject()->SetActive(true);
  });
}

void Base::CreateStandPicture(const CharacterDataBase& unit) {
  if (m_unitStandingPicture == nullptr) return;
  const int order = m_canvasOrderController != nullptr ? m_canvasOrderController->BaseCanvasSortingOrder() : 0;
  m_unitStandingPicture->Setup(unit.ResourceId(), CharacterType::DrawIllust::Normal, order);
  m_unitStandingPicture->CreateCharacter(eStandPictureAnimType::In, nullptr);
}

// Holds the grid and not the page, and yields no neighbour once the grid is gone.
std::function<std::shared_ptr<cIconKeysDataUnit>(const std::shared_ptr<cIconKeysDataUnit>&, int)> Base::ShiftFunction()
    const {
  engine::Ref<HomeSummonIconController> grid = m_scrollView;
  return [grid](const std::shared_ptr<cIconKeysDataUnit>& base, int shift) -> std::shared_ptr<cIconKeysDataUnit> {
    return grid != nullptr ? grid->GetShiftRightIconKeysData(base, shift) : nullptr;
  };
}

void Base::ShowNotPossUnitDetail(const std::shared_ptr<cIconKeysDataUnit>& iconData, DetailCallback callback) {
  if (iconData == nullptr) return;
  auto unit = std::dynamic_pointer_cast<PlayerData>(iconData->UnitData);
  engine::Ref<Base> self(this);
  Detail::Open(
      unit, ShiftFunction(), Detail::ShiftHint::IdIsCardId,
      [self, iconData, callback](engine::Ref<Detail> detail) {
        // The derived hook runs before the caller's callback, which is called even if this page
        // has gone meanwhile.
        if (detail == nullptr) return;
        if (self != nullptr) self->OpenNotPossUnitDetail(iconData, detail);
        if (callback) callback(detail);
      },
      false, true, false, false, false, Detail::DetailPattern::View, std::nullopt, std::nullopt);
}

void Base::OnNotPossUnitDetail() { ShowNotPossUnitDetail(FindUnitIcon(m_selectUnitCardId), nullptr); }

void Base::OpenNotPossUnitDetail(const std::shared_ptr<cIconKeysDataUnit>&, engine::Ref<Detail>) {}

// The icons are redrawn even when there is nothing to scroll to.
void Base::ScrollTo(int unitCardId) {
  if (m_scrollView == nullptr) return;
  auto icon = FindUnitIcon(unitCardId == 0 ? m_selectUnitCardId : unitCardId);
  if (icon != nullptr) m_scrollView->ScrollTo(icon);
  m_scrollView->UpdateDrawIcon();
}

void Base::OnDecision() {
  if (OnDecisionAction) OnDecisionAction(m_selectUnitCardId);
}

void Base::SetInitialSelectedIcon() { OnIconSelect(FindUnitIcon(m_selectUnitCardId)); }

void Base::SetParam(const std::shared_ptr<PlayerData>& playerData) {
  if (m_unitStatusView != nullptr) m_unitStatusView->Setup(playerData.get());
}

// Opens the detail window by the icon's Id, unlike ShowNotPossUnitDetail, which passes the battle
// data.
void Base::ShowPossUnitDetail(const std::shared_ptr<cIconKeysDataUnit>& icon, DetailCallback callback) {
  if (icon == nullptr) return;
  Detail::Open(icon->Id, ShiftFunction(), std::move(callback));
}
