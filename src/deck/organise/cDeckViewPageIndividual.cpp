/*
 * Runs the choice of one unit for one deck slot. DoSetup copies the deck and lists the owned
 * units; a tap then goes through IconSelect to SelectIcon, which writes the choice to
 * selectUnitIndex and remembers the icon. A second tap on that icon, the decide button or a
 * repeated remove reaches ActionOrganize, which applies the choice to another copy and either
 * sends it or writes it to the run deck. IsDropUnit decides which units are refused, and tapping,
 * sorting and dimming all ask it.
 */
#include "deck/organise/cDeckViewPageIndividual.h"

#include <algorithm>

#include "account/battle/GameDataBuilders.h"
#include "account/mirror/UserData.h"
#include "deck/organise/HomeDeckViewController.h"
#include "deck/organise/cDeckStateUtl.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/sort/cSortTypeExpand.h"
#include "ui/filters/SearchContext.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/views/UnitIcon.h"
#include "ui/widgets/standing/StandingPicture.h"

namespace {

const cIconKeysDataUnit* AsUnit(const cIconKeysDataPtr& icon) { return dynamic_cast<const cIconKeysDataUnit*>(icon.get()); }

// A list that was not set contains nothing.
bool InList(const std::optional<std::vector<int>>& ids, int id) {
  return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

}  // namespace

// Reads m_deckData, which ActionOrganize copies before editing, so a pending or refused update
// does not change the answer.
int cDeckViewPageIndividual::SlotUnit() const { return m_deckData->GetSlot(m_stateData->selectSlotIndex); }

HomeSummonIconController::AddInfo cDeckViewPageIndividual::DoSetup(cDeckViewStateData& data) {
  const std::shared_ptr<DeckData> source = data.editDeckData != nullptr ? data.editDeckData : cDeckStateUtl::SelectedDeck();
  m_deckData = std::make_shared<TemporaryDeckData>(*source);
  m_CanvasOrderInLayer = data.canvasOrderInLayer;
  // Starts from the slot's present unit, which makes that unit the first selection and decides the
  // remove flag below.
  data.selectUnitIndex = SlotUnit();
  engine::Ref<cDeckViewPageIndividual> self(this);
  HomeSummonIconController::AddInfo info;
  // The remove icon is offered when the slot holds a unit the player owns; an empty slot, with 0,
  // gets none.
  info.RemoveFlag = data.selectUnitIndex > 0 && UserData::Instance()->GetPossUnitFromInvId(data.selectUnitIndex) != nullptr;
  info.IconData = UpdateIconData();
  BindIconActions(info, this);
  if (IsTutorialRunning()) {
    AddFinishOpenFunction([self] {
      if (self != nullptr) self->TutorialStepAction();
    });
  }
  return info;
}

std::vector<cIconKeysDataPtr> cDeckViewPageIndividual::UpdateIconData() { return OwnedUnitIcons(m_deckData.get()); }

std::shared_ptr<ISearchContext> cDeckViewPageIndividual::CreateSearchContext() {
  if (m_deckData->IsMainGameFormation()) return Filter::SearchContextFactory::CreateDeckUnitSearchContext();
  return Filter::SearchContextFactory::CreateNotMainGameDeckUnitSearchContext();
}

void cDeckViewPageIndividual::OnPageEnable() {
  // The base call fills the list first, because the initial selection searches the list's icons. A
  // later enable finds the last choice again through selectUnitIndex.
  cDeckViewPageBase::OnPageEnable();
  SetInitialSelectedIcon();
}

void cDeckViewPageIndividual::SetInitialSelectedIcon() {
  if (m_scrollView == nullptr) return;
  const auto icons = m_scrollView->GetSelectableIcons<cIconKeysDataUnit>();
  std::shared_ptr<cIconKeysDataUnit> chosen;
  for (const auto& icon : icons) {
    if (icon->Id == m_stateData->selectUnitIndex) {
      chosen = icon;
      break;
    }
  }
  const auto& tutorial = TutorialManager::Instance();
  // The running test comes first and guarantees that the instance exists.
  const bool deckStep = IsTutorialRunning() && tutorial->CurrentTutorialStep() == eTutorialStep::Trans_Deck;
  // When the state's unit is not in the list, the first unit outside the deck is proposed. With 5
  // and 8 in the deck and a list of 8, 5, 11, that is 11. In the Trans_Deck step nothing is
  // proposed, so the player has to tap the unit.
  if (chosen == nullptr && !deckStep) {
    for (const auto& icon : icons) {
      if (!m_deckData->Contains(icon->Id)) {
        chosen = icon;
        break;
      }
    }
  }
  SelectIcon(chosen);
}

// A null icon is allowed: it sets selectUnitIndex to 0 and empties the panel. Any selection made
// here also withdraws a pending remove.
void cDeckViewPageIndividual::SelectIcon(const std::shared_ptr<cIconKeysDataUnit>& icon) {
  m_isSelectRemove = false;
  m_stateData->selectUnitIndex = icon != nullptr ? icon->Id : 0;
  SetParamData(icon != nullptr ? icon->UnitData : nullptr);
  SelectInList(icon);
  if (icon != nullptr && m_deckData->IsMainGameFormation() && m_scrollView != nullptr) {
    if (auto view = UnitIconOf(m_scrollView->GetIcon(icon))) view->UpdateStateText(true, m_deckData->DeckNum());
  }
}

void cDeckViewPageIndividual::IconSelect(const cIconKeysDataPtr& icon) {
  const auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon);
  if (unit == nullptr) return;
  // A dimmed unit cannot be chosen, whatever the view let through.
  if (IsDropUnit(icon, false)) return;
  auto& user = *UserData::Instance();
  // Runs after the dimming test, so a refused unit keeps its new mark. The list is redrawn to take
  // the mark off.
  if (unit->IsNewface(user)) {
    unit->HaveSeenFace(user);
    if (m_scrollView != nullptr) m_scrollView->UpdateDrawIcon();
  }
  m_isSelectRemove = false;
  // The same icon tapped again confirms. The remove mark was dropped just above, so this
  // confirmation places the unit instead of emptying the slot.
  if (m_selectedIcon != nullptr && m_selectedIcon->Equals(icon.get())) {
    ActionOrganize();
    return;
  }
  SetButtonInteractable(m_detailButton, true);
  SelectIcon(unit);
  if (IsTutorialRunning()) TutorialStepAction();
}

bool cDeckViewPageIndividual::IsPickupUnit(const cIconKeysDataPtr& icon) const {
  const auto* unit = AsUnit(icon);
  return unit != nullptr && unit->Id >= 0 && unit->Id == SlotUnit();
}

// Tells whether a unit is refused for this slot. considerSortType is true for the list's ordering,
// which gives way to a deck-state sort, and false for tapping and dimming, which must refuse the
// unit under any sort.
bool cDeckViewPageIndividual::IsDropUnit(const cIconKeysDataPtr& icon, bool considerSortType) const {
  const auto* unit = AsUnit(icon);
  if (unit == nullptr) return false;
  // The list sorts by deck state itself.
  if (considerSortType && IsDeckStateSortEnabled()) return false;
  if (unit->Id < 0) return false;
  // If the slot holds 7 and another slot holds 9, then 9 is refused here and 7 goes on to the
  // tests below.
  if (unit->Id != SlotUnit() && m_deckData->Contains(unit->Id)) return true;
  if (InList(m_stateData->alreadySortieUnitInvIds, unit->Id)) return true;
  const auto& friends = UserData::Instance()->FriendState;
  if (friends.SelectedRentalUnit != nullptr && m_deckData->IsMainGameFormation()) {
    // Compared by character rather than by owned copy, so every copy of the rental's character is
    // refused, even the one in this slot.
    return unit->GetUnitId() == friends.SelectedRentalUnit->CharaId;
  }
  return false;
}

void cDeckViewPageIndividual::IconDraw(engine::Ref<cIconBase> icon) {
  if (icon == nullptr) return;
  const auto* unit = AsUnit(icon->Data());
  auto view = UnitIconOf(icon);
  if (unit == nullptr || view == nullptr) return;
  const auto& user = *UserData::Instance();
  // The sortie label takes precedence over the deck labels, as an icon gets one of the three.
  if (InList(m_stateData->alreadySortieUnitInvIds, unit->Id)) {
    view->UpdateIconText(true, eRightTopText::AlreadySortie);
  } else if (m_deckData->IsMainGameFormation()) {
    view->UpdateStateText(true, m_deckData->DeckNum());
  } else {
    view->UpdateIconText(m_deckData->Contains(unit->Id), eRightTopText::Formation);
  }
  view->DrawNewObject(unit->IsNewface(user));
  view->DrawLockObject(user.IsLocked(unit->Id));
  view->ShowFooterStatus(cSortTypeExpand::GetIconInfo(MainSortType()));
  icon->SetEffectiveness(!IsDropUnit(icon->Data(), false));
}

void cDeckViewPageIndividual::LongTapIcon(const cIconKeysDataPtr& icon) {
  if (IsTutorialRunning()) return;
  ShowUnitDetail(icon, m_deckData);
}

void cDeckViewPageIndividual::UnitRemoveAction() {
  if (m_isSelectRemove) {
    ActionOrganize();
    return;
  }
  // Emptying works by putting the slot's own unit in again. If slot 2 holds 7, the index becomes
  // 7, and the confirming call runs SetSlot(2, 7), which clears the slot.
  m_stateData->selectUnitIndex = SlotUnit();
  SetParamData(nullptr);
  SetButtonInteractable(m_detailButton, false);
  // Forgotten so that the next tap on a unit chooses it, even if it was the chosen one before.
  m_selectedIcon = nullptr;
  if (m_scrollView != nullptr) m_scrollView->SelectRemoveIcon();
  m_isSelectRemove = true;
}

void cDeckViewPageIndividual::ActionOrganize() {
  if (m_isBusy) return;
  // The slot change goes on a copy of the working copy: a confirmation repeated after a refused
  // update would otherwise apply it twice (choosing a unit already in the deck empties its slot).
  auto edited = std::make_shared<TemporaryDeckData>(*m_deckData);
  // Confirming the unchanged unit skips SetSlot, since setting 7 where 7 already stands would
  // empty the slot. A remove has equal values too and therefore needs its own flag.
  if (m_isSelectRemove || m_stateData->selectUnitIndex != SlotUnit()) {
    edited->SetSlot(m_stateData->selectSlotIndex, m_stateData->selectUnitIndex);
  }
  // Done before sending, so that the server, and later the mirror, get the cleaned deck.
  cDeckStateUtl::SanitizeInto(*edited, *m_stateData);
  if (edited->IsMainGameFormation()) {
    SendAndClose(edited);
    return;
  }
  // A deck outside the main game is not sent; its slots go straight into the run deck the page was
  // opened for.
  if (m_stateData->editDeckData != nullptr) m_stateData->editDeckData->CopySlotsFrom(*edited);
  ClosePage();
}

void cDeckViewPageIndividual::OnDetailButton() {
  if (m_unitStandingPicture != nullptr) m_unitStandingPicture->DestroyObject();
  if (m_stateData->selectUnitIndex <= 0) return;
  OpenDetail(HomeDeckViewController::UnitDetailPath, m_stateData->selectUnitIndex, nullptr);
}

// Points the player at the next tap: first at the target unit's icon, then, once that is chosen,
// at the decide button. It runs after opening and after each tap that chooses, so choosing another
// unit leads back to the target.
void cDeckViewPageIndividual::TutorialStepAction() {
  const auto& tutorial = TutorialManager::Instance();
  if (!IsTutorialRunning() || tutorial->CurrentTutorialStep() != eTutorialStep::Trans_Deck || m_scrollView == nullptr)
    return;
  const int card = tutorial->TUTORIAL_DECK_TARGET_UNIT_ID();
  for (const auto& icon : m_scrollView->GetSelectableIcons<cIconKeysDataUnit>()) {
    // Matches by unit id, not by owned copy; the first match is used and the loop ends there.
    if (icon->GetUnitId() != card) continue;
    if (m_selectedIcon != nullptr && m_selectedIcon->Equals(icon.get())) {
      tutorial->SetupTutorial(m_decisionButton, eMessage::TUTORIAL_DECK_ENTER);
    } else if (auto cell = m_scrollView->GetIcon(icon)) {
      tutorial->SetupTutorial(cell->gameObject()->GetComponent<engine::Button>(), eMessage::TUTORIAL_DECK_CHARACTER);
    }
    return;
  }
}
