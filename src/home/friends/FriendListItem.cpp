/*
 * Fills one reusable friend row from the friend table. The row stores just the player code and
 * looks the record up again whenever it needs it, so follow state and reminder reflect the table
 * at the time of the call. Setup writes the texts, lent units and buttons, or blanks the row when
 * the code is unknown. Button presses hand the stored code to callbacks set by the row's owner.
 */
#include "home/friends/FriendListItem.h"

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/states/social/Friend.h"
#include "engine/core/GameObject.h"
#include "engine/text/Markup.h"
#include "engine/ui/Text.h"
#include "masterdata/ExtraDefine.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/views/RentalIcon.h"

namespace {

void SetFriendRowText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

void ShowFriendRowObject(const engine::Ref<engine::GameObject>& object, bool show) {
  if (object != nullptr) object->SetActive(show);
}

}  // namespace

// Points the copy's references at its own children instead of the source row's. The callbacks are
// dropped, so the owner has to set them on each clone.
void FriendListItem::OnCloned(const engine::CloneMap& map) {
  m_playerNameText = map(m_playerNameText);
  m_playerRankText = map(m_playerRankText);
  m_playerCodeText = map(m_playerCodeText);
  m_playerLoginDateText = map(m_playerLoginDateText);
  m_followerNumText = map(m_followerNumText);
  m_rentalUnitIconBase = map(m_rentalUnitIconBase);
  m_lendContentRoot = map(m_lendContentRoot);
  m_followButton = map(m_followButton);
  m_removeFollowButton = map(m_removeFollowButton);
  m_revisionedReminderNumber = map(m_revisionedReminderNumber);
  for (auto& icon : m_leadUnitIcons) icon = map(icon);
  OnFollowAction = nullptr;
  OnRemoveFollowAction = nullptr;
  OnPlayerDetailAction = nullptr;
}

std::shared_ptr<Friend> FriendListItem::FriendData() const {
  if (m_friendPlayerCode.empty()) return nullptr;
  return UserData::Instance()->FriendState.FindFriend(m_friendPlayerCode);
}

void FriendListItem::Setup(const std::string& code) {
  // Stored before the lookup, since FriendData reads it. An unknown code stays stored although the
  // row is blank.
  m_friendPlayerCode = code;
  const std::shared_ptr<Friend> record = FriendData();
  if (record == nullptr) {
    Blank();
    return;
  }
  SetFriendRowText(m_playerCodeText, engine::text::EscapeMarkup(record->UserCode));
  // Another player's name: its markup is shown, never obeyed.
  SetFriendRowText(m_playerNameText, engine::text::EscapeMarkup(record->Nickname));
  SetFriendRowText(m_playerRankText, std::to_string(record->Rank));
  SetFriendRowText(m_followerNumText, std::to_string(record->FollowerCount));
  SetupLoginTime(record->LastLoginAt);
  SetupLendUnitIcons(record->RentalUnits());
  SetupFollowState();
  // A reused row may still show the previous player's reminder, so
  // SetActiveRevisionedReminderNumber has to be called after Setup.
  ShowFriendRowObject(m_revisionedReminderNumber, false);
}

void FriendListItem::Blank() {
  for (const auto& label :
       {m_playerCodeText, m_playerNameText, m_playerRankText, m_followerNumText, m_playerLoginDateText}) {
    SetFriendRowText(label, "");
  }
  // An empty list clears the icons but keeps their objects for the next player.
  SetupLendUnitIcons({});
  ShowFriendRowObject(m_followButton, false);
  ShowFriendRowObject(m_removeFollowButton, false);
  ShowFriendRowObject(m_revisionedReminderNumber, false);
}

void FriendListItem::SetupLoginTime(std::optional<engine::DateTime> time) {
  SetFriendRowText(m_playerLoginDateText, ExtraDefine::GetLastLoginTimeText(time));
}

void FriendListItem::SetupLendUnitIcons(const std::vector<std::shared_ptr<UnitBasisData>>& units) {
  // The icons are cloned on first use and then reused, so refilling a row creates no more of them.
  if (m_leadUnitIcons.empty() && m_rentalUnitIconBase != nullptr) {
    engine::Ref<engine::GameObject> source(m_rentalUnitIconBase->gameObject());
    // The template is switched on while it is copied so that the copies start active, then hidden
    // again.
    source->SetActive(true);
    engine::Transform* parent = m_lendContentRoot != nullptr ? m_lendContentRoot.get() : source->transform()->parent();
    for (int i = 0; i < LendSlotCount; ++i) {
      if (engine::Ref<UnitSlotIcon> copy = engine::Instantiate(m_rentalUnitIconBase, parent))
        m_leadUnitIcons.push_back(copy);
    }
    source->SetActive(false);
  }
  for (std::size_t slot = 0; slot < m_leadUnitIcons.size(); ++slot) {
    const engine::Ref<UnitSlotIcon>& icon = m_leadUnitIcons[slot];
    if (icon == nullptr) continue;
    // With one lent unit, slot 0 shows it and slots 1 and 2 are cleared; units beyond the last
    // slot are ignored.
    const std::shared_ptr<UnitBasisData> unit = slot < units.size() ? units[slot] : nullptr;
    if (unit == nullptr) {
      icon->Setup(nullptr);
      continue;
    }
    std::shared_ptr<PlayerData> data = GameDataBuilders::CreatePlayerData(unit.get(), true);
    icon->Setup(data != nullptr ? std::make_shared<cIconKeysDataUnit>(eIconType::DeckUnit, data, unit->CharaId) : nullptr);
  }
}

void FriendListItem::SetupFollowState() {
  const std::shared_ptr<Friend> record = FriendData();
  const bool followed = record != nullptr && record->IsFollwedByMe;
  // An unknown friend gets neither button; otherwise exactly one of the two is shown.
  ShowFriendRowObject(m_followButton, record != nullptr && !followed);
  ShowFriendRowObject(m_removeFollowButton, followed);
}

void FriendListItem::SetActiveRevisionedReminderNumber(std::optional<engine::DateTime> time) {
  const std::shared_ptr<Friend> record = FriendData();
  // The record decides whether the reminder applies at the given time; without a record it is
  // hidden.
  ShowFriendRowObject(m_revisionedReminderNumber, record != nullptr && record->IsOverLinkedAt(time));
}

void FriendListItem::OnFollow() {
  // Passes the code instead of the record, and does nothing if no callback is set.
  if (OnFollowAction) OnFollowAction(m_friendPlayerCode);
}

void FriendListItem::OnRemoveFollow() {
  if (OnRemoveFollowAction) OnRemoveFollowAction(m_friendPlayerCode);
}

void FriendListItem::OnPlayerDetail() {
  if (OnPlayerDetailAction) OnPlayerDetailAction(m_friendPlayerCode);
}
