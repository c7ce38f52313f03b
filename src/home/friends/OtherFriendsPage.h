#pragma once

#include <functional>
#include <memory>
#include <string>

#include "account/units/eDrawIllust.h"
#include "foundation/routines/CoroutineRunner.h"
#include "home/friends/eFriendViewTab.h"
#include "ui/pages/WindowCreatePage.h"

class CanvasOrderController;
class FriendView;
class StandingPicture;
class ToastFastObject;

// The friends page: the friend list view, the profile unit's portrait and a quick toast. Before
// the list shows, the follows, followers and recommended players are fetched, each at most once
// in five minutes; the fetch runs on the screen-cover manager, so it outlives the page.
class OtherFriendsPage : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Menu/Menu_Friend.prefab";
  static constexpr const char* UpdateFriendsKey = "UpdateFriends";
  static constexpr const char* UpdateFollowersKey = "UpdateFollowers";
  static constexpr const char* UpdateRecommendedFriendsKey = "UpdateRecommendedFriends";
  static constexpr int ProfileOrder = 1100;
  static constexpr int RefreshMinutes = 5;

  engine::Ref<CanvasOrderController> m_canvasOrderController;
  engine::Ref<FriendView> m_friendView;
  engine::Ref<StandingPicture> m_standingPicture;
  engine::Ref<ToastFastObject> m_fastToast;

  static std::shared_ptr<CoroutineRunner> Open(int orderInLayer, std::function<void(engine::Ref<OtherFriendsPage>)> callback,
                                               eFriendViewTab initSelectTab);

  void SetupCanvas(int orderInLayer);
  void Setup(eFriendViewTab initSelectTab);
  void PlayToast(const std::string& message);
  void OnFollow();
  void OnRemoveFollow();
  void OnSearchFailed(const std::string& message);
  void OnFriendProfile(const std::string& friendPlayerCode);
  void OnProfileTransition();

  eFriendViewTab InitSelectTab() const { return m_initSelectTab; }
  // The list fetch, started by Setup (tests wait on it).
  const std::shared_ptr<CoroutineRunner>& Connecting() const { return m_connecting; }

  // The three fetches and the first list; page may be gone by the end.
  static engine::Routine ConnectFriend(engine::Ref<OtherFriendsPage> page);
  static engine::Routine GetFriends();
  static engine::Routine GetFollowers();
  static engine::Routine GetRecommendedFriends();
  // No timestamp, or strictly more than five minutes since it.
  static bool IsStale(const std::string& key);

 private:
  void SetupToast();
  void SetupFriendView();
  void SetupStandingPicture(int resourceId, CharacterType::DrawIllust drawType);

  eFriendViewTab m_initSelectTab = eFriendViewTab::None;
  bool m_inHome = false;
  std::function<void()> m_restoreHeader;
  std::shared_ptr<CoroutineRunner> m_connecting;
};
