/*
 * Offers units lent by other players, filtered by the levels and ids of the deck's own units, and
 * records the chosen one in the friend state. DoSetup gathers the deck's units and the present
 * choice before the list is built. A choice is always a pair of owner code and unit number, since
 * the number alone does not say whose unit it is. The m_replaceTarget pair keeps the choice found
 * at setup, while the m_selected pair follows the taps. ActionOrganize commits the latter and
 * closes the page; an empty owner code there means no rental unit.
 */
#include "deck/organise/cDeckViewPageSelectRentalUnit.h"

#include <algorithm>
#include <set>
#include <utility>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/units/CharacterDataBase.h"
#include "deck/organise/HomeDeckViewController.h"
#include "deck/organise/IDeckPickPages.h"
#include "deck/organise/cDeckStateUtl.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "home/profile/OtherPlayerUnitCheck.h"
#include "home/profile/OtherProfilePage.h"
#include "masterdata/sort/cSortTypeExpand.h"
#include "ui/filters/SearchContext.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataFriend.h"
#include "ui/icons/views/RentalIcon.h"
#include "ui/widgets/standing/StandingPicture.h"

namespace {

const cIconKeysDataFriend* AsFriend(const cIconKeysDataPtr& icon) {
  return dynamic_cast<const cIconKeysDataFriend*>(icon.get());
}

}  // namespace

HomeSummonIconController::AddInfo cDeckViewPageSelectRentalUnit::DoSetup(cDeckViewStateData& data) {
  m_deckData = cDeckStateUtl::SelectedDeck();
  const auto& friends = UserData::Instance()->FriendState;
  // Both halves are needed to name a rental unit, so the target is set only when friend and unit
  // are both present.
  if (friends.SelectedFriend != nullptr && friends.SelectedRentalUnit != nullptr) {
    m_replaceTargetFriendCode = friends.SelectedFriend->UserCode;
    m_replaceTargetUnitId = friends.SelectedRentalUnit->InvId;
  }
  m_selectedFriendCode = m_replaceTargetFriendCode;
  m_selectedUnitId = m_replaceTargetUnitId;
  // This list must be complete before UpdateIconData runs below, which takes the level and the
  // excluded ids from it.
  m_organizedUnits.clear();
  for (int invId : UserData::Instance()->GetFormationData().GetOrganizedUnitIds(m_deckData->DeckNum())) {
    // 0 marks a slot without a unit. A number for which no unit can be built is left out as well.
    if (invId == 0) continue;
    if (auto unit = GameDataBuilders::CreatePossUnitFromInvId(invId, m_deckData.get())) m_organizedUnits.push_back(unit);
  }
  m_CanvasOrderInLayer = data.canvasOrderInLayer;
  HomeSummonIconController::AddInfo info;
  info.RemoveFlag = friends.SelectedRentalUnit != nullptr;
  info.IconData = UpdateIconData();
  BindIconActions(info, this);
  info.CreateIconFunction = [](engine::Ref<SummonIcon> icon) {
    if (icon != nullptr) icon->IsOriginIcon = false;
  };
  m_emptyShown = info.IconData->empty();
  if (m_emptyText != nullptr) m_emptyText->SetActive(m_emptyShown);
  return info;
}

// The base level is the highest among the deck's units: levels 40, 62 and 55 give 62. A deck
// without units uses 1. The ids of the deck's units are passed along as exclusions.
std::vector<cIconKeysDataPtr> cDeckViewPageSelectRentalUnit::UpdateIconData() {
  auto& friends = UserData::Instance()->FriendState;
  int baseLevel = 0;
  std::vector<int> excluded;
  for (const auto& unit : m_organizedUnits) {
    baseLevel = std::max(baseLevel, unit->Level());
    excluded.push_back(unit->Id());
  }
  if (m_organizedUnits.empty()) baseLevel = 1;
  // Other players' records are checked before they are offered: unknown cards and skins are
  // left out and experience is held within what the card can reach.
  std::set<std::pair<std::string, int>> refused;
  // This pass has to come before RentalIcons, so that the icons are built after the records were
  // checked. Refusals are kept as owner and unit pairs, so refusing one player's unit 5 leaves
  // another player's unit 5 in the list.
  for (const auto& owner : friends.Friends()) {
    for (const auto& unit : owner->RentalUnits()) {
      if (unit != nullptr && !OtherPlayerUnitCheck::CheckOtherPlayerUnit(*unit))
        refused.insert({owner->UserCode, unit->InvId});
    }
  }
  std::vector<cIconKeysDataPtr> icons;
  for (auto& icon : cIconKeysDataFriend::RentalIcons(friends, excluded, baseLevel, friends.SelectedRentalUnit)) {
    // Icons without unit data are dropped here, so SelectIcon can treat missing data as no
    // selection.
    if (icon == nullptr || icon->UnitData == nullptr || refused.count({icon->FrindId, icon->Id}) != 0) continue;
    icons.push_back(std::move(icon));
  }
  return icons;
}

std::shared_ptr<ISearchContext> cDeckViewPageSelectRentalUnit::CreateSearchContext() {
  return Filter::SearchContextFactory::CreateRentalUnitSearchContext();
}

void cDeckViewPageSelectRentalUnit::OnPageEnable() {
  cDeckViewPageBase::OnPageEnable();
  SetInitialSelectedIcon();
}

// Tries the remembered owner and unit first, then the first icon whose number is not among the
// deck's slots. If neither search succeeds, null goes to SelectIcon, which clears the choice and
// disables the buttons.
void cDeckViewPageSelectRentalUnit::SetInitialSelectedIcon() {
  if (m_scrollView == nullptr) return;
  const auto icons = m_scrollView->GetSelectableIcons<cIconKeysDataFriend>();
  std::shared_ptr<cIconKeysDataFriend> chosen;
  if (!m_selectedFriendCode.empty()) {
    for (const auto& icon : icons) {
      if (icon->FrindId == m_selectedFriendCode && icon->Id == m_selectedUnitId) {
        chosen = icon;
        break;
      }
    }
  }
  if (chosen == nullptr) {
    const std::vector<int> slots = m_deckData->GetSlots();
    for (const auto& icon : icons) {
      if (std::find(slots.begin(), slots.end(), icon->Id) == slots.end()) {
        chosen = icon;
        break;
      }
    }
  }
  SelectIcon(chosen);
}

void cDeckViewPageSelectRentalUnit::SelectIcon(const std::shared_ptr<cIconKeysDataFriend>& icon) {
  m_selectedFriendCode = icon != nullptr ? icon->FrindId : std::string();
  m_selectedUnitId = icon != nullptr ? icon->Id : 0;
  // Cleared before SetParamData, which reads the flag to set the decide button; a flag left over
  // from a removal would keep the button enabled without a unit.
  m_isSelectRemove = false;
  SetParamData(icon != nullptr ? icon->UnitData : nullptr);
  SelectInList(icon);
}

// Null data means that no unit is shown: profile, detail and dialog go off. The decide button
// stays usable if a removal is pending, because that is a choice to confirm too.
void cDeckViewPageSelectRentalUnit::SetParamData(std::shared_ptr<CharacterDataBase> data) {
  SetButtonInteractable(m_friendProfileButton, data != nullptr);
  SetButtonInteractable(m_decisionButton, data != nullptr || m_isSelectRemove);
  SetButtonInteractable(m_detailButton, data != nullptr);
  if (m_dialog != nullptr) m_dialog->SetActive(data != nullptr);
  ReplaceStandPicture(data);
}

void cDeckViewPageSelectRentalUnit::CreateStandPicture(const std::shared_ptr<CharacterDataBase>& data) {
  if (m_unitStandingPicture == nullptr || data == nullptr) return;
  m_unitStandingPicture->Setup(data->ResourceId(), CharacterType::DrawIllust::Normal, StandingPictureOrder);
  m_unitStandingPicture->CreateCharacter(eStandPictureAnimType::In, nullptr);
}

void cDeckViewPageSelectRentalUnit::IconSelect(const cIconKeysDataPtr& icon) {
  const auto unit = std::dynamic_pointer_cast<cIconKeysDataFriend>(icon);
  if (unit == nullptr) return;
  // Tapping the selected icon again confirms it, as the decide button does.
  if (m_selectedIcon != nullptr && m_selectedIcon->Equals(icon.get())) {
    ActionOrganize();
    return;
  }
  m_isSelectRemove = false;
  SelectIcon(unit);
}

bool cDeckViewPageSelectRentalUnit::IsPickupUnit(const cIconKeysDataPtr& icon) const {
  const auto* unit = AsFriend(icon);
  // Matches the choice found at setup, so the picked-up icon stays the same while the player taps
  // others. The empty check covers a deck that had no rental unit.
  return unit != nullptr && !m_replaceTargetFriendCode.empty() && unit->FrindId == m_replaceTargetFriendCode &&
         unit->Id == m_replaceTargetUnitId;
}

void cDeckViewPageSelectRentalUnit::IconDraw(engine::Ref<cIconBase> icon) {
  if (icon == nullptr) return;
  const auto* unit = AsFriend(icon->Data());
  auto view = UnitIconOf(icon);
  if (unit == nullptr || view == nullptr) return;
  eUnitIconFaceType face = cSortTypeExpand::GetIconInfo(MainSortType());
  // Sorting by this count has no footer of its own here; the level is shown instead.
  if (face == eUnitIconFaceType::AwakingAbilityCount) face = eUnitIconFaceType::Level;
  view->ShowFooterStatus(face);
  icon->SetEffectiveness(true);
  auto rental = engine::RefCast<RentalIcon>(view);
  const auto owner = UserData::Instance()->FriendState.FindFriend(unit->FrindId);
  // The footer is already drawn at this point; only the owner's details are skipped when the view
  // is of another type or the owner is no longer in the friend state.
  if (rental == nullptr || owner == nullptr) return;
  // The name is escaped by the icon: it is another player's text.
  rental->SetFriendInfo(owner->Nickname, owner->Rank);
  // The first flag needs both directions of following, the second only the player's own. If the
  // player follows the owner but is not followed back, the call gets false and true.
  rental->SetFriendFollowImage(owner->IsFollwedByMe && owner->IsFollowingMe(), owner->IsFollwedByMe);
}

void cDeckViewPageSelectRentalUnit::LongTapIcon(const cIconKeysDataPtr& icon) {
  if (const auto* unit = AsFriend(icon)) OpenRentalDetail(unit->FrindId, unit->Id);
}

void cDeckViewPageSelectRentalUnit::OpenRentalDetail(const std::string& friendCode, int unitId) {
  // Another player's unit: shown from its own data, never as the player's unit of that number.
  const auto unit = UserData::Instance()->FriendState.FindRentalUnit(friendCode, unitId);
  // The owner or unit may not be found, for example when nothing is selected and the code is
  // empty; then no window opens.
  if (unit == nullptr) return;
  auto data = GameDataBuilders::CreatePlayerData(unit.get(), true);
  auto pages = ServiceLocator::Find<IDeckPickPages>();
  if (data == nullptr || pages == nullptr) return;
  pages->OpenRentalUnitDetail(std::move(data));
}

// The first press only marks the removal, the second confirms it. The owner code is emptied in
// either case, which is what makes ActionOrganize unselect the friend.
void cDeckViewPageSelectRentalUnit::UnitRemoveAction() {
  m_selectedFriendCode.clear();
  m_selectedUnitId = 0;
  if (m_isSelectRemove) {
    ActionOrganize();
    return;
  }
  m_selectedIcon = nullptr;
  if (m_scrollView != nullptr) m_scrollView->SelectRemoveIcon();
  // Set before SetParamData(nullptr), which would otherwise disable the decide button and leave
  // the removal impossible to confirm with it.
  m_isSelectRemove = true;
  SetParamData(nullptr);
}

void cDeckViewPageSelectRentalUnit::ActionOrganize() {
  auto& friends = UserData::Instance()->FriendState;
  if (m_selectedFriendCode.empty()) {
    friends.UnselectFriend();
  } else if (friends.SelectFriend(m_selectedFriendCode)) {
    // The unit is selected only after its owner was accepted. If SelectFriend fails, no unit is
    // set, but the page closes all the same.
    friends.SelectRentalUnit(m_selectedUnitId);
  }
  ClosePage();
}

void cDeckViewPageSelectRentalUnit::OnDetailButton() { OpenRentalDetail(m_selectedFriendCode, m_selectedUnitId); }

void cDeckViewPageSelectRentalUnit::OnPlayerProfile() {
  // Without a selected owner there is no profile to open.
  if (m_selectedFriendCode.empty()) return;
  OtherProfilePage::Open(m_selectedFriendCode, ProfileOrder, nullptr);
}
