#pragma once

// STAND-IN for what the battle end hands over to where no home, story or result screens are
// there (the headless battle runner and the battle tests): the home scene's start command is kept
// here and logged, the battle-log cache's clearing is only logged, and the result screens and the
// replay result page are logged as opened and close at once. The quest-clear tracking and the
// tutorial step are the real ones. The client itself hands the battle end to the quest's result
// neighbours over the home's (boot/ClientWiring.cpp), not to this.

#include "battle/scene/end/BattleEndReport.h"

class BattleEndNeighboursStandIn : public IBattleEndNeighbours {
 public:
  void OpenReplayResult(const QuestData* quest, bool victory, std::function<void()> onClose) override;
  void OpenResult(const BattleResultRecord& record, std::optional<eMessage> popupMessage) override;
  void SendQuestClearEvent(int questId) override;
  void ClearBattleLogCache() override;
  void SetBeforeRecomend() override {}
  void SetAfterRecomend() override {}
  int CurrentTutorialStep() const override;
  bool TutorialMoveNextScene() override { return false; }
  bool HasHomeStartCommand() const override { return m_command.has_value(); }
  void SetHomeStartCommand(const BattleEndHomeCommand& command) override { m_command = command; }
  void MoveHomeScene() override;
  // The story through the battle's talk neighbours (the story tables and the full story scene).
  std::vector<std::string> NextStoryList(const std::string& chapterId, const std::string& storyId) override;
  void PlayStory(std::vector<std::string> list, std::function<void()> onEnd) override;
  void SetRewardNumberText(const std::string&) override {}

 private:
  std::optional<BattleEndHomeCommand> m_command;
};
