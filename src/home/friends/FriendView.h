#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/states/missions/RevisionReminder.h"
#include "account/states/social/Friend.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "foundation/messages/eMessage.h"
#include "home/friends/FriendListItem.h"
#include "home/friends/eFriendViewTab.h"

class cPoolingScroll;
class cToggleButton;
class cToggleButtonGroup;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The friend list of the friends page: tabs of mutual follows, follows, followers and search
// (recommended players or a search result), sorting by rank or last login, follow and unfollow
// through the confirmation popups, and the "new" badges of the friend revision reminders.
class FriendView : public engine::Cloneable<FriendView> {
 public:
  static constexpr const char* InputDialogPath = "UI/DeckView/DeckView_InputDeckName";
  static constexpr int SearchCodeLimit = 12;
  static constexpr int FollowPopupOrder = 1600;
  static constexpr const char* SearchCodePattern = R"(\A[A-Z0-9]{8}\z)";

  struct CategoryScroll {
    engine::Ref<engine::GameObject> ScrollRoot;
    engine::Ref<cPoolingScroll> PoolingScroll;
    engine::Ref<FriendListItem> ContentTemplate;
    engine::Ref<engine::Text> NullText;
  };

  engine::Ref<cToggleButtonGroup> m_toggleButtonGroup;
  std::vector<engine::Ref<cToggleButton>> m_tabToggleButtons;
  engine::Ref<cToggleButton> m_toggleSortTypeButton;
  engine::Ref<cToggleButton> m_toggleSortButton;
  CategoryScroll m_recycleScroll;
  CategoryScroll m_followerRecycleScroll;
  CategoryScroll m_searchRecycleScroll;
  engine::Vector2 m_nodeSize{1000.f, 120.f};
  engine::Ref<engine::Text> m_searchPlayerCodeText;
  engine::Ref<engine::GameObject> m_mutualFollowNumber;
  engine::Ref<engine::GameObject> m_followerNumber;

  std::function<void(eFriendViewTab)> SelectTabEvent;
  std::function<void()> OnFollowAction;
  std::function<void()> OnRemoveFollowAction;
  std::function<void(const std::string&)> OnSearchFailed;
  std::function<void(const std::string&)> OnFriendProfileAction;

  virtual void Setup();
  virtual void SetupToggleButtons();
  void SetupFriendList(eFriendViewTab selectTab);
  void SelectTab(eFriendViewTab selectTab, bool isForcedUpdate);
  void SetupRevisionedReminderNumbers();
  void OnInputSearchId();
  void OnSearch();
  void OnFollow(const std::string& code);
  void OnRemoveFollow(const std::string& code);
  void OnFriendProfile(const std::string& code);

  eFriendViewTab CurrentTab() const { return m_currentTab; }
  const std::string& SearchPlayerCode() const { return m_searchPlayerCode; }
  void SetSearchPlayerCode(const std::string& code);
  const CategoryScroll* CurrentScroll() const { return m_currentScroll; }
  // The codes the current list shows, in order.
  const std::vector<std::string>& ShownCodes() const { return m_shownCodes; }

  // The friends of a tab from the friend table, sorted stably by the toggles' states.
  std::vector<std::shared_ptr<Friend>> FriendListOf(eFriendViewTab tab);
  static RevisionedReminderFriend::RevisionedReminderFriendType ReminderTypeOf(eFriendViewTab tab);
  static bool IsSearchCode(const std::string& code);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Routine SearchRoutine(std::string code);
  void SearchFailed(eMessage key);
  void SetupScroll(CategoryScroll& scroll);
  void ShowNodes(eFriendViewTab tab, const std::vector<std::shared_ptr<Friend>>& friends, bool tabChanged);
  void RefreshBadge(eFriendViewTab tab);
  void CheckOffReminder(eFriendViewTab tab);
  CategoryScroll& ScrollOf(eFriendViewTab tab);
  void AfterFollowChange(const std::string& code, bool followed);

  eFriendViewTab m_currentTab = eFriendViewTab::None;
  std::string m_searchPlayerCode;
  CategoryScroll* m_currentScroll = nullptr;
  // The search tab shows this result instead of the recommended players while it is set.
  std::string m_searchResultCode;
  std::vector<std::string> m_shownCodes;
};
