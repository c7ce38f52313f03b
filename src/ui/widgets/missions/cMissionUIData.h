#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "account/states/missions/MissionItemState.h"
#include "masterdata/missions/cMissionDataTable.h"
#include "ui/lists/cFoldableScrollNode.h"

class cIconKeysData;

// One mission as a list shows it: its row, the server's progress and status.
class cMissionUIData {
 public:
  using Row = std::shared_ptr<const cMissionData>;
  using RewardIcon = std::pair<std::shared_ptr<cIconKeysData>, int64_t>;

  cMissionUIData(Row missionData, int progress, MissionStatus status)
      : m_MissionData(std::move(missionData)), m_Progress(progress), m_MissionStatus(status) {}
  // From the account mirror: the state's status and progress, InProgress and 0 without a state.
  static cMissionUIData FromAccount(Row missionData);

  const Row& MissionData() const { return m_MissionData; }
  int Progress() const { return m_Progress; }
  MissionStatus Status() const { return m_MissionStatus; }
  int MissionId() const { return m_MissionData != nullptr ? m_MissionData->id : 0; }
  bool IsProgress() const { return m_MissionStatus == MissionStatus::InProgress; }
  bool IsAchieved() const { return m_MissionStatus == MissionStatus::Achieved; }
  bool IsReceived() const { return m_MissionStatus == MissionStatus::Received; }
  bool IsCategoryCollectiveData() const { return m_MissionData != nullptr && m_MissionData->IsCategoryCollectiveData(); }
  // Every reward with a wallet category, a wallet name and a count above 0, in reward order.
  std::vector<RewardIcon> GetRewardIcons() const;

 private:
  Row m_MissionData;
  int m_Progress = 0;
  MissionStatus m_MissionStatus = MissionStatus::InProgress;
};

// One row of a mission list; a group row holds the missions folded under it as child nodes.
class cMissionListNode : public cHierarchyScrollNode {
 public:
  explicit cMissionListNode(cMissionUIData missionData)
      : cHierarchyScrollNode(engine::Vector2{0.f, 0.f}), MissionData(std::move(missionData)) {}

  cMissionUIData MissionData;
  bool HideFlag = false;

  int MissionId() const { return MissionData.MissionId(); }
  bool IsProgress() const { return MissionData.IsProgress(); }
  bool IsAchieved() const { return MissionData.IsAchieved(); }
  bool IsReceived() const { return MissionData.IsReceived(); }
  bool CanReceivable() const { return !HideFlag && MissionData.IsAchieved(); }
  bool IsExclude() const override { return HideFlag; }
};
