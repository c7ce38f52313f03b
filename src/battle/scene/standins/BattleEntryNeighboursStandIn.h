#pragma once

// STAND-IN for what the battle's entry points need outside the battle and is not built yet:
// the scratch record of the quest being started (kept here), the story chain (a story is its
// own single scene) and the story scene (nothing plays; the battle follows at once), the
// out-of-battle tutorial (finished; the battle tutorial decides by the quest) and the notice of
// a replay that cannot start (logged). The foundation, story, home and tutorial issues replace
// this file.

#include <optional>

#include "battle/scene/entry/IBattleEntryNeighbours.h"
#include "battle/scene/tutorial/GameTutorialManager.h"
#include "masterdata/quest/QuestData.h"

class BattleEntryNeighboursStandIn : public IBattleEntryNeighbours {
 public:
  static constexpr int TutorialStepEnd = TutorialEndStep;

  void SetQuest(const QuestData& quest) override { m_quest = quest; }
  std::vector<std::string> GetNextListInMainAndEvent(const std::string& chapterId,
                                                     const std::string& storyId) override;
  void CallGameAdv(std::vector<std::string> stories, std::function<void()> onEnd, bool isBgmRestart) override;
  int CurrentTutorialStep() const override { return TutorialStepEnd; }
  bool IsTutorialBattle(int questId) const override { return GameTutorialManager::IsTutorialBattle(questId); }
  void ShowReplayImportError(GameRecorderData::eImportStatus status) override;

  const std::optional<QuestData>& Quest() const { return m_quest; }

 private:
  std::optional<QuestData> m_quest;
};
