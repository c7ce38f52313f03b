/*
 * Shows missions by tab and runs the receipt of their rewards. The view keeps one node per mission
 * in m_MissionListNodes and the rows of the shown tab in m_CurrentMissionListNodes; folded
 * missions hang below a head node and are reached through it. Setup comes first and hands over the
 * window state, the optional event, mission or collection to show and the callback. Receiving one
 * mission is a batch of one, so single and collective receipt share one path. Queries such as
 * IsAllReceiveEnabled and OrderedCurrentNodes let callers read the result without touching the
 * scrolls.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "boot/menustate/WindowStateManager.h"
#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Text.h"
#include "ui/widgets/missions/MissionListContent.h"
#include "ui/widgets/missions/cMissionUIData.h"

class cAttentionToggleButton;
class cPoolingScroll;
class cToggleButton;
class cToggleButtonGroup;

// The mission list of the mission window and popups: missions by tab, receipt one by one or all
// at once, jumps, and how long the shown tab's missions last.
class MissionListView : public engine::Cloneable<MissionListView> {
 public:
  // Links a toggle to the mission type it selects and to its time limit display. The event tab's
  // toggle is hidden when no event mission is in term.
  struct MissionTab {
    engine::Ref<cToggleButton> ToggleButton;
    eMissionType MissionType = eMissionType::None;
    engine::Ref<engine::GameObject> LimitTextRoot;
    engine::Ref<engine::Text> LimitText;
  };
  struct CategoryScroll {
    engine::Ref<engine::GameObject> ScrollRoot;
    engine::Ref<cPoolingScroll> RecycleScroll;
    engine::Ref<engine::Transform> ContentRoot;
    engine::Ref<cMissionListContent> ContentTemplate;
    engine::Ref<cMissionListHierarchyContent> FoldableContentTemplate;
  };
  using NodePtr = std::shared_ptr<cMissionListNode>;
  static constexpr int DefaultRewardSortingOrder = 630;
  static constexpr int RewardSortingOrderOffset = 50;

  // Set on the screen template.
  CategoryScroll m_commonMissionScroll;
  CategoryScroll m_eventMissionScroll;
  engine::Ref<cToggleButtonGroup> m_MissionToggleGroup;
  std::vector<MissionTab> m_missionTabs;
  engine::Ref<engine::GameObject> m_allPresentButton;
  engine::Ref<cToggleButtonGroup> m_categoryCollectiveToggleGroup;
  engine::Ref<cAttentionToggleButton> m_categoryCollectiveToggleButton;

  void Setup(std::shared_ptr<WindowStateManager> stateManager, std::optional<int> sortingOrder, std::optional<int> eventId,
             std::optional<int> selectMissionId, std::optional<int> displayCollectiveId, bool hideTab,
             std::function<void()> receivedCallback);
  void OnAllReceive();
  // Wraps the id in a list so that one mission passes the same wallet cap check as a batch; over a
  // cap, nothing is sent.
  void RecivedMissionReward(int missionId) { RecivedMissionRewards({missionId}); }
  void RecivedMissionRewards(const std::vector<int>& missionIds);
  void UpdateMissionList() { SetMissionList(m_MissionType); }
  void TransitionMissionTarget(const std::shared_ptr<const cMissionData>& data);
  void SetMissionList(eMissionType missionType);
  void SwitchMissionType(eMissionType missionType, bool isCollectionTogglesSetup);

  static int MissionSort(MissionStatus state);
  static bool CategoryMatch(eMissionType selectType, eMissionType targetType);
  // Types other than Event share the common scroll. The result refers to a member of this view, so
  // it must not outlive the view.
  CategoryScroll& GetCategoryScroll(eMissionType missionType) {
    return missionType == eMissionType::Event ? m_eventMissionScroll : m_commonMissionScroll;
  }

  eMissionType MissionType() const { return m_MissionType; }
  const std::vector<NodePtr>& MissionListNodes() const { return m_MissionListNodes; }
  // Holds heads of fold groups and single rows in mission table order; folded children are found
  // only through their head's ChildNodes().
  const std::vector<NodePtr>& CurrentMissionListNodes() const { return m_CurrentMissionListNodes; }
  // The current nodes in the order the list shows them.
  std::vector<NodePtr> OrderedCurrentNodes() const;
  bool IsAllReceiveEnabled() const;
  bool IsReceiving() const { return m_receiving; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void PrepareScroll(CategoryScroll& area);
  bool IsTabNode(const NodePtr& node, eMissionType type) const;
  std::vector<NodePtr> TabNodes(eMissionType type) const;
  std::vector<NodePtr> CollectionNodes(int collectiveId) const;
  bool SetupCollectionToggles();
  void FillList();
  void UpdateBadges();
  void UpdateTimeLimit();
  static bool AnyReceivable(const std::vector<NodePtr>& nodes, bool withRewardStory);
  // Takes the ids by value, so the routine has its own list once the caller's vector is gone.
  static engine::Routine ReceiveRoutine(engine::Ref<MissionListView> self, std::vector<int> receivedIds, bool allAccepted);

  eMissionType m_MissionType = eMissionType::Daily;
  std::vector<NodePtr> m_MissionListNodes;
  std::vector<NodePtr> m_CurrentMissionListNodes;
  CategoryScroll* m_currentScroll = nullptr;
  std::shared_ptr<WindowStateManager> m_StateManager;
  std::optional<int> m_sortingOrder;
  std::optional<int> m_displayCollectiveId;
  std::function<void()> m_receivedCallback;
  bool m_hideTab = false;
  // Stays true after the server's answer until the reward view is closed; it does not mark the
  // request alone.
  bool m_receiving = false;
  bool m_hasCollections = false;
  std::vector<engine::Ref<cAttentionToggleButton>> m_collectionToggles;
};
