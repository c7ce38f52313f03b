/*
 * Shows missions in tabs, with foldable groups, collection toggles, badges and time limits, and
 * collects their rewards. Setup connects the buttons and scrolls, then SetMissionList makes one
 * node per mission. SwitchMissionType picks the nodes of the chosen tab into
 * m_CurrentMissionListNodes, from which the list, the receive-all button and the event time limit
 * are drawn. Rewards run through RecivedMissionRewards and ReceiveRoutine, with m_receiving
 * barring a second request meanwhile. Callbacks hold a Ref to the view and test it, because the
 * view may be destroyed before they run.
 */
#include "missions/missions/MissionListView.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "account/states/TemporaryData.h"
#include "boot/jumps/StateCommandBuilder.h"
#include "engine/core/Debug.h"
#include "engine/core/RectTransform.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/tables/cMasterDate.h"
#include "missions/missions/MissionDataBase.h"
#include "missions/missions/MissionReceipt.h"
#include "server/access/ServerAccessManager.h"
#include "story/data/StoryDataBaseTables.h"
#include "story/data/StoryPlayFlow.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/dialogs/WindowPlayerRankupPage.h"
#include "ui/lists/cPoolingScroll.h"

namespace {

void SetMissionListShown(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (obj != nullptr) obj->SetActive(shown);
}

// Gives a zero size when there is no row template or its transform is not a RectTransform.
engine::Vector2 MissionRowSize(const engine::Ref<cMissionListContent>& row) {
  if (row == nullptr) return {};
  auto* rect = dynamic_cast<engine::RectTransform*>(row->transform());
  return rect != nullptr ? rect->sizeDelta() : engine::Vector2{};
}

// Missions with a reward story are kept out of receive-all and must be collected singly.
bool PlaysRewardStory(const MissionListView::NodePtr& node) {
  const auto& row = node->MissionData.MissionData();
  return row != nullptr && row->IsPlayRewardStory();
}

// Plays the reward story of a received mission: the story group of its id and category.
void PlayMissionRewardStory(const cMissionData& row) {
  int storyId = 0;
  try {
    // std::stoi throws both for text that does not start with a number and for a number out of int
    // range. Either way the mission is logged and no story plays.
    storyId = std::stoi(row.add_action_value);
  } catch (const std::exception&) {
    engine::Debug::LogError("missions: mission " + std::to_string(row.id) + " names no story id (\"" + row.add_action_value +
                            "\")");
    return;
  }
  auto stories = StoryDataBaseTables::Instance();
  std::optional<StoryDataBaseTables::StoryFamily> family =
      stories != nullptr ? stories->FindStoryGroup(storyId, row.add_action_key) : std::nullopt;
  if (!family || family->empty()) return;
  const StoryData* first = family->begin()->first;
  StoryPlayFlow::PreparationStoryPlay(first, *family, nullptr, nullptr, first);
}

}  // namespace

// After cloning, these references still point into the source object, and the map turns each into
// its counterpart in the copy. A new reference to a child object has to be added here too, or the
// copy would go on driving the original's widgets.
void MissionListView::OnCloned(const engine::CloneMap& map) {
  for (CategoryScroll* area : {&m_commonMissionScroll, &m_eventMissionScroll}) {
    area->ScrollRoot = map(area->ScrollRoot);
    area->RecycleScroll = map(area->RecycleScroll);
    area->ContentRoot = map(area->ContentRoot);
    area->ContentTemplate = map(area->ContentTemplate);
    area->FoldableContentTemplate = map(area->FoldableContentTemplate);
  }
  m_MissionToggleGroup = map(m_MissionToggleGroup);
  for (MissionTab& tab : m_missionTabs) {
    tab.ToggleButton = map(tab.ToggleButton);
    tab.LimitTextRoot = map(tab.LimitTextRoot);
    tab.LimitText = map(tab.LimitText);
  }
  m_allPresentButton = map(m_allPresentButton);
  m_categoryCollectiveToggleGroup = map(m_categoryCollectiveToggleGroup);
  m_categoryCollectiveToggleButton = map(m_categoryCollectiveToggleButton);
}

// Rank in the list, lowest first: rewards waiting to be collected, then missions under way, then
// those already received. An unexpected value ranks with the missions under way.
int MissionListView::MissionSort(MissionStatus state) {
  switch (state) {
    case MissionStatus::Achieved: return 0;
    case MissionStatus::InProgress: return 1;
    case MissionStatus::Received: return 2;
  }
  return 1;
}

// The match is one-sided: the Normal tab also takes BeginnerPanel missions, but selecting
// BeginnerPanel does not bring in Normal ones.
bool MissionListView::CategoryMatch(eMissionType selectType, eMissionType targetType) {
  return selectType == targetType || (selectType == eMissionType::Normal && targetType == eMissionType::BeginnerPanel);
}

// The scroll callbacks must be in place before SetMissionList fills a scroll. An event id takes
// precedence over a collection id, and a mission to select is handled last, so its category has
// the final say over the tab.
void MissionListView::Setup(std::shared_ptr<WindowStateManager> stateManager, std::optional<int> sortingOrder,
                            std::optional<int> eventId, std::optional<int> selectMissionId,
                            std::optional<int> displayCollectiveId, bool hideTab, std::function<void()> receivedCallback) {
  m_StateManager = std::move(stateManager);
  m_receivedCallback = std::move(receivedCallback);
  m_sortingOrder = sortingOrder;
  m_displayCollectiveId = displayCollectiveId;
  m_hideTab = hideTab;
  if (hideTab) {
    if (m_MissionToggleGroup != nullptr) m_MissionToggleGroup->gameObject()->SetActive(false);
    if (m_categoryCollectiveToggleGroup != nullptr) m_categoryCollectiveToggleGroup->gameObject()->SetActive(false);
  }
  for (const MissionTab& tab : m_missionTabs) SetMissionListShown(tab.LimitTextRoot, false);

  engine::Ref<MissionListView> self(this);
  if (m_MissionToggleGroup != nullptr) {
    for (const MissionTab& tab : m_missionTabs) {
      // The button number is the enum value itself, which lets the press event cast it straight
      // back to a mission type.
      if (tab.ToggleButton != nullptr) m_MissionToggleGroup->Add(tab.ToggleButton, static_cast<int>(tab.MissionType), false);
    }
    m_MissionToggleGroup->SetPressEvent([self](int type) {
      if (self == nullptr) return;
      self->m_MissionType = static_cast<eMissionType>(type);
      self->SwitchMissionType(self->m_MissionType, true);
    });
  }
  if (m_categoryCollectiveToggleGroup != nullptr) {
    m_categoryCollectiveToggleGroup->SetPressEvent([self](int) {
      // Passes false so that the toggles are not rebuilt: a rebuild would destroy the very toggle
      // that was just pressed.
      if (self != nullptr) self->SwitchMissionType(self->m_MissionType, false);
    });
  }
  PrepareScroll(m_commonMissionScroll);
  PrepareScroll(m_eventMissionScroll);
  // Runs before the choices below because it creates the nodes they search and the collection
  // toggles they select.
  SetMissionList(eMissionType::Daily);

  auto missions = MissionDataBase::Instance();
  if (eventId) {
    m_MissionType = eMissionType::Event;
    if (auto collection = missions->GetCategoryCollectiveDataFromEventId(*eventId)) {
      if (m_categoryCollectiveToggleGroup != nullptr) m_categoryCollectiveToggleGroup->Select(collection->id);
    }
    SwitchMissionType(eMissionType::Event, false);
  } else if (displayCollectiveId) {
    // Takes the first released mission of the collection, or failing that its first mission. Only
    // the category matters here: an event collection moves the view to the event tab, and anything
    // else stays on the daily tab, filtered by the collection.
    NodePtr found;
    for (const NodePtr& node : m_MissionListNodes) {
      const auto& row = node->MissionData.MissionData();
      if (row == nullptr || !row->IsMathCategoryCollective(*displayCollectiveId)) continue;
      if (row->IsReleased()) {
        found = node;
        break;
      }
      if (found == nullptr) found = node;
    }
    if (found != nullptr && found->MissionData.MissionData()->category == eMissionType::Event) {
      m_MissionType = eMissionType::Event;
      if (m_categoryCollectiveToggleGroup != nullptr) m_categoryCollectiveToggleGroup->Select(*displayCollectiveId);
      SwitchMissionType(eMissionType::Event, false);
    }
  }
  if (selectMissionId) {
    if (auto row = missions->GetData(*selectMissionId)) {
      m_MissionType = row->category;
      SwitchMissionType(row->category, true);
      // Only nodes in the current list can be scrolled to. A mission folded under another one is
      // not among them, so the tab changes but the list stays at the top.
      for (const NodePtr& node : m_CurrentMissionListNodes) {
        if (node->MissionId() != *selectMissionId) continue;
        if (m_currentScroll != nullptr && m_currentScroll->RecycleScroll != nullptr)
          m_currentScroll->RecycleScroll->ScrollTo(node, true);
        break;
      }
    }
  }
}

// Gives one scroll its callbacks for choosing, creating and filling rows. The templates are hidden
// first because they serve only as sources for copies.
void MissionListView::PrepareScroll(CategoryScroll& area) {
  if (area.ContentTemplate != nullptr) area.ContentTemplate->gameObject()->SetActive(false);
  if (area.FoldableContentTemplate != nullptr) area.FoldableContentTemplate->gameObject()->SetActive(false);
  if (area.RecycleScroll == nullptr) return;
  engine::Ref<MissionListView> self(this);
  // The callbacks keep this pointer to a member of the view, so the area must stay at the same
  // address for as long as the scroll can call them.
  CategoryScroll* areaPtr = &area;
  area.RecycleScroll->ContentPrefabFunc = [areaPtr](const IRecycleScrollNodePtr& node) -> cPoolingScroll::ContentRef {
    auto mission = std::dynamic_pointer_cast<cMissionListNode>(node);
    if (mission != nullptr && mission->IsFoldable && areaPtr->FoldableContentTemplate != nullptr)
      return areaPtr->FoldableContentTemplate;
    return areaPtr->ContentTemplate;
  };
  area.RecycleScroll->ContentCreateWithPrefabFunc =
      [areaPtr](cPoolingScroll::ContentRef prefab) -> cPoolingScroll::ContentRef {
    if (prefab == nullptr) return {};
    engine::Ref<ScrollContentBase<>> row = engine::Instantiate(prefab, areaPtr->ContentRoot.get());
    // The template is inactive, and so is a fresh copy of it; without this the row would not be
    // seen.
    if (row != nullptr) row->gameObject()->SetActive(true);
    return row;
  };
  area.RecycleScroll->SetupContentFunc = [self, areaPtr](cPoolingScroll::ContentRef content,
                                                         const IRecycleScrollNodePtr& node) {
    if (self == nullptr) return;
    auto mission = std::dynamic_pointer_cast<cMissionListNode>(node);
    if (mission == nullptr) return;
    auto challenge = [self](std::shared_ptr<const cMissionData> data) {
      if (self != nullptr) self->TransitionMissionTarget(data);
    };
    auto receive = [self](int missionId) {
      if (self != nullptr) self->RecivedMissionReward(missionId);
    };
    // A group row takes the two actions through its Setup, while a single row gets them just
    // before its own. The cast gives null for the other kind of row, which picks the branch.
    if (auto group = engine::RefCast<cMissionListHierarchyContent>(content)) {
      group->Setup(engine::Ref<cRecycleScroll>(areaPtr->RecycleScroll), mission, challenge, receive);
    } else if (auto row = engine::RefCast<cMissionListContent>(content)) {
      row->SetButtonAction(challenge, receive);
      row->Setup(mission);
    }
  };
  area.RecycleScroll->EnableAutoUpdateRects = true;
}

// Rebuilds the nodes for missions of every category, not just for missionType, so a later tab
// switch needs only to filter. The type decides the row size, whether groups are possible and
// which tab is shown at the end.
void MissionListView::SetMissionList(eMissionType missionType) {
  CategoryScroll& area = GetCategoryScroll(missionType);
  const engine::Vector2 size = MissionRowSize(area.ContentTemplate);
  const bool groups = area.FoldableContentTemplate != nullptr;
  m_MissionListNodes.clear();
  std::map<int, std::vector<NodePtr>> receivedGroups;
  std::map<int, std::vector<NodePtr>> progressGroups;
  std::vector<int> groupOrder;
  for (const auto& row : MissionDataBase::Instance()->GetArray()) {
    auto node = std::make_shared<cMissionListNode>(cMissionUIData::FromAccount(row));
    node->NodeSize = size;
    m_MissionListNodes.push_back(node);
    // An achieved mission never joins a group, so a reward that can be collected is not hidden
    // under a folded row.
    if (row->foldable_tag == 0 || !groups || node->IsAchieved()) continue;
    // Received and unreceived missions with the same tag form separate groups. If tag 5 has two
    // received and two running missions, it ends up as two foldable rows.
    auto& group = node->IsReceived() ? receivedGroups[row->foldable_tag] : progressGroups[row->foldable_tag];
    group.push_back(node);
  }
  auto fold = [](std::vector<NodePtr> group, bool received) {
    // A lone mission stays an ordinary row, since there is nothing to fold under it.
    if (group.size() < 2) return;
    // Of the received, the last one heads the group.
    if (received) std::rotate(group.begin(), group.end() - 1, group.end());
    // For received missions a, b, c the rotation gives c, a, b: c becomes the head and a and b its
    // children. Groups still in progress are headed by their first mission.
    const NodePtr& head = group.front();
    for (std::size_t i = 1; i < group.size(); ++i) head->AddChild(group[i]);
    head->IsFoldable = true;
    if (!head->IsFold) head->SetFold(true, 0.f);
  };
  for (auto& [tag, group] : receivedGroups) fold(group, true);
  for (auto& [tag, group] : progressGroups) fold(group, false);
  SwitchMissionType(missionType, true);
}

// A node with a parent is shown through the head of its group, so only nodes without one count as
// rows of a tab. Passing this test also guarantees that mission data is present, which the filters
// and the sorting rely on.
bool MissionListView::IsTabNode(const NodePtr& node, eMissionType type) const {
  const auto& row = node->MissionData.MissionData();
  return node->ParentNode == nullptr && row != nullptr && CategoryMatch(type, row->category) && row->IsReleased();
}

std::vector<MissionListView::NodePtr> MissionListView::TabNodes(eMissionType type) const {
  std::vector<NodePtr> nodes;
  for (const NodePtr& node : m_MissionListNodes) {
    if (IsTabNode(node, type)) nodes.push_back(node);
  }
  return nodes;
}

// Starts from the event tab's rows, so folded children and unreleased missions are already gone.
std::vector<MissionListView::NodePtr> MissionListView::CollectionNodes(int collectiveId) const {
  std::vector<NodePtr> nodes;
  for (const NodePtr& node : TabNodes(eMissionType::Event)) {
    if (node->MissionData.MissionData()->IsMathCategoryCollective(collectiveId)) nodes.push_back(node);
  }
  return nodes;
}

// Redraws everything for one tab. With isCollectionTogglesSetup the collection toggles are rebuilt
// first, since the event list depends on which of them is selected; without it, the result of the
// last rebuild in m_hasCollections still holds.
void MissionListView::SwitchMissionType(eMissionType missionType, bool isCollectionTogglesSetup) {
  if (isCollectionTogglesSetup) {
    m_hasCollections = SetupCollectionToggles();
    for (const MissionTab& tab : m_missionTabs) {
      if (tab.MissionType == eMissionType::Event && tab.ToggleButton != nullptr)
        tab.ToggleButton->gameObject()->SetActive(m_hasCollections);
    }
  }
  // A hidden event tab is never shown, also when asked for by an event id.
  if (!m_hasCollections && missionType == eMissionType::Event && !m_hideTab) {
    // Both are changed because the local value picks the nodes and the scroll, while
    // UpdateTimeLimit and the collection toggles read the member.
    missionType = eMissionType::Daily;
    m_MissionType = eMissionType::Daily;
  }
  if (missionType == eMissionType::Event) {
    const int selected =
        m_categoryCollectiveToggleGroup != nullptr ? m_categoryCollectiveToggleGroup->GetSelectButtonNumber() : 0;
    // A negative selection number is treated as 0.
    m_CurrentMissionListNodes = CollectionNodes(std::max(selected, 0));
  } else if (m_displayCollectiveId) {
    m_CurrentMissionListNodes.clear();
    for (const NodePtr& node : TabNodes(missionType)) {
      if (node->MissionData.MissionData()->IsMathCategoryCollective(*m_displayCollectiveId))
        m_CurrentMissionListNodes.push_back(node);
    }
  } else {
    m_CurrentMissionListNodes = TabNodes(missionType);
  }
  // Brings the tab buttons into line when the switch came from Setup or fell back to Daily, and
  // not from a press.
  if (m_MissionToggleGroup != nullptr) m_MissionToggleGroup->Select(static_cast<int>(missionType));
  // Must be set before FillList, which shows and fills whichever scroll this points to.
  m_currentScroll = &GetCategoryScroll(missionType);
  FillList();
  UpdateBadges();
  UpdateTimeLimit();
}

// Rebuilds one toggle per collection that has rows in the event tab, and returns whether the event
// tab has anything to offer. The previous choice is kept where possible.
bool MissionListView::SetupCollectionToggles() {
  if (m_categoryCollectiveToggleGroup == nullptr) return false;
  m_categoryCollectiveToggleGroup->gameObject()->SetActive(true);
  // Read before the group is emptied, so the choice can be restored once the new toggles exist.
  const int remembered = m_categoryCollectiveToggleGroup->GetSelectButtonNumber();
  m_categoryCollectiveToggleGroup->RemoveAll();
  for (const auto& cloned : m_collectionToggles) {
    if (cloned != nullptr) engine::Destroy(cloned->gameObject());
  }
  m_collectionToggles.clear();
  std::vector<int> ids;
  for (const NodePtr& node : TabNodes(eMissionType::Event)) {
    const int id = node->MissionData.MissionData()->category_collective;
    // Collects each collection once, in the order its missions appear; missions with collection 0
    // belong to none and get no toggle.
    if (id != 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  // With the tabs hidden and a fixed collection, that collection must be among those found; other
  // collections do not help, as the user could not switch to them.
  if (ids.empty() ||
      (m_hideTab && m_displayCollectiveId && std::find(ids.begin(), ids.end(), *m_displayCollectiveId) == ids.end())) {
    m_categoryCollectiveToggleGroup->gameObject()->SetActive(false);
    return false;
  }
  std::vector<std::shared_ptr<const cMissionCategoryCollectiveData>> collections;
  for (int id : ids) {
    if (auto row = MissionDataBase::Instance()->GetCategoryCollectiveData(id)) {
      collections.push_back(row);
    } else {
      engine::Debug::LogWarning("missions: no collection row " + std::to_string(id) + "; its missions get no toggle");
    }
  }
  // The highest priority comes first and ties keep the order in which they were found: priorities
  // 1, 5, 5 become 5, 5, 1.
  std::stable_sort(collections.begin(), collections.end(),
                   [](const auto& a, const auto& b) { return a->sort_priority > b->sort_priority; });
  if (m_categoryCollectiveToggleButton != nullptr) {
    // The template is switched on while it is copied, so that the copies start out active, and is
    // hidden again after the loop.
    m_categoryCollectiveToggleButton->gameObject()->SetActive(true);
    engine::Transform* parent = m_categoryCollectiveToggleButton->transform()->parent();
    for (const auto& collection : collections) {
      engine::Ref<cAttentionToggleButton> toggle = engine::Instantiate(m_categoryCollectiveToggleButton, parent);
      if (toggle == nullptr) continue;
      toggle->SetText(collection->title);
      toggle->SetAttention(AnyReceivable(CollectionNodes(collection->id), true));
      m_categoryCollectiveToggleGroup->Add(toggle, collection->id, false);
      m_collectionToggles.push_back(toggle);
    }
    m_categoryCollectiveToggleButton->gameObject()->SetActive(false);
  }
  if (remembered > 0) m_categoryCollectiveToggleGroup->Select(remembered);
  // Covers the first build and a remembered collection that has since gone: if nothing is
  // selected, the one with the highest priority is.
  if (m_categoryCollectiveToggleGroup->GetSelectButtonNumber() <= 0 && !collections.empty())
    m_categoryCollectiveToggleGroup->Select(collections.front()->id);
  // A single toggle offers no choice, so the group stays hidden. The method still returns true,
  // which keeps the event tab available.
  m_categoryCollectiveToggleGroup->gameObject()->SetActive(!m_hideTab && m_collectionToggles.size() > 1);
  return true;
}

// Compares status rank, then sort_priority, then id, each ascending. An achieved mission with
// priority 9 thus comes before a received one with priority 1, because (0, 9) is less than (2, 1).
std::vector<MissionListView::NodePtr> MissionListView::OrderedCurrentNodes() const {
  std::vector<NodePtr> ordered = m_CurrentMissionListNodes;
  std::stable_sort(ordered.begin(), ordered.end(), [](const NodePtr& a, const NodePtr& b) {
    const auto ka =
        std::make_tuple(MissionSort(a->MissionData.Status()), a->MissionData.MissionData()->sort_priority, a->MissionId());
    const auto kb =
        std::make_tuple(MissionSort(b->MissionData.Status()), b->MissionData.MissionData()->sort_priority, b->MissionId());
    return ka < kb;
  });
  return ordered;
}

// Shows the root of the current scroll and hides the other, then hands over the sorted nodes.
// Every refill returns the list to the top.
void MissionListView::FillList() {
  SetMissionListShown(m_commonMissionScroll.ScrollRoot, m_currentScroll == &m_commonMissionScroll);
  SetMissionListShown(m_eventMissionScroll.ScrollRoot, m_currentScroll == &m_eventMissionScroll);
  if (m_currentScroll == nullptr || m_currentScroll->RecycleScroll == nullptr) return;
  const std::vector<NodePtr> ordered = OrderedCurrentNodes();
  m_currentScroll->RecycleScroll->Setup(std::vector<IRecycleScrollNodePtr>(ordered.begin(), ordered.end()));
  m_currentScroll->RecycleScroll->SetScrollPos({0.f, 0.f});
  m_currentScroll->RecycleScroll->ForceUpdateNode();
}

// withRewardStory is true for badges, which point out every reward, and false for receive-all,
// which leaves out the missions with a story.
bool MissionListView::AnyReceivable(const std::vector<NodePtr>& nodes, bool withRewardStory) {
  return std::any_of(nodes.begin(), nodes.end(), [withRewardStory](const NodePtr& node) {
    return node->CanReceivable() && (withRewardStory || !PlaysRewardStory(node));
  });
}

// Uses the same test as OnAllReceive, so the button can be pressed only when at least one id would
// be sent.
bool MissionListView::IsAllReceiveEnabled() const { return AnyReceivable(m_CurrentMissionListNodes, false); }

// A tab can carry a badge while the receive-all button is disabled: that happens when its only
// waiting rewards belong to missions with a story.
void MissionListView::UpdateBadges() {
  for (const MissionTab& tab : m_missionTabs) {
    auto attention = engine::RefCast<cAttentionToggleButton>(tab.ToggleButton);
    if (attention == nullptr) continue;
    attention->SetAttention(AnyReceivable(TabNodes(tab.MissionType), true));
  }
  if (m_allPresentButton != nullptr) {
    if (auto button = m_allPresentButton->GetComponent<engine::Button>()) button->SetInteractable(IsAllReceiveEnabled());
  }
}

// The event tab shows the latest end date in its list, while the weekly and daily tabs count down
// to the next reset. Other types show their limit root with an empty text.
void MissionListView::UpdateTimeLimit() {
  std::string text;
  switch (m_MissionType) {
    case eMissionType::Event: {
      std::optional<engine::DateTime> latest;
      for (const NodePtr& node : m_CurrentMissionListNodes) {
        const auto& row = node->MissionData.MissionData();
        // Missions without an end date do not count, nor do dates that give no value. With ends on
        // the 10th and the 20th and one mission without an end, the 20th is shown.
        if (row->endDate.empty()) continue;
        bool broken = false;
        const auto end = cMasterDate::ParseOnce(row->endDate, {"mission_data", "endDate", row->id}, broken);
        if (end && (!latest || *end > *latest)) latest = end;
      }
      // With no usable date there is nothing to show, so the limit texts of all tabs are hidden,
      // including one left from the previous tab.
      if (!latest) {
        for (const MissionTab& tab : m_missionTabs) SetMissionListShown(tab.LimitTextRoot, false);
        return;
      }
      const std::string format = cMessageExpand::GetMessage(eMessage::MISSION_LIMIT_EVENT).message();
      // If the message's format cannot be applied, the date appears in its default form.
      text = latest->TryFormat(format).value_or(latest->ToString());
      break;
    }
    case eMissionType::Weekly:
      text = ExtraDefine::GetCommonTimerText(
          ClientTime::CalcTimeSpanFronNow(ClientTime::GetNextBeginningOfWeek(std::nullopt, engine::DayOfWeek::Sunday)));
      break;
    case eMissionType::Daily:
      text = ExtraDefine::GetCommonTimerText(ClientTime::CalcTimeSpanFronNow(ClientTime::GetNextBeginningOfDay()));
      break;
    default: break;
  }
  for (const MissionTab& tab : m_missionTabs) {
    const bool shown = tab.MissionType == m_MissionType;
    SetMissionListShown(tab.LimitTextRoot, shown);
    if (shown && tab.LimitText != nullptr) tab.LimitText->SetText(text);
  }
}

void MissionListView::OnAllReceive() {
  std::vector<int> ids;
  for (const NodePtr& node : m_CurrentMissionListNodes) {
    if (node->CanReceivable() && !PlaysRewardStory(node)) ids.push_back(node->MissionId());
  }
  if (!ids.empty()) RecivedMissionRewards(ids);
}

// Ignores the call while an earlier request is running or when there is nothing to collect.
// m_receiving takes its value from the request and is cleared by the failure callback or, after
// success, by ReceiveRoutine.
void MissionListView::RecivedMissionRewards(const std::vector<int>& missionIds) {
  if (m_receiving || missionIds.empty()) return;
  engine::Ref<MissionListView> self(this);
  m_receiving = MissionReceipt::Request(
      missionIds,
      [self](std::vector<int> received, bool allAccepted) {
        if (self != nullptr) self->StartRoutine(ReceiveRoutine(self, std::move(received), allAccepted));
      },
      [self] {
        // The list stays as it was.
        if (self != nullptr) self->m_receiving = false;
      });
}

// Takes the view as a Ref parameter, which the coroutine keeps across its wait, and not through
// this.
engine::Routine MissionListView::ReceiveRoutine(engine::Ref<MissionListView> self, std::vector<int> receivedIds,
                                                bool allAccepted) {
  const int order = self->m_sortingOrder ? *self->m_sortingOrder + RewardSortingOrderOffset : DefaultRewardSortingOrder;
  co_yield MissionReceipt::ShowRewards(receivedIds, allAccepted, order);
  // The view may have been destroyed while the rewards were on screen, so nothing of it is touched
  // before this test.
  if (self == nullptr) co_return;
  // Cleared before the callback, so that a new request can be made from there. The list is updated
  // first as well, so the callback finds it in its new state.
  self->m_receiving = false;
  self->UpdateMissionList();
  if (self->m_receivedCallback) self->m_receivedCallback();
  for (int id : receivedIds) {
    auto row = MissionDataBase::Instance()->GetData(id);
    if (row != nullptr && row->IsPlayRewardStory()) {
      PlayMissionRewardStory(*row);
      // At most one story plays per receipt: the first received mission that has one ends the
      // search.
      break;
    }
  }
}

void MissionListView::TransitionMissionTarget(const std::shared_ptr<const cMissionData>& data) {
  if (data == nullptr) return;
  StateCommandFactory factory;
  auto cmd = StateCommandBuilder::TargetBuildStateCommand(data->target, static_cast<TransitionCategory>(data->transition),
                                                          data->transition_value, factory);
  // A target that gives no command, or a view set up without a state manager, leaves the player on
  // the current screen.
  if (cmd != nullptr && m_StateManager != nullptr) m_StateManager->ChangeState(cmd);
}
