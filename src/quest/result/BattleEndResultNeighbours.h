#pragma once

#include <memory>

#include "battle/scene/end/BattleEndReport.h"
#include "quest/result/cResultData.h"

// The battle end's hand-over to the result screens and the replay result page; every other call
// goes to the neighbours given.
class BattleEndResultNeighbours : public IBattleEndNeighbours {
 public:
  explicit BattleEndResultNeighbours(std::shared_ptr<IBattleEndNeighbours> others) : m_others(std::move(others)) {}

  void OpenReplayResult(const QuestData* quest, bool victory, std::function<void()> onClose) override;
  void OpenResult(const BattleResultRecord& record, std::optional<eMessage> popupMessage) override;
  // The result screens' record of the battle end's record.
  static std::shared_ptr<cResultData> MakeResultData(const BattleResultRecord& record);

  void SendQuestClearEvent(int questId) override { m_others->SendQuestClearEvent(questId); }
  // The account mirror owns the cache: a finished battle makes its listing stale.
  void ClearBattleLogCache() override;
  void SetBeforeRecomend() override { m_others->SetBeforeRecomend(); }
  void SetAfterRecomend() override { m_others->SetAfterRecomend(); }
  int CurrentTutorialStep() const override { return m_others->CurrentTutorialStep(); }
  bool TutorialMoveNextScene() override { return m_others->TutorialMoveNextScene(); }
  bool HasHomeStartCommand() const override { return m_others->HasHomeStartCommand(); }
  void SetHomeStartCommand(const BattleEndHomeCommand& command) override { m_others->SetHomeStartCommand(command); }
  void MoveHomeScene() override { m_others->MoveHomeScene(); }
  std::vector<std::string> NextStoryList(const std::string& chapterId, const std::string& storyId) override {
    return m_others->NextStoryList(chapterId, storyId);
  }
  void PlayStory(std::vector<std::string> list, std::function<void()> onEnd) override {
    m_others->PlayStory(std::move(list), std::move(onEnd));
  }
  void SetRewardNumberText(const std::string& text) override { m_others->SetRewardNumberText(text); }

 private:
  std::shared_ptr<IBattleEndNeighbours> m_others;
};
