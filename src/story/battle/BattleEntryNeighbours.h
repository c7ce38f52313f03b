#pragma once

#include "battle/scene/entry/IBattleEntryNeighbours.h"

// What the battle's entry points reach outside the battle: the scratch record of the quest being
// started, the story tables and the full story scene for the pre-battle story, the out-of-battle
// tutorial's step, the battle tutorial, and the dialog for a battle log that cannot be replayed.
class BattleEntryNeighbours : public IBattleEntryNeighbours {
 public:
  // The canvas order of the dialog, the one the result screens give theirs.
  static constexpr int ReplayErrorOrder = 1400;

  void SetQuest(const QuestData& quest) override;
  std::vector<std::string> GetNextListInMainAndEvent(const std::string& chapterId, const std::string& storyId) override;
  void CallGameAdv(std::vector<std::string> stories, std::function<void()> onEnd, bool isBgmRestart) override;
  int CurrentTutorialStep() const override;
  // The tutorial's own end test: a progress value that is no step is not the end.
  bool IsEndTutorial() const override;
  bool IsTutorialBattle(int questId) const override;
  void ShowReplayImportError(GameRecorderData::eImportStatus status) override;
};
