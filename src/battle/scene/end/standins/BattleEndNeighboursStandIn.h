#pragma once

// STAND-IN for what the battle end hands over to that is not built yet: the home scene's start
// command (kept here and logged); alone it only logs the battle-log cache's clearing, which the client's result
// neighbours do on the account's cache. The quest-clear tracking and the tutorial step are the real ones. The
// client hands the result screens and the replay result page to the quest's result neighbours,
// which wrap this; alone (battle tests) their opening is logged and they close at once. The home
// and story issues replace this file.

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
