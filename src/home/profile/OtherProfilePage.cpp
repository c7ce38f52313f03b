/*
 * Opens another player's profile page and keeps its follow block in step with the account mirror.
 * Open creates the page from its prefab, Setup stores the friend code and hands over to
 * MyProfilePage, and DoSetup adds the follow state. The two button handlers ask a question first;
 * its accepted callback shows a toast and runs SetupFollowState again, so counters and buttons are
 * re-read from the mirror instead of being adjusted by hand.
 */
#include "home/profile/OtherProfilePage.h"

#include "account/mirror/UserData.h"
#include "account/states/social/Friend.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/pages/WindowPageManager.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o != nullptr) o->SetActive(on);
}

}  // namespace

std::shared_ptr<CoroutineRunner> OtherProfilePage::Open(const std::string& friendPlayerCode, int orderInLayer,
                                                        std::function<void(engine::Ref<OtherProfilePage>)> callback) {
  return WindowPageManager::CreateWindowAsync<OtherProfilePage>(
      PrefabPath,
      [friendPlayerCode, orderInLayer, callback](engine::Ref<OtherProfilePage> page) {
        // A null page ends the opening here without running callback, so a caller cannot use
        // callback to learn of a failure.
        if (page == nullptr) return;
        page->SetupCanvas(orderInLayer);
        page->Setup(friendPlayerCode);
        page->OpenOnTopPopup();
        if (callback) callback(page);
      },
      CanvasCoverManager::Type::None, true);
}

void OtherProfilePage::Setup(const std::string& friendPlayerCode) {
  // Stored first, so that a DoSetup run from the base call already looks up the right friend.
  m_friendPlayerCode = friendPlayerCode;
  MyProfilePage::Setup(friendPlayerCode);
}

void OtherProfilePage::DoSetup() {
  m_isOriginal = true;
  MyProfilePage::DoSetup();
  SetupFollowState();
}

void OtherProfilePage::SetupFollowState() {
  const auto& user = UserData::Instance();
  if (m_followNumMaxText != nullptr) m_followNumMaxText->SetText(std::to_string(user->StaminaLevel.MaxFollow()));
  if (m_followNumText != nullptr) m_followNumText->SetText(std::to_string(user->FriendState.FollowCount()));
  const auto record = user->FriendState.FindFriend(m_friendPlayerCode);
  // The counters need no record; without one the login date and both buttons keep the state they
  // had.
  if (record == nullptr) return;
  if (m_playerLoginDateText != nullptr) {
    m_playerLoginDateText->SetText(ExtraDefine::GetLastLoginTimeText(record->LastLoginAt));
  }
  // The two conditions are opposites, so with a record one button replaces the other.
  SetShown(m_followButton, !record->IsFollwedByMe);
  SetShown(m_removeFollowButton, record->IsFollwedByMe);
}

void OtherProfilePage::OnFollow() {
  // The record only supplies the nickname; without one the question still opens, with an empty
  // name.
  const auto record = UserData::Instance()->FriendState.FindFriend(m_friendPlayerCode);
  // The page may be destroyed while the question is open, so the callback holds a Ref and tests it
  // before use.
  engine::Ref<OtherProfilePage> self(this);
  OpenFollowQuestion(true, m_friendPlayerCode, record != nullptr ? record->Nickname : std::string(), [self] {
    if (self == nullptr) return;
    self->PlayToast(cMessageExpand::GetMessage(eMessage::FOLLOW_TEXT_2).message());
    self->SetupFollowState();
  });
}

void OtherProfilePage::OnRemoveFollow() {
  const auto record = UserData::Instance()->FriendState.FindFriend(m_friendPlayerCode);
  engine::Ref<OtherProfilePage> self(this);
  OpenFollowQuestion(false, m_friendPlayerCode, record != nullptr ? record->Nickname : std::string(), [self] {
    if (self == nullptr) return;
    self->PlayToast(cMessageExpand::GetMessage(eMessage::TOAST_9).message());
    self->SetupFollowState();
  });
}

void OtherProfilePage::OpenFollowQuestion(bool follow, const std::string& playerCode, const std::string& nickname,
                                          std::function<void()> accepted) {
  if (follow) {
    WindowMessagePopupManager::OpenFollowPopup(playerCode, nickname, FollowPopupOrder, std::move(accepted), nullptr,
                                               nullptr);
  } else {
    WindowMessagePopupManager::OpenRemoveFollowPopup(playerCode, nickname, FollowPopupOrder, std::move(accepted), nullptr,
                                                     nullptr);
  }
}

void OtherProfilePage::OnCloned(const engine::CloneMap& map) {
  MyProfilePage::OnCloned(map);
  // Without this mapping the clone's handles would still refer to the source page's objects; a new
  // Ref field needs its own line here.
  m_followButton = map(m_followButton);
  m_removeFollowButton = map(m_removeFollowButton);
  m_followNumText = map(m_followNumText);
  m_followNumMaxText = map(m_followNumMaxText);
  m_playerLoginDateText = map(m_playerLoginDateText);
}
