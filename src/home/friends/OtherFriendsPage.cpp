/*
 * Builds and runs the friends page. Open creates the window, sets its canvas order, calls Setup,
 * hands the page to the page manager and then tells the caller. Setup hooks the header, toast,
 * friend view and portrait together and starts ConnectFriend, which runs three fetches one after
 * another and fills the list at the end. The fetches share SendFriendPage, which passes the
 * server's continuation token on through a shared string, and timestamps kept under string keys
 * decide whether a fetch is due at all.
 */
#include "home/friends/OtherFriendsPage.h"

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/states/UserMetaData.h"
#include "boot/SceneChanger.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/screen/CanvasOrderController.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "home/HomeScene.h"
#include "home/cHeader.h"
#include "home/friends/FriendView.h"
#include "home/profile/MyProfilePage.h"
#include "home/profile/OtherProfilePage.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/access/ServerAccessManager.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/widgets/standing/StandingPicture.h"

namespace {

using FriendSender = std::function<ServerAccessManager::Handle(ServerAccessManager&, ServerAccessManager::OnBase)>;

// Sends one page and waits for it; the answer's token, empty when the page failed or was the last.
engine::Routine SendFriendPage(FriendSender send, std::shared_ptr<std::string> token) {
  // The string is shared by all pages of one fetch, so the previous page's token has to go first.
  // If it stayed, a request that never got an answer would look like one more page to fetch.
  token->clear();
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) co_return;
  // The handle may be empty, in which case the wait below ends at once and the token stays empty.
  ServerAccessManager::Handle sent = send(*access, [token](std::shared_ptr<ServerData::ResponseDataBase> answer) {
    if (answer != nullptr) *token = answer->sequenceToken.value_or("");
  });
  while (sent.has_value() && !sent->IsCompleted()) co_yield nullptr;
}

// A paged list: the first page, then continuations while the server hands a token. A page that
// fails ends the fetch, so the same token is never sent twice.
engine::Routine FetchFriendPages(
    const char* key, FriendSender first,
    std::function<ServerAccessManager::Handle(ServerAccessManager&, const std::string&, ServerAccessManager::OnBase)> next) {
  // Returning here leaves the timestamp untouched, so a skipped fetch does not push back the next
  // one.
  if (!OtherFriendsPage::IsStale(key)) co_return;
  auto token = std::make_shared<std::string>();
  {
    engine::Routine page = SendFriendPage(std::move(first), token);
    co_yield std::move(page);
  }
  while (!token->empty()) {
    // A copy is needed because SendFriendPage clears the shared string before it calls the sender;
    // reading the token inside the lambda would send an empty one.
    const std::string sending = *token;
    engine::Routine page =
        SendFriendPage([next, sending](ServerAccessManager& access,
                                       ServerAccessManager::OnBase ok) { return next(access, sending, std::move(ok)); },
                       token);
    co_yield std::move(page);
  }
  // Written once the loop is over, however it ended: a fetch cut short by a failed page also
  // counts as done until RefreshMinutes have passed.
  ClientTime::UpdateTimestampByNow(key);
}

}  // namespace

// The canvas order is set before Setup because the portrait reads its sorting order from the
// canvas controller. Setup in turn comes before OpenPage, so the enable and close hooks are
// already registered when the manager opens the page.
std::shared_ptr<CoroutineRunner> OtherFriendsPage::Open(int orderInLayer,
                                                        std::function<void(engine::Ref<OtherFriendsPage>)> callback,
                                                        eFriendViewTab initSelectTab) {
  return WindowPageManager::CreateWindowAsync<OtherFriendsPage>(
      PrefabPath,
      [orderInLayer, callback, initSelectTab](engine::Ref<OtherFriendsPage> page) {
        if (page == nullptr) return;
        page->SetupCanvas(orderInLayer);
        page->Setup(initSelectTab);
        engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
        if (pages != nullptr) {
          if (engine::Ref<SceneChanger> changer = SceneChanger::Instance()) {
            // The Main parent is set anew just when the current scene has a main canvas; otherwise
            // the page opens under whatever parent the manager already holds.
            if (engine::Ref<BaseScene> scene = changer->GetNowScene()) {
              if (engine::Ref<engine::Transform> main = scene->GetUICanvas(UICanvasType::Main)) {
                pages->SetPageParent(WindowPageManager::ParentType::Main, main.get());
              }
            }
          }
          pages->OpenPage(engine::Ref<WindowPage>(page.get()), WindowPageManager::Adjunct::BackAndHeaderTitle,
                          WindowPageManager::ParentType::Main, false);
        }
        if (callback) callback(page);
        // Going back first updates the home unit in the user data, then closes the page.
        page->SetBackAction([page] {
          UserData::Instance()->UpdateHomeUnit();
          if (page != nullptr) page->Close();
          return true;
        });
      },
      CanvasCoverManager::Type::None, true, true);
}

void OtherFriendsPage::SetupCanvas(int orderInLayer) {
  if (m_canvasOrderController != nullptr) m_canvasOrderController->SetupUICanvas(orderInLayer);
}

void OtherFriendsPage::Setup(eFriendViewTab initSelectTab) {
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  engine::Ref<BaseScene> scene = changer != nullptr ? changer->GetNowScene() : nullptr;
  engine::Ref<HomeScene> home = engine::RefCast<HomeScene>(scene);
  m_inHome = home != nullptr;
  m_initSelectTab = initSelectTab;
  engine::Ref<OtherFriendsPage> self(this);
  AddOnEnableFunction([self, home] {
    // A filled m_restoreHeader means the header is already hidden. Without this check a second
    // enable would hide it again and overwrite the function that brings it back.
    if (self == nullptr || self->m_restoreHeader || home == nullptr || home->Header() == nullptr) return;
    self->m_restoreHeader = home->Header()->HideUI();
  });
  AddStartCloseFunction([self] {
    if (self == nullptr || !self->m_restoreHeader) return;
    // Taken out of the member and cleared before the call, so the header is restored once for each
    // hiding, even if the close hook runs again.
    std::function<void()> restore = std::move(self->m_restoreHeader);
    self->m_restoreHeader = nullptr;
    restore();
  });
  SetupToast();
  SetupFriendView();
  const std::shared_ptr<UserData>& user = UserData::Instance();
  // With no profile unit, or no player data built from it, the page simply has no portrait.
  if (const auto& profile = user->ProfileUnit()) {
    if (std::shared_ptr<PlayerData> unit = GameDataBuilders::CreatePlayerData(profile.get(), false)) {
      SetupStandingPicture(unit->ResourceId(), user->ProfileUnitDrawIllust());
    }
  }
  engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance();
  // The runner is kept in m_connecting so that callers can wait for it through Connecting. Without
  // a cover manager the routine runs on the default owner.
  m_connecting = covers != nullptr ? CoroutineRunner::Run(ConnectFriend(self), engine::Ref<engine::Behaviour>(covers.get()))
                                   : CoroutineRunner::Run(ConnectFriend(self));
}

void OtherFriendsPage::SetupToast() {
  if (m_fastToast == nullptr) return;
  // The toast object stays inactive until PlayToast switches it on.
  m_fastToast->gameObject()->SetActive(false);
  cToastUtl::Setup(*m_fastToast);
}

void OtherFriendsPage::SetupFriendView() {
  if (m_friendView == nullptr) return;
  engine::Ref<OtherFriendsPage> self(this);
  // All four callbacks are assigned before the view's own Setup, and each checks the page again
  // because the view may call at a later time.
  m_friendView->OnFollowAction = [self] {
    if (self != nullptr) self->OnFollow();
  };
  m_friendView->OnRemoveFollowAction = [self] {
    if (self != nullptr) self->OnRemoveFollow();
  };
  m_friendView->OnSearchFailed = [self](const std::string& message) {
    if (self != nullptr) self->OnSearchFailed(message);
  };
  m_friendView->OnFriendProfileAction = [self](const std::string& code) {
    if (self != nullptr) self->OnFriendProfile(code);
  };
  m_friendView->Setup();
}

void OtherFriendsPage::SetupStandingPicture(int resourceId, CharacterType::DrawIllust drawType) {
  if (m_standingPicture == nullptr) return;
  // The earlier character is destroyed before the new id, drawing type and order are set, so a
  // repeated call replaces the portrait.
  m_standingPicture->DestroyObject();
  const int order = m_canvasOrderController != nullptr ? m_canvasOrderController->BaseCanvasSortingOrder() : 0;
  m_standingPicture->Setup(resourceId, drawType, order);
  m_standingPicture->CreateCharacter(eStandPictureAnimType::In, nullptr);
}

void OtherFriendsPage::PlayToast(const std::string& message) {
  if (m_fastToast == nullptr) return;
  m_fastToast->gameObject()->SetActive(true);
  cToastUtl::Play(*m_fastToast, message);
}

void OtherFriendsPage::OnFollow() { PlayToast(cMessageExpand::GetMessage(eMessage::FOLLOW_TEXT_2).message()); }

void OtherFriendsPage::OnRemoveFollow() { PlayToast(cMessageExpand::GetMessage(eMessage::TOAST_9).message()); }

void OtherFriendsPage::OnSearchFailed(const std::string& message) { PlayToast(message); }

void OtherFriendsPage::OnFriendProfile(const std::string& friendPlayerCode) {
  engine::Ref<OtherFriendsPage> self(this);
  OtherProfilePage::Open(friendPlayerCode, ProfileOrder, [self](engine::Ref<OtherProfilePage> profile) {
    if (profile == nullptr) return;
    // This page hides itself when the profile starts to open and shows again when it starts to
    // close; the two hooks must stay a pair, or the friends page would remain hidden.
    profile->AddStartOpenFunction([self] {
      if (self != nullptr) self->SetHideObject(true);
    });
    profile->AddStartCloseFunction([self] {
      if (self != nullptr) self->SetHideObject(false);
    });
  });
}

void OtherFriendsPage::OnProfileTransition() {
  const std::shared_ptr<UserMetaData>& meta = UserData::Instance()->MetaData;
  const std::string nickname = meta != nullptr ? meta->Nickname.value_or("") : std::string();
  engine::Ref<OtherFriendsPage> self(this);
  // This page closes from the callback, not right after the call, so it stays up while the profile
  // page is being created.
  MyProfilePage::Open(nickname, ProfileOrder, [self](engine::Ref<MyProfilePage>) {
    if (self != nullptr) self->Close();
  });
}

bool OtherFriendsPage::IsStale(const std::string& key) {
  const std::optional<engine::DateTime> last = ClientTime::TryGetTimestamp(key);
  // With a stamp of 12:00:00, 12:05:00 is still fresh and 12:05:01 is stale, since the comparison
  // is strict.
  return !last || ClientTime::Now() - *last > engine::TimeSpan::FromMinutes(RefreshMinutes);
}

engine::Routine OtherFriendsPage::GetFriends() {
  return FetchFriendPages(
      UpdateFriendsKey,
      [](ServerAccessManager& access, ServerAccessManager::OnBase ok) {
        return access.GetFollowFriends(std::move(ok), nullptr);
      },
      [](ServerAccessManager& access, const std::string& token, ServerAccessManager::OnBase ok) {
        return access.GetFollowFriendsByToken(token, std::move(ok), nullptr);
      });
}

engine::Routine OtherFriendsPage::GetFollowers() {
  return FetchFriendPages(
      UpdateFollowersKey,
      [](ServerAccessManager& access, ServerAccessManager::OnBase ok) {
        return access.GetFollowerFriends(std::move(ok), nullptr);
      },
      [](ServerAccessManager& access, const std::string& token, ServerAccessManager::OnBase ok) {
        return access.GetFollowerFriendsByToken(token, std::move(ok), nullptr);
      });
}

engine::Routine OtherFriendsPage::GetRecommendedFriends() {
  // Recommended players come as a single request: the answer's token goes into a string that
  // nobody reads, so no continuation follows.
  if (!IsStale(UpdateRecommendedFriendsKey)) co_return;
  {
    auto ignored = std::make_shared<std::string>();
    engine::Routine once =
        SendFriendPage([](ServerAccessManager& access,
                          ServerAccessManager::OnBase ok) { return access.GetRecommendedFriends(std::move(ok), nullptr); },
                       ignored);
    co_yield std::move(once);
  }
  ClientTime::UpdateTimestampByNow(UpdateRecommendedFriendsKey);
}

engine::Routine OtherFriendsPage::ConnectFriend(engine::Ref<OtherFriendsPage> page) {
  {
    // The steps run strictly in turn. None of them reports failure, so a failed follow list does
    // not keep the followers or the recommended players from being fetched, and the list is set up
    // in either case.
    engine::Routine step = GetFriends();
    co_yield std::move(step);
  }
  {
    engine::Routine step = GetFollowers();
    co_yield std::move(step);
  }
  {
    engine::Routine step = GetRecommendedFriends();
    co_yield std::move(step);
  }
  // A page closed meanwhile shows nothing.
  if (page == nullptr || page->m_friendView == nullptr) co_return;
  page->m_friendView->SetupFriendList(page->m_initSelectTab);
}
