/*
 * Takes the choice for one lend slot from opening the page to storing the result. Taps on icons
 * arrive in IconSelect and taps on the remove cell in UnitRemoveAction; a repeated tap, like the
 * decide button, ends in ActionDecide. The pick lives in m_stateData, while m_isSelectRemove
 * overrides it with "no unit". What the slots hold is read from UserData, and ActionDecide changes
 * a slot there after the server's ok, before it calls DecideEvent and closes the page.
 */
#include "unit/pick/LendUnitViewPageIndividual.h"

#include <utility>

#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/sort/cSortTypeExpand.h"
#include "ui/filters/SearchContext.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/views/UnitIcon.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/pick/LendUnitProfileWindow.h"
#include "unit/pick/UnitPickIcons.h"
#include "unit/pick/UnitPickServer.h"

namespace {

const cIconKeysDataUnit* LendUnitOf(const cIconKeysDataPtr& icon) {
  return dynamic_cast<const cIconKeysDataUnit*>(icon.get());
}

engine::Ref<UnitIcon> LendUnitIconView(const engine::Ref<cIconBase>& icon) {
  return icon != nullptr ? engine::RefCast<UnitIcon>(icon->GetIcon()) : nullptr;
}

}  // namespace

using LendPage = LendUnitViewPageIndividual;

// Returns null for a slot outside 0 to 2, so callers must not count on a runner. State, canvas
// order, DecideEvent and Setup are all in place before the page is opened, and `opened` runs last.
std::shared_ptr<CoroutineRunner> LendPage::Open(int slot, int orderInLayer, Decide decided,
                                                std::function<void(engine::Ref<LendPage>)> opened) {
  if (slot < 0 || slot >= kLendSlotCount) {
    engine::Debug::LogError("lend units: no lend slot " + std::to_string(slot));
    return nullptr;
  }
  return WindowPageManager::CreateWindowAsync<LendPage>(
      PrefabPath,
      [slot, orderInLayer, decided = std::move(decided), opened = std::move(opened)](engine::Ref<LendPage> page) {
        if (page == nullptr) return;
        auto state = std::make_shared<cLendUnitViewStateData>();
        state->selectSlotIndex = slot;
        state->canvasOrderInLayer = orderInLayer;
        page->SetupCanvas(orderInLayer);
        page->DecideEvent = decided;
        page->Setup(state);
        if (engine::Ref<WindowPageManager> pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(page.get()), WindowPageManager::Adjunct::BackAndHeaderTitle,
                          WindowPageManager::ParentType::TopPopup);
        }
        if (opened) opened(page);
      },
      CanvasCoverManager::Type::LoadingText, true, true);
}

void LendPage::OnCloned(const engine::CloneMap& map) {
  LendUnitViewPageBase::OnCloned(map);
  m_dialog = map(m_dialog);
  m_paramView = map(m_paramView);
  m_unitStandingPicture = map(m_unitStandingPicture);
  m_detailButton = map(m_detailButton);
}

// Reads the stored unit afresh on each call, not the current pick. 0 stands for an empty slot, and
// is also the result without a state.
int LendPage::SlotUnit() const {
  return m_stateData != nullptr ? UserData::Instance()->GetLendUnitInvIds(m_stateData->selectSlotIndex) : 0;
}

// The edited slot is skipped. With slots 12, 0, 30 and slot 0 being edited, unit 30 gives true and
// unit 12 gives false.
bool LendPage::IsLentElsewhere(int invId) const {
  const int own = m_stateData != nullptr ? m_stateData->selectSlotIndex : -1;
  for (int slot = 0; slot < kLendSlotCount; ++slot) {
    if (slot != own && UserData::Instance()->GetLendUnitInvIds(slot) == invId) return true;
  }
  return false;
}

std::vector<cIconKeysDataPtr> LendPage::UpdateIconData() {
  std::vector<cIconKeysDataPtr> icons;
  // Only the player's own units: the grid is the whole of what may be lent.
  for (int invId : UserData::Instance()->GetAllPossUnitInvIds()) {
    auto icon = CreateKeyData(invId);
    // Ids for which no unit data could be built are left out, so listed icons have UnitData for
    // the parameter panel.
    if (icon->UnitData != nullptr) icons.push_back(std::move(icon));
  }
  return icons;
}

HomeSummonIconController::AddInfo LendPage::DoSetup(cLendUnitViewStateData& data) {
  // The pick starts as the slot's stored unit, replacing the default -1. SlotUnit works here
  // because the base Setup has already stored m_stateData.
  data.selectUnitIndex = SlotUnit();
  engine::Ref<LendPage> self(this);
  HomeSummonIconController::AddInfo info;
  // The remove cell is offered when the slot holds a unit the player still owns. This is worked
  // out once, in Setup; a later enable renews the icons but not this flag.
  info.RemoveFlag = data.selectUnitIndex > 0 && UserData::Instance()->AnyPossessUnitInvId(data.selectUnitIndex);
  info.IconData = UpdateIconData();
  info.IconSelectAction = [self](const cIconKeysDataPtr& icon) {
    if (self != nullptr) self->IconSelect(icon);
  };
  info.IconLongSelectAction = [self](const cIconKeysDataPtr& icon) {
    if (self != nullptr) self->LongTapIcon(icon);
  };
  info.PickupFunction = [self](const cIconKeysDataPtr& icon) { return self != nullptr && self->IsPickupUnit(icon); };
  info.DropoffFunction = [self](const cIconKeysDataPtr& icon) { return self != nullptr && self->IsDropUnit(icon); };
  info.RemoveAction = [self] {
    if (self != nullptr) self->UnitRemoveAction();
  };
  info.DrawIconFunction = [self](engine::Ref<cIconBase> icon) {
    if (self != nullptr) self->IconDraw(icon);
  };
  return info;
}

std::shared_ptr<ISearchContext> LendPage::CreateSearchContext() {
  return Filter::SearchContextFactory::CreateLendUnitSearchContext();
}

void LendPage::OnPageEnable() {
  LendUnitViewPageBase::OnPageEnable();
  if (m_scrollView == nullptr) return;
  // A pending removal is restored and the method stops here, since SelectIcon would put a unit
  // back into the pick and the panel.
  if (m_isSelectRemove) {
    m_scrollView->SelectRemoveIcon();
    return;
  }
  // The grid was refilled above, so the pick is searched among the new icons. For an empty slot
  // the pick is 0; if no icon has that id, the first selectable icon becomes the pick, and one tap
  // on it then decides. With no selectable icon the pick becomes 0 and the panel is cleared.
  const int picked = m_stateData->selectUnitIndex;
  SelectIcon(FindPickUnitIcon(*m_scrollView, [picked](const cIconKeysDataUnit& icon) { return icon.Id == picked; }));
}

// Null clears the pick and the panel. m_isSelectRemove is left alone, so a caller that moves from
// removal to a unit must reset it itself.
void LendPage::SelectIcon(const std::shared_ptr<cIconKeysDataUnit>& icon) {
  m_stateData->selectUnitIndex = icon != nullptr ? icon->Id : 0;
  SetParamData(icon != nullptr ? icon->UnitData : nullptr);
  m_selectedIcon = icon;
  if (m_scrollView == nullptr || icon == nullptr) return;
  m_scrollView->SelectIcon(icon);
  // Marks the pick before it is stored; IconDraw sets the same text from the stored slots.
  if (auto view = LendUnitIconView(m_scrollView->GetIcon(icon))) view->UpdateIconText(true, eRightTopText::Formation);
}

void LendPage::IconSelect(const cIconKeysDataPtr& icon) {
  const auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon);
  if (unit == nullptr) return;
  auto& user = *UserData::Instance();
  if (unit->IsNewface(user)) {
    unit->HaveSeenFace(user);
    if (m_scrollView != nullptr) m_scrollView->UpdateDrawIcon();
  }
  // A second tap on the picked icon confirms it. While removal is pending, a tap on an icon just
  // selects that unit and ends the removal.
  if (!m_isSelectRemove && m_selectedIcon != nullptr && m_selectedIcon->Equals(icon.get())) {
    ActionDecide();
    return;
  }
  if (m_detailButton != nullptr) m_detailButton->SetInteractable(true);
  SelectIcon(unit);
  m_isSelectRemove = false;
}

// Compares with the stored unit, so picking another icon does not change which one is treated as
// the slot's own.
bool LendPage::IsPickupUnit(const cIconKeysDataPtr& icon) const {
  const auto* unit = LendUnitOf(icon);
  return unit != nullptr && unit->Id >= 0 && unit->Id == SlotUnit();
}

bool LendPage::IsDropUnit(const cIconKeysDataPtr& icon) const {
  const auto* unit = LendUnitOf(icon);
  return unit != nullptr && unit->Id >= 0 && unit->Id != SlotUnit() && IsLentElsewhere(unit->Id);
}

void LendPage::UnitRemoveAction() {
  if (m_isSelectRemove) {
    ActionDecide();
    return;
  }
  // The pick returns to the stored unit, not to 0; ActionDecide derives the 0 from
  // m_isSelectRemove. Clearing m_selectedIcon makes the next icon tap a selection, not a
  // confirmation.
  m_stateData->selectUnitIndex = SlotUnit();
  m_selectedIcon = nullptr;
  if (m_scrollView != nullptr) m_scrollView->SelectRemoveIcon();
  m_isSelectRemove = true;
  SetParamData(nullptr);
}

void LendPage::IconDraw(engine::Ref<cIconBase> icon) {
  if (icon == nullptr) return;
  const auto* unit = LendUnitOf(icon->Data());
  auto view = LendUnitIconView(icon);
  if (unit == nullptr) return;
  icon->SetEffectiveness(!IsLentElsewhere(unit->Id));
  if (view == nullptr) return;
  const auto& user = *UserData::Instance();
  bool lent = false;
  // Unlike IsLentElsewhere, this includes the edited slot. With slots 12, 0, 30 and slot 0 edited,
  // both 12 and 30 get the text, but only 30 is drawn ineffective.
  for (int slot = 0; slot < kLendSlotCount; ++slot) lent = lent || user.GetLendUnitInvIds(slot) == unit->Id;
  view->UpdateIconText(lent, eRightTopText::Formation);
  view->DrawNewObject(unit->IsNewface(user));
  view->DrawLockObject(user.IsLocked(unit->Id));
  eSortType sort = eSortType::None;
  if (m_scrollView != nullptr) {
    const auto context = m_scrollView->SearchContext();
    if (context != nullptr && context->SortOption() != nullptr) sort = context->SortOption()->MainSortType();
  }
  view->ShowFooterStatus(cSortTypeExpand::GetIconInfo(sort));
}

void LendPage::SetParamData(std::shared_ptr<CharacterDataBase> unit) {
  if (m_detailButton != nullptr) m_detailButton->SetInteractable(unit != nullptr);
  if (unit == nullptr) {
    if (m_dialog != nullptr) m_dialog->SetActive(false);
    if (m_unitStandingPicture != nullptr) m_unitStandingPicture->DestroyObject();
    return;
  }
  if (m_dialog != nullptr) m_dialog->SetActive(true);
  if (m_unitStandingPicture != nullptr) {
    // The old picture is hidden and destroyed first; the new one is built in the callback and
    // shown after its creation. The callback holds the unit by shared pointer and checks the page
    // and the picture again, as either may be gone by then.
    m_unitStandingPicture->gameObject()->SetActive(false);
    engine::Ref<LendPage> self(this);
    m_unitStandingPicture->DestroyObject([self, unit] {
      if (self == nullptr || self->m_unitStandingPicture == nullptr) return;
      const int order =
          self->m_canvasOrderController != nullptr ? self->m_canvasOrderController->BaseCanvasSortingOrder() : 0;
      self->m_unitStandingPicture->Setup(unit->ResourceId(), CharacterType::DrawIllust::Normal, order);
      self->m_unitStandingPicture->CreateCharacter(eStandPictureAnimType::In, nullptr);
      self->m_unitStandingPicture->gameObject()->SetActive(true);
    });
  }
  if (m_paramView != nullptr) m_paramView->Setup(dynamic_cast<PlayerData*>(unit.get()));
}

void LendPage::ActionDecide() {
  if (m_isBusy || m_stateData == nullptr) return;
  const int slot = m_stateData->selectSlotIndex;
  const int invId = m_isSelectRemove ? 0 : m_stateData->selectUnitIndex;
  // An unchanged slot closes the page without a request or DecideEvent. This covers confirming the
  // stored unit and removing from an empty slot, where both sides are 0.
  if (invId == SlotUnit()) {
    Close();
    return;
  }
  auto& user = *UserData::Instance();
  // Only an own unit, or nothing, goes into one of the three slots.
  if (slot < 0 || slot >= kLendSlotCount || invId < 0 || (invId != 0 && !user.AnyPossessUnitInvId(invId))) {
    engine::Debug::LogError("lend units: refused to lend unit " + std::to_string(invId) + " in slot " +
                            std::to_string(slot));
    return;
  }
  // The request carries all three slots, so the other two are copied from the account. Slots 12,
  // 0, 30 with unit 45 for slot 1 are sent as 12, 45, 30; removing from slot 0 sends 0, 0, 30.
  std::vector<int> ids;
  for (int s = 0; s < kLendSlotCount; ++s) ids.push_back(user.GetLendUnitInvIds(s));
  ids[static_cast<std::size_t>(slot)] = invId;
  // From here until the answer, the flag stops a second decision and a substitute back action is
  // set; the coroutine resets both, also after a failure.
  m_isBusy = true;
  SetBackAction([] { return true; });
  engine::Ref<LendPage> self(this);
  auto answer = std::make_shared<UnitPickAnswer>();
  // Everything is passed as a parameter, not captured: parameters are copied into the coroutine
  // frame, while captures would die with this temporary lambda at the first suspension.
  CoroutineRunner::Run([](engine::Ref<LendPage> page, std::vector<int> sent, int slotNo, int unit,
                          IUnitPickServer::Answer result) -> engine::Routine {
    {
      engine::Routine request = UnitPickServices::Server().UpdateLendUnits(sent, result);
      co_yield std::move(request);
    }
    if (page == nullptr) co_return;
    page->m_isBusy = false;
    page->SetBackAction(nullptr);
    // A failed request leaves the page open and the slots as they were.
    if (!result->ok) co_return;
    auto& mirror = *UserData::Instance();
    // The slot is updated before DecideEvent, so the units handed to the listener already include
    // the change.
    mirror.UpdateLendUnit(slotNo, unit);
    if (page->DecideEvent) page->DecideEvent(slotNo, unit, mirror.GetLendUnits());
    page->Close();
  }(self, std::move(ids), slot, invId, answer));
}

void LendPage::OnDetailButton() {
  if (m_stateData == nullptr || m_stateData->selectUnitIndex <= 0 || m_isSelectRemove) return;
  ShowUnitDetail(CreateKeyData(m_stateData->selectUnitIndex));
}

void LendUnitProfileWindow::OpenLendUnitSelect(int slot, int, int orderInLayer, LendDecided decided) {
  // The picker reads the slot's unit from the account mirror itself.
  LendPage::Open(slot, orderInLayer, std::move(decided));
}
