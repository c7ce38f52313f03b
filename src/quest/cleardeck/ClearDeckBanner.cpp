/*
 * Fills one recycled list row with another player's deck and answers its taps. Setup binds the
 * node, resets the slots, sets the texts and marks and builds the unit icon list; OnIconLoaded
 * later puts those icons into the slots, so it needs Setup to have run for the same node. Taps on
 * icons, on follow and on deck copy all read the bound node again and do nothing when it has no
 * info. Requests and popups go through virtual methods and answer by callbacks, which check that
 * the row is still there before touching it.
 */
#include "quest/cleardeck/ClearDeckBanner.h"

#include <algorithm>

#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "battle/scene/battlelog/BattleLogCache.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Markup.h"
#include "feeds/banners/RowUnitDetail.h"
#include "masterdata/messages/cMessageExpand.h"
#include "quest/cleardeck/ClearDeckInfo.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// Any mark may be missing from a row's layout, so a null object is skipped.
void SetShown(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o != nullptr) o->SetActive(on);
}

std::string Text(eMessage key) { return cMessageExpand::GetMessage(key).message(); }

}  // namespace

ClearDeckBanner::ClearDeckBanner() {
  m_iconSelectAction = [this](const std::shared_ptr<cIconKeysData>& icon) { ChangeStatusState(icon); };
}

// The copy takes over the object references and the status view settings only. The node, the icon
// list, the copy action and the running-follow flag start empty, so a new row shows nothing of its
// source until its own Setup.
ClearDeckBanner::ClearDeckBanner(const ClearDeckBanner& other)
    : engine::Cloneable<ClearDeckBanner, ScrollContentBase<ClearDeckBannerNode>>(other),
      unitSlots(other.unitSlots),
      bomSlot(other.bomSlot),
      rentalSlot(other.rentalSlot),
      m_userName(other.m_userName),
      m_followButton(other.m_followButton),
      m_alreadyFollowButton(other.m_alreadyFollowButton),
      m_enableBattlelogShare(other.m_enableBattlelogShare),
      m_disableBattlelogShare(other.m_disableBattlelogShare),
      m_statusViewHeaderCustomId(other.m_statusViewHeaderCustomId),
      m_statusViewHelpId(other.m_statusViewHelpId),
      m_statusBgImage(other.m_statusBgImage) {
  // A copy's taps reach the copy.
  m_iconSelectAction = [this](const std::shared_ptr<cIconKeysData>& icon) { ChangeStatusState(icon); };
}

// Turns references into the source row's objects into the matching ones of the copy; without it a
// copy would write into the template's slots and texts. The background sprite is a shared asset
// and not part of the row, so it is not mapped.
void ClearDeckBanner::OnCloned(const engine::CloneMap& map) {
  for (auto& slot : unitSlots) slot = map(slot);
  bomSlot = map(bomSlot);
  rentalSlot = map(rentalSlot);
  m_userName = map(m_userName);
  m_followButton = map(m_followButton);
  m_alreadyFollowButton = map(m_alreadyFollowButton);
  m_enableBattlelogShare = map(m_enableBattlelogShare);
  m_disableBattlelogShare = map(m_disableBattlelogShare);
}

// Runs each time the row is given an entry, so it must replace what the last entry left. It only
// prepares the icon data; the slots get their icons in OnIconLoaded.
void ClearDeckBanner::Setup(std::shared_ptr<ClearDeckBannerNode> node, DeckCopyAction onDeckCopyButton) {
  m_node = std::move(node);
  m_onDeckCopyButton = std::move(onDeckCopyButton);
  const std::shared_ptr<ClearDeckInfo> info = m_node != nullptr ? m_node->Info : nullptr;
  // The list is emptied and the slots are reset before the check for info, so a row without info
  // keeps no icons of its former entry.
  m_iconKeysDataUnitList.clear();
  for (auto& slot : unitSlots) {
    if (slot != nullptr) slot->SetupBeforeLoad();
  }
  if (bomSlot != nullptr) bomSlot->SetupBeforeLoad();
  if (rentalSlot != nullptr) rentalSlot->SetupBeforeLoad();
  if (info == nullptr) return;
  // Another player's name: shown escaped.
  if (m_userName != nullptr) m_userName->SetText(info->UserNameMarkup());
  ShowFollow(info->IsFollow());
  const std::string& scope = info->LogSharingScope();
  // An empty scope is never shared. "fwr" is shared whatever the follow state, and any other scope
  // only when the player follows us: "fnd" with a follower gives true, "fnd" without one gives
  // false.
  const bool shared = !scope.empty() && (scope == "fwr" || info->IsFollower());
  SetShown(m_enableBattlelogShare, shared);
  SetShown(m_disableBattlelogShare, !shared);
  const auto units = info->Units();
  // Stops at the shorter of slots and units, so units beyond the last slot get no icon. A null
  // unit adds no entry, which means the list can be shorter than the deck.
  for (std::size_t i = 0; i < unitSlots.size() && i < units.size(); ++i) {
    if (auto icon = CreateIconKeysData(units[i])) m_iconKeysDataUnitList.push_back(std::move(icon));
  }
}

// The two objects exclude each other: exactly one of the follow button and the already-following
// mark is switched on.
void ClearDeckBanner::ShowFollow(bool isFollow) {
  SetShown(m_followButton, !isFollow);
  SetShown(m_alreadyFollowButton, isFollow);
}

// Makes a new icon object at every call. The detail window tells the row's icons apart by object,
// so stepping works with those kept in m_iconKeysDataUnitList and not with a fresh one for the
// same unit.
std::shared_ptr<cIconKeysDataUnit> ClearDeckBanner::CreateIconKeysData(const std::shared_ptr<PlayerData>& unit) {
  if (unit == nullptr) return nullptr;
  return std::make_shared<cIconKeysDataUnit>(eIconType::DeckUnit, unit, unit->Id());
}

void ClearDeckBanner::OnIconLoaded() {
  for (std::size_t i = 0; i < unitSlots.size(); ++i) {
    if (unitSlots[i] == nullptr) continue;
    // A slot past the end of the list gets null and shows as empty: with three slots and one icon,
    // the last two are empty.
    unitSlots[i]->Setup(i < m_iconKeysDataUnitList.size() ? m_iconKeysDataUnitList[i] : nullptr, m_iconSelectAction,
                        m_iconSelectAction);
  }
  const std::shared_ptr<ClearDeckInfo> info = m_node != nullptr ? m_node->Info : nullptr;
  if (bomSlot != nullptr) {
    // The support and rental icons are made here and stay out of m_iconKeysDataUnitList, so they
    // neither take part in stepping through the row nor count as units for the deck copy.
    bomSlot->Setup(info != nullptr ? CreateIconKeysData(info->Bom()) : nullptr, m_iconSelectAction, m_iconSelectAction);
  }
  if (rentalSlot != nullptr) {
    rentalSlot->Setup(info != nullptr ? CreateIconKeysData(info->RentalUnit()) : nullptr, m_iconSelectAction,
                      m_iconSelectAction);
  }
}

void ClearDeckBanner::ChangeStatusState(const std::shared_ptr<cIconKeysData>& icon) {
  const auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon);
  // Icons of another kind, and null, fail the cast and are ignored.
  if (unit == nullptr) return;
  OpenOtherUnitDetail(unit, unit->IsBomUnitIcon());
}

void ClearDeckBanner::OpenOtherUnitDetail(const std::shared_ptr<cIconKeysDataUnit>& icon, bool isBom) {
  RowUnitDetail how;
  how.headerCustomId = m_statusViewHeaderCustomId;
  how.helpId = m_statusViewHelpId;
  if (m_statusBgImage != nullptr) how.background = m_statusBgImage->Name();
  OpenRowUnitDetail(icon, isBom, m_iconKeysDataUnitList, how);
}

void ClearDeckBanner::OnFollowButton() {
  const std::shared_ptr<ClearDeckInfo> info = m_node != nullptr ? m_node->Info : nullptr;
  // m_following blocks a second request while the first is unanswered.
  if (info == nullptr || m_following) return;
  const auto& user = UserData::Instance();
  // Checked before anything is sent. At the limit counts as full: with a maximum of 1 and one
  // followed player, 1 >= 1 opens the limit popup.
  if (user->FriendState.FollowCount() >= user->StaminaLevel.MaxFollow()) {
    OpenFollowLimitPopup();
    return;
  }
  m_following = true;
  engine::Ref<ClearDeckBanner> self(this);
  RequestFollow(info->PlayerCode(), [self, info](bool success) {
    // The flag is released on failure as well, so the player can try again.
    if (self != nullptr) self->m_following = false;
    if (!success || self == nullptr) return;
    // The row and the info change only after the message has closed, so the follow button stays
    // visible behind the popup. The info and the battle log cache are updated even if the row went
    // away meanwhile, because the callback holds the info itself.
    self->OpenFollowedPopup([self, info] {
      if (self != nullptr) self->ShowFollow(true);
      BattleLogCache::Of(*UserData::Instance()).ClearCache();
      info->SetIsFollow(true);
    });
  });
}

void ClearDeckBanner::OnDeckCopyButton() {
  const std::shared_ptr<ClearDeckInfo> info = m_node != nullptr ? m_node->Info : nullptr;
  if (info == nullptr) return;
  const auto& user = UserData::Instance();
  // One owned unit is enough to offer the copy. Ownership is looked up by card id, so a deck of
  // cards 101 and 104 passes when only 104 is owned.
  bool owned = false;
  for (const auto& icon : m_iconKeysDataUnitList) {
    owned = owned || (icon != nullptr && user->GetPossUnitFromCardId(icon->GetUnitId()) != nullptr);
  }
  if (!owned) {
    OpenNotCopyPopup();
    return;
  }
  engine::Ref<ClearDeckBanner> self(this);
  // The callback holds the info that was shown when the question opened, so a row recycled before
  // the Yes still hands over the deck that was asked about.
  OpenCopyQuestion(info->UserName(), [self, info] {
    if (self != nullptr && self->m_onDeckCopyButton) self->m_onDeckCopyButton(info);
  });
}

void ClearDeckBanner::OpenNotCopyPopup() { OpenMessage(eMessage::NOT_EXIST_COPY_UNIT_NOT_DECK_COPY); }

void ClearDeckBanner::RequestFollow(const std::string& playerCode, std::function<void(bool)> done) {
  UserData::Instance()->ServerAccessFollowFriend(playerCode, std::move(done));
}

void ClearDeckBanner::OpenFollowLimitPopup() {
  WindowMessagePopupManager::OpenLimitUserFollowSlot(PopupOrder, nullptr, nullptr);
}

void ClearDeckBanner::OpenFollowedPopup(std::function<void()> closed) {
  WindowMessagePopupManager::BaseOkWindow(
      PopupOrder, cMessageExpand::GetMessage(eMessage::FOLLOW_TEXT_2), Text(eMessage::COMMON_CLOSE), nullptr,
      [closed = std::move(closed)](engine::Ref<WindowMessagePopup> popup) {
        if (popup == nullptr) return;
        // The close function is attached before the page opens, so it is in place however soon the
        // popup closes. Without a popup it never runs and the row stays unmarked.
        popup->AddFinishCloseFunction(closed);
        popup->OpenPage(WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
      });
}

void ClearDeckBanner::OpenCopyQuestion(const std::string& userName, std::function<void()> yes) {
  // The name goes into the message as text; the popup's label takes it escaped.
  const MessageData text =
      cMessageExpand::GetMessage(eMessage::SHARE_USER_DECK_COPY, {engine::text::EscapeMarkup(userName)});
  WindowMessagePopupManager::BaseYesNoWindow(
      PopupOrder, text, Text(eMessage::COMMON_BUTTON_YES), Text(eMessage::COMMON_BUTTON_NO), std::move(yes), nullptr,
      [](engine::Ref<WindowMessagePopup> popup) {
        if (popup == nullptr) return;
        popup->SetEnableAutoSizing(true);
        // Without word wrapping a long player name does not break the question into extra lines.
        popup->SetEnableWordWrapping(false);
        popup->OpenPage(WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
      });
}

void ClearDeckBanner::OpenMessage(eMessage key) {
  WindowMessagePopupManager::BaseOkWindow(PopupOrder, cMessageExpand::GetMessage(key), Text(eMessage::COMMON_CLOSE), nullptr,
                                          nullptr);
}
