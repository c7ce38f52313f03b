#pragma once

#include <functional>
#include <memory>

#include "account/states/missions/MissionCouner.h"

class cMissionData;

enum class MissionStatus : int { InProgress = 0, Achieved = 1, Received = 2 };

enum class MissionConditionType : int {
  QuestClear = 2,
  PlayerRank = 14,
  BomSkilLevel = 34,
  JobSystemMaxLevel = 35,
  OtherMissionComplete = 36,
  QuestClear_UnitCardCondition = 40,
  QuestClear_UnitClassCondition = 41,
  QuestClear_UnitRarityCondition = 42,
  QuestClear_UnitAttrCondition = 43,
  EndlessChallengeBestSubjugation = 50,
};

// The state of one mission: its master row, status and linked counter.
class MissionItemState {
 public:
  MissionItemState(std::shared_ptr<const cMissionData> missionData, MissionStatus status)
      : MissionData(std::move(missionData)), Status(status) {}

  // Where a quest-clear mission reads whether a quest is cleared (1) or not (0); the quest
  // records answer it once they are wired, until then nothing counts as cleared.
  static std::function<int(int questId)>& QuestClearSource();

  int MissionId() const;
  bool IsReceived() const { return Status == MissionStatus::Received; }
  bool IsAchieved() const { return Status == MissionStatus::Achieved; }
  int Progress() const;
  void Update(const MissionItemState& other) {
    Status = other.Status;
    Counter = other.Counter;
  }
  int GetQuestClearProgress(int questId) const;

  std::shared_ptr<const cMissionData> MissionData;
  MissionStatus Status = MissionStatus::InProgress;
  std::shared_ptr<MissionCouner> Counter;
};
