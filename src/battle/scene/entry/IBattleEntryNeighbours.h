#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/core/record/GameRecorderData.h"

class QuestData;

// What the battle's entry points call outside the battle: the scratch record of the quest being
// started, the story tables and the story scene, the tutorial steps, and the notice of a replay
// that cannot start. Found through the service locator; the composition root binds it.
class IBattleEntryNeighbours {
 public:
  static constexpr const char* kServiceName = "battle entry neighbours service";
  virtual ~IBattleEntryNeighbours() = default;

  virtual void SetQuest(const QuestData& quest) = 0;
  // The story scene ids that make up a story, from its start in a chapter.
  virtual std::vector<std::string> GetNextListInMainAndEvent(const std::string& chapterId, const std::string& storyId) = 0;
  // Plays the stories as an overlay scene and calls onEnd afterwards.
  virtual void CallGameAdv(std::vector<std::string> stories, std::function<void()> onEnd, bool isBgmRestart) = 0;
  // The out-of-battle tutorial step.
  virtual int CurrentTutorialStep() const = 0;
  static constexpr int TutorialEndStep = 9999;
  virtual bool IsEndTutorial() const { return CurrentTutorialStep() == TutorialEndStep; }
  virtual bool IsTutorialBattle(int questId) const = 0;
  virtual void ShowReplayImportError(GameRecorderData::eImportStatus status) = 0;
};
