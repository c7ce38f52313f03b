#pragma once

#include <optional>

#include "battle/scene/end/BattleEndReport.h"
#include "boot/menustate/WindowStateManager.h"

// The battle end's way out of the battle scene: the out-of-battle tutorial's continuation, the
// shop-offer snapshots around the finish, the stories after the battle and the move to the home
// scene entering the state the battle end chose (Home, Home with a battle log, a quest category or
// a quest). The result screens are the result neighbours' (they wrap this one); alone, a result
// has no screen to open, which is logged, and the battle goes on at once.
class BattleEndHomeNeighbours : public IBattleEndNeighbours {
 public:
  void OpenReplayResult(const QuestData* quest, bool victory, std::function<void()> onClose) override;
  void OpenResult(const BattleResultRecord& record, std::optional<eMessage> popupMessage) override;
  void SendQuestClearEvent(int questId) override;
  void ClearBattleLogCache() override;
  void SetBeforeRecomend() override;
  void SetAfterRecomend() override;
  int CurrentTutorialStep() const override;
  bool TutorialMoveNextScene() override;
  bool HasHomeStartCommand() const override { return m_command.has_value(); }
  void SetHomeStartCommand(const BattleEndHomeCommand& command) override { m_command = command; }
  // The command is used once; the next battle chooses its own.
  void MoveHomeScene() override;
  std::vector<std::string> NextStoryList(const std::string& chapterId, const std::string& storyId) override;
  void PlayStory(std::vector<std::string> list, std::function<void()> onEnd) override;
  // The battle screen's drop counter.
  void SetRewardNumberText(const std::string& text) override;

  // The home state command of a start command.
  static WindowStateManager::Cmd StateCommand(const BattleEndHomeCommand& command);

 private:
  std::optional<BattleEndHomeCommand> m_command;
};
