/*
 * Drives the tabbed friend list from the friend table in UserData. Setup wires the toggles and the
 * three scrolls, and after that SelectTab is the central step: it picks the tab, has FriendListOf
 * gather and sort the players, and lets ShowNodes turn them into nodes. The scroll then calls back
 * to bind rows, which report presses to the view. Follow and unfollow go through a popup and
 * return in AfterFollowChange, while a search runs as a routine that can end with a single result
 * on the search tab. Rows carry just a player code, so a record must be in the friend table before
 * its row is shown.
 */
#include "home/friends/FriendView.h"

#include <algorithm>
#include "boot/PanelPopup.h"

#include "account/mirror/UserData.h"
#include "account/states/UserMetaData.h"
#include "engine/core/GameObject.h"
#include "engine/text/Regex.h"
#include "engine/ui/Text.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/widgets/naming/cPopupInputDeckName.h"

namespace {

using ReminderType = RevisionedReminderFriend::RevisionedReminderFriendType;

// Tolerates a reference the template left empty, as the other two helpers here do.
void ShowFriendViewObject(const engine::Ref<engine::GameObject>& object, bool show) {
  if (object != nullptr) object->SetActive(show);
}

void ShowFriendViewToggle(const engine::Ref<cToggleButton>& toggle, bool show) {
  if (toggle != nullptr) toggle->gameObject()->SetActive(show);
}

// A missing toggle counts as off, so a view without sort toggles lists by last login, latest
// first.
bool ToggleOn(const engine::Ref<cToggleButton>& toggle) { return toggle != nullptr && toggle->ButtonState(); }

}  // namespace

// Redirects the template references from the source's objects to their counterparts in the copy. A
// reference added to the class must be added here too, or the copy would go on driving the
// source's widgets.
void FriendView::OnCloned(const engine::CloneMap& map) {
  m_toggleButtonGroup = map(m_toggleButtonGroup);
  for (auto& tab : m_tabToggleButtons) tab = map(tab);
  m_toggleSortTypeButton = map(m_toggleSortTypeButton);
  m_toggleSortButton = map(m_toggleSortButton);
  for (CategoryScroll* scroll : {&m_recycleScroll, &m_followerRecycleScroll, &m_searchRecycleScroll}) {
    scroll->ScrollRoot = map(scroll->ScrollRoot);
    scroll->PoolingScroll = map(scroll->PoolingScroll);
    scroll->ContentTemplate = map(scroll->ContentTemplate);
    scroll->NullText = map(scroll->NullText);
  }
  m_searchPlayerCodeText = map(m_searchPlayerCodeText);
  m_mutualFollowNumber = map(m_mutualFollowNumber);
  m_followerNumber = map(m_followerNumber);
  // This raw pointer aims at a scroll struct inside a view, so a copied value would point into the
  // source. It stays null until ShowNodes runs on the copy.
  m_currentScroll = nullptr;
}

// The follow and search tabs have no reminder; None is what lets CheckOffReminder leave early for
// them.
ReminderType FriendView::ReminderTypeOf(eFriendViewTab tab) {
  switch (tab) {
    case eFriendViewTab::MutualFollow: return ReminderType::MutualFollow;
    case eFriendViewTab::Follower: return ReminderType::Follower;
    default: return ReminderType::None;
  }
}

// The pattern is anchored at both ends, so the whole text must be eight capitals or digits:
// "A1B2C3D4" passes, while "KNOWN0012" with nine characters and "known001" in lower case fail.
bool FriendView::IsSearchCode(const std::string& code) { return engine::text::Regex::IsMatch(code, SearchCodePattern); }

// Wires the view but lists nobody yet. Since the current tab is already set to mutual follows
// here, an unforced SelectTab for that tab would return at once; the first list has to come from
// SetupFriendList, which forces the update.
void FriendView::Setup() {
  SetupRevisionedReminderNumbers();
  ShowFriendViewObject(m_recycleScroll.ScrollRoot, true);
  ShowFriendViewObject(m_followerRecycleScroll.ScrollRoot, false);
  ShowFriendViewObject(m_searchRecycleScroll.ScrollRoot, false);
  m_currentTab = eFriendViewTab::MutualFollow;
  engine::Ref<FriendView> self(this);
  if (m_toggleButtonGroup != nullptr) {
    // The id is the button's index in m_tabToggleButtons, cast straight to the tab, so the order
    // of that list must match the values of eFriendViewTab. Pressing the tab already shown does
    // nothing, as the call is unforced.
    m_toggleButtonGroup->SetPressEvent([self](int id) {
      if (self != nullptr) self->SelectTab(static_cast<eFriendViewTab>(id), false);
    });
  }
  SetupToggleButtons();
  for (const engine::Ref<cToggleButton>& sort : {m_toggleSortTypeButton, m_toggleSortButton}) {
    if (sort == nullptr) continue;
    // The tab stays the same when the sorting changes, so the update must be forced to get past
    // the early return.
    sort->SetPressEvent([self](bool, int) {
      if (self != nullptr) self->SelectTab(self->m_currentTab, true);
    });
  }
  for (CategoryScroll* scroll : {&m_recycleScroll, &m_followerRecycleScroll, &m_searchRecycleScroll}) SetupScroll(*scroll);
}

// Empties the group before filling it, so a second call does not add the buttons twice.
void FriendView::SetupToggleButtons() {
  if (m_toggleButtonGroup == nullptr) return;
  m_toggleButtonGroup->RemoveAll();
  for (std::size_t i = 0; i < m_tabToggleButtons.size(); ++i) {
    // A gap is skipped but still uses up its index: with no button at 1, the one at 2 keeps id 2
    // and still selects its own tab.
    if (m_tabToggleButtons[i] == nullptr) continue;
    m_toggleButtonGroup->Add(engine::Ref<cToggleButtonBase>(m_tabToggleButtons[i].get()), static_cast<int>(i), false);
  }
}

// Gives a scroll the two functions it needs: one creates a row, the other fills a row for a node.
// The template row is hidden because it serves as the source for copies and is not itself an
// entry.
void FriendView::SetupScroll(CategoryScroll& scroll) {
  if (scroll.ContentTemplate != nullptr) scroll.ContentTemplate->gameObject()->SetActive(false);
  if (scroll.PoolingScroll == nullptr) return;
  engine::Ref<FriendView> self(this);
  engine::Ref<FriendListItem> rowTemplate = scroll.ContentTemplate;
  engine::Ref<cPoolingScroll> pooling = scroll.PoolingScroll;
  pooling->ContentCreateFunc = [rowTemplate, pooling]() -> cPoolingScroll::ContentRef {
    if (rowTemplate == nullptr || pooling == nullptr) return {};
    engine::Ref<engine::RectTransform> content = pooling->GetContent();
    engine::Ref<FriendListItem> row = engine::Instantiate(rowTemplate, content.get());
    // The template was switched off above, so its copy has to be switched on.
    if (row != nullptr) row->gameObject()->SetActive(true);
    return row;
  };
  // Rows are pooled and get bound to different players over time, so the code and the three
  // actions are set again at each binding. A content or node of another type is ignored.
  pooling->SetupContentFunc = [self](cPoolingScroll::ContentRef content, const IRecycleScrollNodePtr& node) {
    auto row = engine::RefCast<FriendListItem>(content);
    auto friendNode = std::dynamic_pointer_cast<FriendListNode>(node);
    if (self == nullptr || row == nullptr || friendNode == nullptr) return;
    row->Setup(friendNode->FriendPlayerCode);
    row->OnFollowAction = [self](const std::string& code) {
      if (self != nullptr) self->OnFollow(code);
    };
    row->OnRemoveFollowAction = [self](const std::string& code) {
      if (self != nullptr) self->OnRemoveFollow(code);
    };
    row->OnPlayerDetailAction = [self](const std::string& code) {
      if (self != nullptr) self->OnFriendProfile(code);
    };
    // Reads the tab at binding time. That is why m_currentTab has to be set before ShowNodes hands
    // over the nodes.
    engine::Ref<engine::GameObject> badge = self->m_currentTab == eFriendViewTab::MutualFollow ? self->m_mutualFollowNumber
                                            : self->m_currentTab == eFriendViewTab::Follower   ? self->m_followerNumber
                                                                                               : nullptr;
    // Rows get the reminder time only while the tab's badge is showing; otherwise this binding
    // leaves their marker alone.
    if (badge != nullptr && badge->activeSelf()) {
      row->SetActiveRevisionedReminderNumber(
          UserData::Instance()->RevisionedReminderState.FriendRevisionedReminderTime(ReminderTypeOf(self->m_currentTab)));
    }
  };
}

// Forced, because Setup has already made mutual follows the current tab without listing it.
void FriendView::SetupFriendList(eFriendViewTab selectTab) { SelectTab(selectTab, true); }

// Shows or hides the badge by the reminder's present state. Tabs without a badge are left out
// silently.
void FriendView::RefreshBadge(eFriendViewTab tab) {
  const std::shared_ptr<UserData>& user = UserData::Instance();
  if (tab == eFriendViewTab::MutualFollow) {
    ShowFriendViewObject(m_mutualFollowNumber, user->IsActiveFriendRevisionedReminder(ReminderType::MutualFollow));
  } else if (tab == eFriendViewTab::Follower) {
    ShowFriendViewObject(m_followerNumber, user->IsActiveFriendRevisionedReminder(ReminderType::Follower));
  }
}

void FriendView::SetupRevisionedReminderNumbers() {
  RefreshBadge(eFriendViewTab::MutualFollow);
  RefreshBadge(eFriendViewTab::Follower);
}

// Gathers a tab's players and also sets whether the sort toggles are visible, so calling it
// changes the screen. They are shown first and hidden again for the follower tab alone.
std::vector<std::shared_ptr<Friend>> FriendView::FriendListOf(eFriendViewTab tab) {
  ShowFriendViewToggle(m_toggleSortTypeButton, true);
  ShowFriendViewToggle(m_toggleSortButton, true);
  const FriendState& state = UserData::Instance()->FriendState;
  std::vector<std::shared_ptr<Friend>> friends;
  switch (tab) {
    case eFriendViewTab::MutualFollow: friends = state.MutualFollowerFriends(); break;
    case eFriendViewTab::Follow: friends = state.FollowingFriends(); break;
    case eFriendViewTab::Follower:
      friends = state.FollowerFriends();
      // Hidden, yet their states still order the list.
      ShowFriendViewToggle(m_toggleSortTypeButton, false);
      ShowFriendViewToggle(m_toggleSortButton, false);
      break;
    case eFriendViewTab::Search: friends = state.RecommendedFriends(); break;
    case eFriendViewTab::None: break;
  }
  // The comparison below reads through both pointers, so empty entries must go first.
  friends.erase(std::remove(friends.begin(), friends.end(), nullptr), friends.end());
  const bool byRank = ToggleOn(m_toggleSortTypeButton);
  const bool ascending = ToggleOn(m_toggleSortButton);
  // The comparisons are strict in both directions, so ties count as equal and the stable sort
  // keeps their table order: ranks 5, 5, 9 sorted descending give 9 and then the two fives as they
  // stood. The descending date case swaps the operands instead of using another operator.
  std::stable_sort(friends.begin(), friends.end(), [byRank, ascending](const auto& a, const auto& b) {
    if (byRank) return ascending ? a->Rank < b->Rank : a->Rank > b->Rank;
    return ascending ? a->LastLoginAt < b->LastLoginAt : b->LastLoginAt < a->LastLoginAt;
  });
  return friends;
}

// Mutual follows and follows share one scroll, and None falls there as well.
FriendView::CategoryScroll& FriendView::ScrollOf(eFriendViewTab tab) {
  if (tab == eFriendViewTab::Search) return m_searchRecycleScroll;
  if (tab == eFriendViewTab::Follower) return m_followerRecycleScroll;
  return m_recycleScroll;
}

// Replaces the shown list, leaving one of the three roots active. The entries must not be null. It
// uses the tab passed in, while row binding uses m_currentTab, so both have to agree when this is
// called.
void FriendView::ShowNodes(eFriendViewTab tab, const std::vector<std::shared_ptr<Friend>>& friends, bool tabChanged) {
  ShowFriendViewObject(m_searchRecycleScroll.ScrollRoot, tab == eFriendViewTab::Search);
  ShowFriendViewObject(m_followerRecycleScroll.ScrollRoot, tab == eFriendViewTab::Follower);
  ShowFriendViewObject(m_recycleScroll.ScrollRoot, tab != eFriendViewTab::Search && tab != eFriendViewTab::Follower);
  CategoryScroll& scroll = ScrollOf(tab);
  std::vector<IRecycleScrollNodePtr> nodes;
  nodes.reserve(friends.size());
  // Filled in step with the nodes, so both hold the same players in the same order.
  m_shownCodes.clear();
  for (const auto& f : friends) {
    nodes.push_back(std::make_shared<FriendListNode>(f->UserCode, false, m_nodeSize));
    m_shownCodes.push_back(f->UserCode);
  }
  if (scroll.PoolingScroll != nullptr) {
    // Read before the new nodes go in, so the place can be restored when the same tab is merely
    // refreshed. A changed tab starts from the fixed position instead, even if both tabs share
    // this scroll.
    const engine::Vector2 position = scroll.PoolingScroll->GetScrollPos();
    scroll.PoolingScroll->Setup(nodes);
    scroll.PoolingScroll->ForceUpdateAllContents();
    scroll.PoolingScroll->SetScrollPos(tabChanged ? engine::Vector2{0.f, 1.f} : position);
  }
  if (scroll.NullText != nullptr) {
    // Both follow tabs use the same text for an empty list.
    const eMessage empty = tab == eFriendViewTab::Follower ? eMessage::FOLLOWER_TEXT_1
                           : tab == eFriendViewTab::Search ? eMessage::COMMON_NULL_DATA
                                                           : eMessage::FOLLOW_TEXT_4;
    scroll.NullText->SetText(cMessageExpand::GetMessage(empty).message());
    scroll.NullText->gameObject()->SetActive(nodes.empty());
  }
  m_currentScroll = &scroll;
}

// Switches to a tab, or refreshes the current one when forced. None means "stay": from Follower it
// resolves to Follower, and from None to mutual follows. An unforced None from a real tab thus
// rebuilds no list, yet still runs the reminder check and the event at the end.
void FriendView::SelectTab(eFriendViewTab selectTab, bool isForcedUpdate) {
  if (!isForcedUpdate && selectTab == m_currentTab) return;
  const eFriendViewTab previous = m_currentTab;
  // CheckOffReminder leaves the badge on screen, so this is where the badge of the tab being left
  // or refreshed catches up with the reminder's state.
  RefreshBadge(previous);
  if (selectTab == eFriendViewTab::None) {
    selectTab = previous != eFriendViewTab::None ? previous : eFriendViewTab::MutualFollow;
  }
  const bool changed = selectTab != previous;
  // A search result stands alone only until the list is left; back on the tab it lists the
  // recommended players again.
  if (changed) m_searchResultCode.clear();
  // Set before the group is told, so a press event carrying this same tab would stop at the early
  // return.
  m_currentTab = selectTab;
  if (m_toggleButtonGroup != nullptr) m_toggleButtonGroup->Select(static_cast<int>(selectTab));
  if (changed || isForcedUpdate) {
    // Runs even when a search result replaces the list below, because it also brings the sort
    // toggles back.
    std::vector<std::shared_ptr<Friend>> friends = FriendListOf(selectTab);
    if (selectTab == eFriendViewTab::Search && !m_searchResultCode.empty()) {
      // A search result stands alone on the search list while it stays (a follow refreshes it).
      friends.clear();
      // If the table no longer has the player, the list stays empty and the empty text shows.
      if (auto found = UserData::Instance()->FriendState.FindFriend(m_searchResultCode)) friends.push_back(found);
    }
    ShowNodes(selectTab, friends, changed);
  }
  // Comes after ShowNodes, so the reminder is reported once the list has been handed to its
  // scroll.
  CheckOffReminder(selectTab);
  if (SelectTabEvent) SelectTabEvent(selectTab);
}

// Reports the newest link time of this tab to the server as seen. It sends nothing unless the
// badge is showing, the reminder is active and a link time exists. The reply is not used here.
void FriendView::CheckOffReminder(eFriendViewTab tab) {
  const ReminderType type = ReminderTypeOf(tab);
  if (type == ReminderType::None) return;
  // With None ruled out, mutual follow and follower are the two tabs left, so a two-way choice is
  // enough.
  engine::Ref<engine::GameObject> badge = tab == eFriendViewTab::MutualFollow ? m_mutualFollowNumber : m_followerNumber;
  if (badge == nullptr || !badge->activeSelf()) return;
  const std::shared_ptr<UserData>& user = UserData::Instance();
  if (!user->IsActiveFriendRevisionedReminder(type)) return;
  const std::optional<engine::DateTime> latest = user->FriendState.FindLastLinkedAt(type);
  if (!latest) return;
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) return;
  const RevisionReminderKey key{RevisionReminderGroupType::Friend, static_cast<int>(type)};
  const auto seconds = static_cast<int>(ClientTime::ToUnixTimestamp(*latest));
  (void)access->UpdateReminder(
      key, seconds, [](std::shared_ptr<ServerData::ResponseDataBase>) {}, nullptr);
}

void FriendView::SetSearchPlayerCode(const std::string& code) {
  m_searchPlayerCode = code;
  if (m_searchPlayerCodeText != nullptr) {
    // The code is typed by the player, so rich text is turned off to show any tags in it as plain
    // characters.
    m_searchPlayerCodeText->SetRichText(false);
    m_searchPlayerCodeText->SetText(code);
  }
}

// Opens the dialog with the code entered so far. Confirming stores and displays the text; the
// search itself waits for OnSearch.
void FriendView::OnInputSearchId() {
  engine::Ref<FriendView> self(this);
  const std::string current = m_searchPlayerCode;
  OpenPanelPopup<cPopupInputDeckName>(InputDialogPath, [self, current](cPopupInputDeckName& dialog) {
    dialog.Setup(
        eMessage::INPUT_ID, current,
        [self](const std::string& text) {
          if (self != nullptr) self->SetSearchPlayerCode(text);
        },
        SearchCodeLimit, std::nullopt);
  });
}

// Reports the message, drops any earlier result and refreshes the tab the player is on. A failure
// therefore does not move to the search tab, but if already there, the recommended players come
// back.
void FriendView::SearchFailed(eMessage key) {
  if (OnSearchFailed) OnSearchFailed(cMessageExpand::GetMessage(key).message());
  m_searchResultCode.clear();
  SelectTab(m_currentTab, true);
}

// Hands over the code as it is now; editing the field later does not affect the running search.
void FriendView::OnSearch() { StartRoutine(SearchRoutine(m_searchPlayerCode)); }

// The code is a value, not a reference, because the routine still needs it after being suspended.
// Checks run from cheap to costly: empty, own code, form, then the server. An empty code is no
// failure and simply opens the recommended players.
engine::Routine FriendView::SearchRoutine(std::string code) {
  if (code.empty()) {
    m_searchResultCode.clear();
    SelectTab(eFriendViewTab::Search, true);
    co_return;
  }
  const std::shared_ptr<UserMetaData>& meta = UserData::Instance()->MetaData;
  if (meta != nullptr && meta->Code && *meta->Code == code) {
    SearchFailed(eMessage::FRIEND_TEXT_10);
    co_return;
  }
  if (!IsSearchCode(code)) {
    SearchFailed(eMessage::FOLLOW_TEXT_SEARCH_ERROR);
    co_return;
  }
  // The result slot is shared with the callback, so it stays alive for whichever of the two ends
  // last. It remains null if the callback never runs.
  auto found = std::make_shared<std::shared_ptr<Friend>>();
  {
    engine::Routine search =
        UserData::Instance()->ServerAccessSearchFriend(code, [found](std::shared_ptr<Friend> f) { *found = std::move(f); });
    co_yield std::move(search);
  }
  if (*found == nullptr) {
    SearchFailed(eMessage::FOLLOW_TEXT_SEARCH_ERROR);
    co_return;
  }
  // The record goes into the table first, because both the lookup below and the row find the
  // player by code.
  UserData::Instance()->FriendState.UpdateByFriends({*found});
  m_searchResultCode = (*found)->UserCode;
  // The tab is set directly, not through SelectTab, which clears m_searchResultCode on a change of
  // tab and would lose the result just found.
  m_currentTab = eFriendViewTab::Search;
  if (m_toggleButtonGroup != nullptr) m_toggleButtonGroup->Select(static_cast<int>(eFriendViewTab::Search));
  std::vector<std::shared_ptr<Friend>> one;
  if (auto stored = UserData::Instance()->FriendState.FindFriend(m_searchResultCode)) one.push_back(stored);
  // Shown where the list stands: the scroll position is kept.
  ShowNodes(eFriendViewTab::Search, one, false);
  if (SelectTabEvent) SelectTabEvent(eFriendViewTab::Search);
}

// Brings the list up to date after a confirmed follow or unfollow. On the search tab only the rows
// with this code are set up again, so the player stays in place with the new state. Other tabs are
// rebuilt, since the change can alter who belongs in them. One of the two page callbacks runs
// last, after the list is current.
void FriendView::AfterFollowChange(const std::string& code, bool followed) {
  if (m_currentTab == eFriendViewTab::Search) {
    if (m_currentScroll != nullptr && m_currentScroll->PoolingScroll != nullptr) {
      for (const auto& content : m_currentScroll->PoolingScroll->GetPoolContents()) {
        auto row = engine::RefCast<FriendListItem>(content);
        if (row != nullptr && row->FriendCode() == code) row->Setup(code);
      }
    }
  } else {
    SelectTab(m_currentTab, true);
  }
  if (followed && OnFollowAction) OnFollowAction();
  if (!followed && OnRemoveFollowAction) OnRemoveFollowAction();
}

// The list is not touched until the popup calls back. A player the table lacks gets an empty name.
void FriendView::OnFollow(const std::string& code) {
  const std::shared_ptr<Friend> record = UserData::Instance()->FriendState.FindFriend(code);
  engine::Ref<FriendView> self(this);
  WindowMessagePopupManager::OpenFollowPopup(
      code, record != nullptr ? record->Nickname : std::string(), FollowPopupOrder,
      [self, code] {
        if (self != nullptr) self->AfterFollowChange(code, true);
      },
      nullptr, nullptr);
}

// Same path as OnFollow, but it passes false, so the unfollow callback is the one that runs.
void FriendView::OnRemoveFollow(const std::string& code) {
  const std::shared_ptr<Friend> record = UserData::Instance()->FriendState.FindFriend(code);
  engine::Ref<FriendView> self(this);
  WindowMessagePopupManager::OpenRemoveFollowPopup(
      code, record != nullptr ? record->Nickname : std::string(), FollowPopupOrder,
      [self, code] {
        if (self != nullptr) self->AfterFollowChange(code, false);
      },
      nullptr, nullptr);
}

void FriendView::OnFriendProfile(const std::string& code) {
  if (OnFriendProfileAction) OnFriendProfileAction(code);
}
