/*
 * Lets the player fill a whole deck from one list. Taps switch units in and out of the working
 * deck given by Stock(), while m_deckData tells which kind of deck is edited and its number. After
 * a change, SetDialogData refreshes the count and the picture, and the icons are redrawn. Nothing
 * leaves the working deck before OnDecideButton, which cleans it and then sends it or copies its
 * slots to the run deck.
 */
#include "deck/organise/cDeckViewPageMulti.h"

#include <algorithm>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/units/CharacterDataBase.h"
#include "account/units/decks/TemporaryDeckData.h"
#include "deck/organise/cDeckStateUtl.h"
#include "engine/text/Format.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/sort/cSortTypeExpand.h"
#include "ui/filters/SearchContext.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/views/UnitIcon.h"
#include "ui/widgets/standing/StandingPicture.h"

namespace {

const cIconKeysDataUnit* AsUnit(const cIconKeysDataPtr& icon) { return dynamic_cast<const cIconKeysDataUnit*>(icon.get()); }

bool InList(const std::optional<std::vector<int>>& ids, int id) {
  return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

}  // namespace

HomeSummonIconController::AddInfo cDeckViewPageMulti::DoSetup(cDeckViewStateData& data) {
  // Must be set here, because CreateSearchContext reads it right after DoSetup returns.
  m_deckData = data.editDeckData != nullptr ? data.editDeckData : cDeckStateUtl::SelectedDeck();
  // The screen hands a working copy; a page opened without one edits its own.
  if (data.formationDeckStock == nullptr) data.formationDeckStock = std::make_shared<TemporaryDeckData>(*m_deckData);
  engine::Ref<cDeckViewPageMulti> self(this);
  HomeSummonIconController::AddInfo info;
  info.IconData = UpdateIconData();
  BindIconActions(info, this);
  AddStartOpenFunction([self] {
    if (self != nullptr) self->SetDialogData();
  });
  return info;
}

std::vector<cIconKeysDataPtr> cDeckViewPageMulti::UpdateIconData() { return OwnedUnitIcons(Stock().get()); }

std::shared_ptr<ISearchContext> cDeckViewPageMulti::CreateSearchContext() {
  if (m_deckData->IsMainGameFormation()) return Filter::SearchContextFactory::CreateDeckUnitSearchContext();
  return Filter::SearchContextFactory::CreateNotMainGameDeckUnitSearchContext();
}

void cDeckViewPageMulti::OnPageEnable() {
  cDeckViewPageBase::OnPageEnable();
  SetDialogData();
}

// Units already in the working deck lead the list.
bool cDeckViewPageMulti::IsPickupUnit(const cIconKeysDataPtr& icon) const {
  const auto* unit = AsUnit(icon);
  return unit != nullptr && unit->Id >= 0 && Stock()->Contains(unit->Id);
}

// Unlike on the single-slot page, being in the deck is no ground for refusal, since a tap on such
// a unit takes it out again.
bool cDeckViewPageMulti::IsDropUnit(const cIconKeysDataPtr& icon) const {
  const auto* unit = AsUnit(icon);
  if (unit == nullptr) return false;
  const auto& friends = UserData::Instance()->FriendState;
  // The rental is compared by character, so every owned copy of it is refused. A missing deck is
  // treated like a main game deck.
  if (friends.SelectedRentalUnit != nullptr && (m_deckData == nullptr || m_deckData->IsMainGameFormation()) &&
      unit->GetUnitId() == friends.SelectedRentalUnit->CharaId) {
    return true;
  }
  return InList(m_stateData->alreadySortieUnitInvIds, unit->Id);
}

bool cDeckViewPageMulti::IsEffective(const cIconKeysDataPtr& icon) const {
  const auto* unit = AsUnit(icon);
  if (unit == nullptr) return false;
  // In a full deck just its own units stay usable, so that they can be taken out. With three slots
  // holding 4, 9 and 12, those three stay bright and 15 is dimmed. The refusal test is skipped in
  // this case.
  if (Stock()->IsMaxFormation()) return Stock()->Contains(unit->Id);
  return !IsDropUnit(icon);
}

void cDeckViewPageMulti::IconDraw(engine::Ref<cIconBase> icon) {
  if (icon == nullptr) return;
  const auto* unit = AsUnit(icon->Data());
  auto view = UnitIconOf(icon);
  if (unit == nullptr || view == nullptr) return;
  const auto& user = *UserData::Instance();
  // Drawn from the working deck, so the mark follows each tap before anything is sent.
  view->ShowCheckMark(Stock()->Contains(unit->Id));
  if (InList(m_stateData->alreadySortieUnitInvIds, unit->Id)) {
    view->UpdateIconText(true, eRightTopText::AlreadySortie);
  } else if (m_deckData->IsMainGameFormation()) {
    // The check mark takes the formation label's place.
    view->UpdateStateText(false, m_deckData->DeckNum());
  }
  view->DrawNewObject(unit->IsNewface(user));
  view->DrawLockObject(user.IsLocked(unit->Id));
  view->ShowFooterStatus(cSortTypeExpand::GetIconInfo(MainSortType()));
  icon->SetEffectiveness(IsEffective(icon->Data()));
}

void cDeckViewPageMulti::IconSelect(const cIconKeysDataPtr& icon) {
  const auto* unit = AsUnit(icon);
  if (unit == nullptr || m_isBusy) return;
  // A full copy takes no more units; a dimmed unit is never added.
  if (!IsEffective(icon)) return;
  // Read before the switch, because the dimming of the other units changes when the deck becomes
  // full or stops being full. With three slots, going from two units to three dims the rest, and
  // going back to two brightens them.
  const bool wasFull = Stock()->IsMaxFormation();
  // A false result means the unit found no place, and the toast says so; the refresh below runs
  // all the same.
  if (!Stock()->SwitchSlot(unit->Id)) {
    cToastTypeExpand::MakeToast(eToastType::Center, cMessageExpand::GetMessage(eMessage::MAXIMUM_FORMATION).message());
  }
  SetDialogData();
  if (m_scrollView != nullptr) m_scrollView->UpdateDrawIcon();
  if (wasFull != Stock()->IsMaxFormation()) UpdateMaxCountUpdate();
}

void cDeckViewPageMulti::LongTapIcon(const cIconKeysDataPtr& icon) { ShowUnitDetail(icon, Stock()); }

void cDeckViewPageMulti::SetDialogData() {
  const DeckData& stock = *Stock();
  int filled = 0;
  int last = 0;
  for (int id : stock.GetSlots()) {
    if (id == 0) continue;
    ++filled;
    // Ends as the unit in the last filled slot, which need not be the one tapped last. Slots 4, 0,
    // 9, 0 give filled = 2 and last = 9, and the text is formatted from 2 and 4.
    last = id;
  }
  m_countText = engine::text::Format(CountFormat, filled, stock.SlotCount());
  if (m_selectNum != nullptr) m_selectNum->SetText(m_countText);
  std::shared_ptr<CharacterDataBase> unit;
  if (filled == 0) {
    if (m_scrollView != nullptr) {
      // An empty deck shows the list's first unit as a picture without adding it. If the list is
      // empty too, unit stays null and the picture is removed.
      if (auto first = m_scrollView->GetFirstSelectableIcon<cIconKeysDataUnit>()) unit = first->UnitData;
    }
  } else {
    unit = GameDataBuilders::CreatePossUnitFromInvId(last, Stock().get());
  }
  SetParamData(unit);
}

// Redoes the dimming and leaves labels, marks and footer as they are.
void cDeckViewPageMulti::UpdateMaxCountUpdate() {
  if (m_scrollView == nullptr) return;
  m_scrollView->UpdateIcon([this](engine::Ref<cIconBase> icon) {
    if (icon != nullptr) icon->SetEffectiveness(IsEffective(icon->Data()));
  });
}

// Only the picture changes on this page.
void cDeckViewPageMulti::SetParamData(std::shared_ptr<CharacterDataBase> data) { ReplaceStandPicture(data); }

void cDeckViewPageMulti::OnRemoveAllButton() {
  if (m_isBusy) return;
  // Clears the working deck; the stored deck keeps its units until the player decides.
  Stock()->ClearSlots();
  SetDialogData();
  if (m_scrollView != nullptr) m_scrollView->UpdateDrawIcon();
  // The deck may have been full, in which case the units outside it were dimmed and have to become
  // selectable again.
  UpdateMaxCountUpdate();
}

void cDeckViewPageMulti::OnDecideButton() {
  if (m_isBusy) return;
  // Cleans the working deck in place. No slot is switched here, so deciding again after a refused
  // update does not undo a choice.
  cDeckStateUtl::SanitizeInto(*Stock(), *m_stateData);
  if (Stock()->IsMainGameFormation()) {
    // Sends a separate copy, which the mirror takes over on success, so later changes to the
    // working deck do not reach the deck being sent.
    SendAndClose(std::make_shared<DeckData>(*Stock()));
    return;
  }
  // Until this point the run deck still has its old slots, so leaving the page without deciding
  // changes nothing in it.
  if (m_stateData->editDeckData != nullptr) m_stateData->editDeckData->CopySlotsFrom(*Stock());
  ClosePage();
}
