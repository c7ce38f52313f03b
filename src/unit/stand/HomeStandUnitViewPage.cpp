/*
 * Lets the player choose the favourite unit from the owned ones and stores the choice in the home
 * preferences. Open creates the page, Setup builds the list data, and enabling the page fills the
 * list and selects a starting unit. From then on m_stateData.selectUnitIndex is the one record of
 * the selection, and SelectIcon keeps the list, the parameter panel and the standing picture in
 * step with it. A second tap or the decide button sends the choice to the server, and the page
 * closes once it is accepted.
 */
#include "unit/stand/HomeStandUnitViewPage.h"

#include <algorithm>

#include "account/analytics/TrackingService.h"
#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/states/Prefs.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "server/access/ServerAccessManager.h"
#include "ui/filters/SearchContext.h"
#include "ui/icons/views/UnitIcon.h"
#include "ui/pages/TemplateRegistration.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"

using StandBase = HomeStandUnitViewPageBase;
using StandPage = HomeStandUnitViewPageIndividual;
using StandDetail = HomeWindowPageUnitDetailRework;

// Swaps the references for the clone's own components. A component reference added to the class
// has to be mapped here as well, or the clone would keep the source's.
void StandBase::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_scrollView = map(m_scrollView);
  m_canvasOrderController = map(m_canvasOrderController);
}

void StandBase::Setup(cHomeStandViewStateData data) {
  m_stateData = data;
  SetHideBehind(true);
  // DoSetup gets the member itself, not a copy, so the subclass can set the starting selection in
  // it.
  m_addInfo = DoSetup(m_stateData);
  if (m_scrollView != nullptr) {
    m_scrollView->Setup(eHomeScrollViewType::Normal, Filter::SearchContextFactory::CreateStandUnitSearchContext());
  }
  engine::Ref<StandBase> self(this);
  // The list is filled on enable and not here, so Setup has to run before the page is opened.
  AddOnEnableFunction([self] {
    if (self != nullptr) self->OnPageEnable();
  });
}

// The icon data built by Setup is handed over again on each enable. Before Setup m_addInfo is
// empty and nothing happens.
void StandBase::OnPageEnable() {
  if (m_scrollView != nullptr && m_addInfo) m_scrollView->SetData(m_addInfo);
}

void StandBase::SetupCanvas(int orderInLayer) {
  m_stateData.canvasOrderInLayer = orderInLayer;
  if (m_canvasOrderController != nullptr) m_canvasOrderController->SetupUICanvas(orderInLayer);
}

// The key's Id is the inventory id, not the character id, so it can be compared with InvId
// throughout this page.
std::shared_ptr<cIconKeysDataUnit> StandBase::CreateKeyData(int invId) const {
  return std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, GameDataBuilders::CreatePossUnitFromInvId(invId), invId);
}

std::function<std::shared_ptr<cIconKeysDataUnit>(const std::shared_ptr<cIconKeysDataUnit>&, int)> StandBase::ShiftFunction()
    const {
  // The function holds the grid instead of the page, as it is handed to the detail window; without
  // a grid it yields no neighbour.
  engine::Ref<HomeSummonIconController> grid = m_scrollView;
  return [grid](const std::shared_ptr<cIconKeysDataUnit>& base, int shift) -> std::shared_ptr<cIconKeysDataUnit> {
    return grid != nullptr ? grid->GetShiftRightIconKeysData(base, shift) : nullptr;
  };
}

// Keys that are not units are ignored. The window opens in its View pattern, while OnDetailButton
// asks for Normal.
void StandBase::ShowUnitDetail(const cIconKeysData& keys) {
  const auto* unit = dynamic_cast<const cIconKeysDataUnit*>(&keys);
  if (unit == nullptr) return;
  StandDetail::Open(unit->Id, ShiftFunction(), nullptr, false, false, false, false, StandDetail::DetailPattern::View);
}

void StandBase::ChangeSubState(engine::Ref<WindowCreatePage> stateBasePage) {
  if (auto pages = WindowPageManager::Instance()) {
    pages->OpenPage(engine::Ref<WindowPage>(stateBasePage), WindowPageManager::Adjunct::BackAndHeaderTitle,
                    WindowPageManager::ParentType::State);
  }
}

std::shared_ptr<CoroutineRunner> StandPage::Open(int selectUnitIndex, int orderInLayer, std::function<void(int)> decided) {
  return WindowPageManager::CreateWindowAsync<StandPage>(
      PrefabPath,
      [selectUnitIndex, orderInLayer, decided = std::move(decided)](engine::Ref<StandPage> page) {
        if (page == nullptr) return;
        page->SetupCanvas(orderInLayer);
        cHomeStandViewStateData state;
        state.selectUnitIndex = selectUnitIndex;
        // Setup replaces the whole state, so the order that SetupCanvas has just stored must be
        // given again.
        state.canvasOrderInLayer = orderInLayer;
        page->Setup(state);
        // Set before the page opens, so that no decision can come without its receiver.
        page->DecideEvent = decided;
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::Adjunct::BackAndHeaderTitle,
                          WindowPageManager::ParentType::TopPopup);
        }
      },
      CanvasCoverManager::Type::None, true, true, true);
}

void StandPage::OnCloned(const engine::CloneMap& map) {
  StandBase::OnCloned(map);
  m_dialog = map(m_dialog);
  m_paramView = map(m_paramView);
  m_unitStandingPicture = map(m_unitStandingPicture);
}

std::vector<cIconKeysDataPtr> StandPage::UpdateIconData() {
  std::vector<cIconKeysDataPtr> keys;
  for (int invId : UserData::Instance()->GetAllUnitInvIds()) keys.push_back(CreateKeyData(invId));
  return keys;
}

HomeSummonIconController::AddInfo StandPage::DoSetup(cHomeStandViewStateData& data) {
  const auto& profile = UserData::Instance()->ProfileUnit();
  // Starts from the profile unit's inventory id, or 0 for none. The write goes through the
  // reference into m_stateData, where SetInitialSelectedIcon reads it.
  data.selectUnitIndex = profile != nullptr ? profile->InvId : 0;
  engine::Ref<StandPage> self(this);
  HomeSummonIconController::AddInfo info;
  info.IconData = UpdateIconData();
  // The list keeps these functions, so each checks self before it uses the page.
  info.IconSelectAction = [self](const cIconKeysDataPtr& icon) {
    if (self != nullptr) self->IconSelect(icon);
  };
  info.IconLongSelectAction = [self](const cIconKeysDataPtr& icon) {
    if (self != nullptr) self->LongTapIcon(icon);
  };
  info.PickupFunction = [self](const cIconKeysDataPtr& icon) { return self != nullptr && self->IsPickupUnit(icon); };
  info.DropoffFunction = [self](const cIconKeysDataPtr& icon) { return self != nullptr && self->IsDropUnit(icon); };
  info.DrawIconFunction = [self](engine::Ref<cIconBase> icon) {
    if (self != nullptr) self->IconDraw(std::move(icon));
  };
  info.RemoveFlag = false;
  return info;
}

// The base fills the list first, because the initial selection is looked up among its icons.
void StandPage::OnPageEnable() {
  StandBase::OnPageEnable();
  SetInitialSelectedIcon();
}

// Tries the stored index, then the profile unit, then the first icon. With icons 5 and 8, a stored
// 7 and a profile unit 8, it picks 8; without a profile unit it picks 5. An empty list clears the
// selection. As a tap updates the stored index, a later enable comes back to the unit last tapped.
void StandPage::SetInitialSelectedIcon() {
  if (m_scrollView == nullptr) {
    SelectIcon(nullptr);
    return;
  }
  const auto icons = m_scrollView->GetSelectableIcons<cIconKeysDataUnit>();
  const auto& profile = UserData::Instance()->ProfileUnit();
  auto withInvId = [&](int invId) -> std::shared_ptr<cIconKeysDataUnit> {
    for (const auto& icon : icons)
      if (icon->Id == invId) return icon;
    return nullptr;
  };
  std::shared_ptr<cIconKeysDataUnit> chosen = withInvId(m_stateData.selectUnitIndex);
  if (chosen == nullptr && profile != nullptr) chosen = withInvId(profile->InvId);
  if (chosen == nullptr && !icons.empty()) chosen = icons.front();
  SelectIcon(chosen);
}

// Looks the stored id up among the selectable icons, so the result is null when nothing is
// selected or the list does not offer that unit.
std::shared_ptr<cIconKeysDataUnit> StandPage::SelectedIcon() const {
  if (m_scrollView == nullptr) return nullptr;
  for (const auto& icon : m_scrollView->GetSelectableIcons<cIconKeysDataUnit>())
    if (icon->Id == m_stateData.selectUnitIndex) return icon;
  return nullptr;
}

// Changes the selection in all places at once; null sets the index to 0 and hides the dialog.
// Index and panel come before the scroll view check, so they stay right even without a list.
void StandPage::SelectIcon(const std::shared_ptr<cIconKeysDataUnit>& iconData) {
  m_stateData.selectUnitIndex = iconData != nullptr ? iconData->Id : 0;
  SetParamData(iconData != nullptr ? iconData->UnitData : nullptr);
  if (m_scrollView == nullptr) return;
  m_scrollView->SelectIcon(iconData);
  if (iconData == nullptr) return;
  if (auto cell = m_scrollView->GetIcon(iconData)) {
    if (auto view = engine::RefCast<UnitIcon>(cell->GetIcon())) view->UpdateStateText(true, 0);
  }
}

void StandPage::SetParamData(const std::shared_ptr<CharacterDataBase>& data) {
  if (data == nullptr) {
    if (m_dialog != nullptr) m_dialog->SetActive(false);
    if (m_unitStandingPicture != nullptr) m_unitStandingPicture->DestroyObject(nullptr);
    return;
  }
  if (m_dialog != nullptr) m_dialog->SetActive(true);
  if (m_unitStandingPicture != nullptr) {
    engine::Ref<StandPage> self(this);
    // The new picture is built only in the callback, after the old one has been destroyed, and the
    // object stays hidden until then so that no half-changed picture shows. The callback holds
    // data by shared pointer, which keeps the unit alive until it runs.
    m_unitStandingPicture->gameObject()->SetActive(false);
    m_unitStandingPicture->DestroyObject([self, data] {
      if (self == nullptr || self->m_unitStandingPicture == nullptr) return;
      self->CreateStandPicture(*data);
      self->m_unitStandingPicture->gameObject()->SetActive(true);
    });
  }
  // The panel takes PlayerData, so for any other kind of character the cast passes it null.
  if (m_paramView != nullptr) m_paramView->Setup(dynamic_cast<PlayerData*>(data.get()));
}

void StandPage::CreateStandPicture(const CharacterDataBase& data) {
  if (m_unitStandingPicture == nullptr) return;
  // The picture takes the page's own canvas order so that it is sorted with the page, or 0 without
  // a controller.
  const int order = m_canvasOrderController != nullptr ? m_canvasOrderController->BaseCanvasSortingOrder() : 0;
  m_unitStandingPicture->Setup(data.ResourceId(), CharacterType::DrawIllust::Normal, order);
  m_unitStandingPicture->CreateCharacter(eStandPictureAnimType::In, nullptr);
}

// The level text, new mark and lock need both a unit view and a unit key; an icon lacking either
// is still set effective.
void StandPage::IconDraw(engine::Ref<cIconBase> icon) {
  if (icon == nullptr) return;
  auto key = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon->Data());
  if (auto view = engine::RefCast<UnitIcon>(icon->GetIcon()); view != nullptr && key != nullptr) {
    const auto& user = UserData::Instance();
    view->UpdateStateText(true, 0);
    view->DrawNewObject(key->IsNewface(*user));
    view->DrawLockObject(user->IsLocked(key->Id));
  }
  icon->SetEffectiveness(true);
}

// The first tap on a unit selects it, a tap on the selected one decides. With 12 selected, tapping
// 15 selects 15, and tapping 15 again stores it.
void StandPage::IconSelect(const cIconKeysDataPtr& iconData) {
  auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(iconData);
  if (unit == nullptr) return;
  if (unit->HaveSeenFace(*UserData::Instance()) && m_scrollView != nullptr) m_scrollView->UpdateDrawIcon();
  if (unit->Id == m_stateData.selectUnitIndex) {
    ActionDecide();
    return;
  }
  SelectIcon(unit);
}

// Without a selected unit, or when it already is the profile unit, there is nothing to store: the
// page closes with no request and no DecideEvent.
void StandPage::ActionDecide() {
  const auto& user = UserData::Instance();
  const auto& profile = user->ProfileUnit();
  const auto selected = user->GetPossUnitFromInvId(m_stateData.selectUnitIndex);
  if (selected == nullptr || (profile != nullptr && profile->InvId == selected->InvId)) {
    Close();
    return;
  }
  auto server = ServerAccessManager::Instance();
  // Checked before the preference is touched, so a missing server leaves it unchanged and the page
  // open.
  if (server == nullptr) {
    engine::Debug::LogError("stand unit: no server access to store the favourite through");
    return;
  }
  // Put back when the server refuses, so the mirror keeps what the server holds.
  const bool hadValue = user->HomePrefs.GetTable().contains(FavoriteUnitCardKey);
  const engine::json::OrderedJson previous =
      hadValue ? user->HomePrefs.GetTable()[FavoriteUnitCardKey] : engine::json::OrderedJson();
  // The preference holds the character id, though the page selects by inventory id.
  user->HomePrefs.Update(FavoriteUnitCardKey, selected->CharaId);
  engine::Ref<StandPage> self(this);
  server->UpdatePrefs(
      user->HomePrefs,
      [self](std::shared_ptr<ServerData::ResponseDataBase>) {
        const auto& account = UserData::Instance();
        account->HomePrefs.Commit();
        account->UpdateProfileUnit();
        const auto& stands = account->ProfileUnit();
        if (self != nullptr && self->DecideEvent) self->DecideEvent(stands != nullptr ? stands->InvId : 0);
        TrackingService::SendProfileChangeEvent();
        if (self != nullptr) self->Close();
      },
      [hadValue, previous](std::exception_ptr) {
        auto& prefs = UserData::Instance()->HomePrefs;
        // A document without the key read as 0, no favourite; 0 keeps that meaning.
        prefs.Update(FavoriteUnitCardKey, hadValue ? previous : engine::json::OrderedJson(0));
      },
      false, true);
}

void StandPage::OnDetailButton() {
  auto icon = SelectedIcon();
  if (icon == nullptr) return;
  StandDetail::Open(icon->Id, ShiftFunction(), nullptr, false, false, false, false, StandDetail::DetailPattern::Normal);
}

// Links the names in the screen templates to the page's fields and button handlers. A field
// missing from this list cannot be filled by a template.
void RegisterHomeStandTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  using T = HomeStandUnitViewPageIndividual;
  engine::ComponentRegistry::Register<T>(
      "HomeStandUnitViewPageIndividual",
      {Member<T>("scrollView", &T::m_scrollView), Member<T>("canvasOrderController", &T::m_canvasOrderController),
       Member<T>("dialog", &T::m_dialog), Member<T>("paramView", &T::m_paramView),
       Member<T>("unitStandingPicture", &T::m_unitStandingPicture)});
  Allow<T>("Unit.HomeStand.OnDecideButton", [](T& c) { c.OnDecideButton(); });
  Allow<T>("Unit.HomeStand.OnDetailButton", [](T& c) { c.OnDetailButton(); });
}
