/*
 * Builds the list of support units the player owns, tracks which one is picked and writes the pick
 * into a deck. DoSetup runs first: it fixes the deck and the starting pick that the icon callbacks
 * and OnPageEnable rely on. Taps change m_bomInvId and m_isSelectRemove, and ActionOrganize reads
 * both to decide what goes into the deck. The picked number may differ from the deck's stored one
 * until then, so drawing and pickup compare with the deck, while highlighting follows the pick.
 */
#include "deck/organise/cDeckViewPageSelectBom.h"

#include "account/battle/GameDataBuilders.h"
#include "account/battle/TokenData.h"
#include "account/mirror/UserData.h"
#include "account/units/CharacterDataBase.h"
#include "deck/organise/HomeDeckViewController.h"
#include "deck/organise/cDeckStateUtl.h"
#include "masterdata/sort/cSortTypeExpand.h"
#include "ui/filters/SearchContext.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/views/UnitIcon.h"

namespace {

const cIconKeysDataUnit* AsUnit(const cIconKeysDataPtr& icon) { return dynamic_cast<const cIconKeysDataUnit*>(icon.get()); }

}  // namespace

std::shared_ptr<DeckData> cDeckViewPageSelectBom::Deck() const {
  return m_stateData->editDeckData != nullptr ? m_stateData->editDeckData : cDeckStateUtl::SelectedDeck();
}

HomeSummonIconController::AddInfo cDeckViewPageSelectBom::DoSetup(cDeckViewStateData& data) {
  m_deckData = data.editDeckData != nullptr ? data.editDeckData : cDeckStateUtl::SelectedDeck();
  // Starting from the deck's own number lets SetInitialSelectedIcon highlight the current support
  // unit when the page opens.
  m_bomInvId = m_deckData->GetBom();
  m_CanvasOrderInLayer = data.canvasOrderInLayer;
  HomeSummonIconController::AddInfo info;
  // Removal is offered only when the deck's number resolves to a support unit the player still
  // has.
  info.RemoveFlag = UserData::Instance()->GetPossBomFromInvId(m_deckData->GetBom()) != nullptr;
  info.IconData = UpdateIconData();
  BindIconActions(info, this);
  return info;
}

// Records that are null or yield no data are skipped, so an icon from here has unit data. Its Id
// is the InvId, the same number that GetBom and SetBom use.
std::vector<cIconKeysDataPtr> cDeckViewPageSelectBom::UpdateIconData() {
  std::vector<cIconKeysDataPtr> icons;
  for (const auto& bom : UserData::Instance()->GetAllPossBomData()) {
    if (bom == nullptr) continue;
    auto data = GameDataBuilders::CreatePossBomFromInvId(bom->InvId);
    if (data == nullptr) continue;
    icons.push_back(std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, std::move(data), bom->InvId));
  }
  return icons;
}

std::shared_ptr<ISearchContext> cDeckViewPageSelectBom::CreateSearchContext() {
  return Filter::SearchContextFactory::CreateDeckBomSearchContext();
}

void cDeckViewPageSelectBom::OnPageEnable() {
  cDeckViewPageBase::OnPageEnable();
  m_isSelectRemove = false;
  SetInitialSelectedIcon();
}

// Looks for the icon of the current pick and falls back to the first one. With icons 7, 9 and 12,
// a pick of 9 selects 9, while a pick of 0 matches none and selects 7. An empty list leaves the
// pick untouched.
void cDeckViewPageSelectBom::SetInitialSelectedIcon() {
  if (m_scrollView == nullptr) return;
  const auto icons = m_scrollView->GetSelectableIcons<cIconKeysDataUnit>();
  if (icons.empty()) return;
  for (const auto& icon : icons) {
    if (icon->Id == m_bomInvId) {
      SelectIcon(icon);
      return;
    }
  }
  SelectIcon(icons.front());
}

void cDeckViewPageSelectBom::SelectIcon(const std::shared_ptr<cIconKeysDataUnit>& icon) {
  m_bomInvId = icon != nullptr ? icon->Id : 0;
  SetParamData(icon != nullptr ? icon->UnitData : nullptr);
  SelectInList(icon);
  if (icon != nullptr && m_scrollView != nullptr) {
    if (auto view = UnitIconOf(m_scrollView->GetIcon(icon))) view->UpdateStateText(true, *m_deckData);
  }
}

void cDeckViewPageSelectBom::IconSelect(const cIconKeysDataPtr& icon) {
  const auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon);
  if (unit == nullptr) return;
  // A second tap on the selected icon counts as the decide button.
  if (m_selectedIcon != nullptr && m_selectedIcon->Equals(icon.get())) {
    ActionOrganize();
    return;
  }
  SetButtonInteractable(m_detailButton, true);
  SelectIcon(unit);
  // A tap on a unit cancels a pending removal; with the flag still set, ActionOrganize would write
  // 0 instead of this unit.
  m_isSelectRemove = false;
}

bool cDeckViewPageSelectBom::IsPickupUnit(const cIconKeysDataPtr& icon) const {
  const auto* unit = AsUnit(icon);
  // Compared with the deck's stored number, not the pick, so tapping other icons does not change
  // which one counts as picked up.
  return unit != nullptr && unit->Id >= 0 && unit->Id == m_deckData->GetBom();
}

void cDeckViewPageSelectBom::IconDraw(engine::Ref<cIconBase> icon) {
  if (icon == nullptr) return;
  const auto* unit = AsUnit(icon->Data());
  auto view = UnitIconOf(icon);
  if (unit == nullptr || view == nullptr) return;
  view->UpdateIconText(unit->Id == m_deckData->GetBom(), eRightTopText::Formation);
  view->ShowFooterStatus(cSortTypeExpand::GetIconInfo(MainSortType()));
}

void cDeckViewPageSelectBom::LongTapIcon(const cIconKeysDataPtr& icon) {
  if (const auto* unit = AsUnit(icon)) OpenBomDetail(unit->Id);
}

// Works in two presses: the first marks the removal and empties the display, the second carries it
// out through ActionOrganize.
void cDeckViewPageSelectBom::UnitRemoveAction() {
  m_bomInvId = 0;
  if (m_isSelectRemove) {
    ActionOrganize();
    return;
  }
  SetParamData(nullptr);
  m_selectedIcon = nullptr;
  if (m_scrollView != nullptr) m_scrollView->SelectRemoveIcon();
  m_isSelectRemove = true;
}

void cDeckViewPageSelectBom::ActionOrganize() {
  if (m_isBusy) return;
  const std::shared_ptr<DeckData> deck = Deck();
  const int bom = m_isSelectRemove ? 0 : m_bomInvId;
  // A deck outside the main game's formations is changed in place, so whoever shares the object
  // sees the new number at once, and nothing is sent.
  if (!deck->IsMainGameFormation()) {
    if (m_isSelectRemove || bom != deck->GetBom()) deck->SetBom(bom);
    ClosePage();
    return;
  }
  // The change goes out on a copy; the mirror's deck keeps its support unit until accepted.
  auto edited = std::make_shared<DeckData>(*deck);
  // If the deck holds 5 and the pick is 8, the copy gets 8 and the deck keeps 5. An unchanged pick
  // skips SetBom, but the copy is still passed on.
  if (m_isSelectRemove || bom != deck->GetBom()) edited->SetBom(bom);
  SendAndClose(edited);
}

void cDeckViewPageSelectBom::OpenBomDetail(int bomId) {
  if (bomId == 0) return;
  engine::Ref<cDeckViewPageSelectBom> self(this);
  // The callback can run after the page is gone or another unit is picked; both cases are checked
  // so that stale data does not replace the display.
  OpenDetail(HomeDeckViewController::BomDetailPath, bomId, [self, bomId] {
    // The support unit may have been grown meanwhile.
    if (self != nullptr && self->m_bomInvId == bomId) self->SetParamData(GameDataBuilders::CreatePossBomFromInvId(bomId));
  });
}
