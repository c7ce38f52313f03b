/*
 * Holds the data of one panel on a mission board and declares the toggle and the rows that display
 * it. PanelMissionUIData keeps the master rows it was built with and derives nodes from them in
 * SetupMissionUIData. Until that has run there are no nodes, so the achieved, completed and
 * receivable queries answer false and the id list is empty. PanelMissionToggleIcon is given its
 * states by the caller through Setup and the Active methods and does not read the panel data
 * itself.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/tasks/Routine.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/widgets/missions/MissionListContent.h"
#include "ui/widgets/missions/cMissionUIData.h"

class cToggleButton;

// One panel of an open panel board: its missions with their current progress and status.
class PanelMissionUIData {
 public:
  using Row = std::shared_ptr<const cMissionData>;
  using NodePtr = std::shared_ptr<cMissionListNode>;

  using ContentRow = ::PanelMissionContentData;

  // Stores the rows and dates and nothing more; SetupMissionUIData has to follow before progress
  // or status is asked for.
  PanelMissionUIData(ContentRow panelMissionContentData, Row panelMission, std::vector<Row> listMissions,
                     engine::Vector2 listMissionIconSize, std::optional<engine::DateTime> startDate,
                     std::optional<engine::DateTime> endDate);

  // The member hides the global type of the same name inside this class, hence the ContentRow
  // alias.
  ContentRow PanelMissionContentData;
  Row PanelMission;
  std::vector<Row> ListMissions;
  // Null until SetupMissionUIData has run.
  NodePtr PanelMissionNode;
  // One node per entry of ListMissions, in the same order.
  std::vector<NodePtr> ListMissionNodes;
  engine::Vector2 ListMissionIconSize{1.f, 1.f};
  std::optional<engine::DateTime> StartDate;
  std::optional<engine::DateTime> EndDate;

  // Rebuilds the nodes from the account mirror.
  void SetupMissionUIData();
  static NodePtr CreateMissionListNode(Row missionData, int progress, MissionStatus missionStatus);
  // The achieved list missions in list order, then the panel mission when it is achieved.
  std::vector<int> GetAllReceiveIds() const;

  int PanelMissionContentDataId() const { return PanelMissionContentData.id; }
  // 0 stands for a panel without a mission row.
  int PanelMissionId() const { return PanelMission != nullptr ? PanelMission->id : 0; }
  std::vector<NodePtr> AchievedListMissionNodes() const;
  bool CanAllReceivable() const;
  bool AnyProgress() const;
  bool IsRequestCompleteReceive() const;
  // Completed means the panel's own reward has been received; achieved, below, means it is earned
  // and still waiting to be collected.
  bool IsPanelCompleted() const { return PanelMissionNode != nullptr && PanelMissionNode->IsReceived(); }
  bool IsPanelAchieved() const { return PanelMissionNode != nullptr && PanelMissionNode->IsAchieved(); }
  bool IsReleased() const;
  engine::TimeSpan RemainingTime() const;
};

// One panel's toggle in the board's strip: its reward, received mark and lock.
class PanelMissionToggleIcon : public engine::Cloneable<PanelMissionToggleIcon> {
 public:
  // Name of the state in m_lockAnimator that plays the unlocking.
  static constexpr const char* UnlockStateName = "Openkey";

  engine::Ref<cToggleButton> m_toggleButton;
  engine::Ref<cIconBase> m_icon;
  // Decides whether the icon takes the tap itself or lets it through to the toggle.
  engine::Ref<engine::CanvasGroup> m_iconCanvasGroup;
  engine::Ref<engine::Text> m_countText;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::GameObject> m_received;
  // When this is null, ActiveReleased does nothing.
  engine::Ref<engine::GameObject> m_lockingRoot;
  engine::Ref<engine::Animator> m_lockAnimator;
  std::shared_ptr<const cMissionData> PanelMissionData;
  // Keeps its earlier value when a mission without a usable reward is set up.
  std::shared_ptr<cIconKeysData> RewardItemIconData;

  const engine::Ref<cToggleButton>& ToggleButton() const { return m_toggleButton; }
  int PanelMissionId() const { return PanelMissionData != nullptr ? PanelMissionData->id : 0; }

  void Setup(int missionId, bool activeReceived, bool isReleased);
  void Setup(std::shared_ptr<const cMissionData> missionData, bool activeReceived, bool isReleased);
  virtual void SetupIcon(const std::shared_ptr<const cMissionData>& missionData);
  void ActiveReceived(bool isActive);
  // Changes the look and the input of the toggle alone; whether the panel is really released is
  // answered by PanelMissionUIData::IsReleased.
  void ActiveReleased(bool isReleased);
  void SetupTitleText(const std::string& text);
  static void OnItemIconPress(const std::shared_ptr<cIconKeysData>& data) { cMissionListContent::OnIconPress(data); }
  // The toggle is expected to be in its locked look beforehand; callback runs once it has switched
  // to the released one.
  void StartUnlockAnimation(std::function<void()> callback);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  static engine::Routine PlayUnlockAnimation(engine::Ref<PanelMissionToggleIcon> self, std::function<void()> callback);
};

// A panel board's mission row: the reward text is the count alone.
class cMissionListPanelContent : public engine::Cloneable<cMissionListPanelContent, cMissionListContent> {
 public:
  void SetupRewards() override;
};

// A stand-alone beginner-panel row: the panel row's look with every display field present.
class cBeginnerPanelMissionListContent
    : public engine::Cloneable<cBeginnerPanelMissionListContent, cMissionListPanelContent> {
 public:
  void Setup(const std::shared_ptr<cMissionListNode>& node) override;
};
