/*
 * Passes the battle's requests on to the story, tutorial and dialog code through their singletons
 * and static functions. The object holds no state of its own: the quest handed to SetQuest goes
 * into TemporaryData, where later screens can read it.
 */
#include "story/battle/BattleEntryNeighbours.h"

#include "account/states/TemporaryData.h"
#include "battle/scene/tutorial/GameTutorialManager.h"
#include "engine/core/Debug.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestData.h"
#include "story/data/StoryDataBaseTables.h"
#include "story/scenes/StandAdvScene.h"
#include "ui/dialogs/WindowMessagePopupManager.h"

void BattleEntryNeighbours::SetQuest(const QuestData& quest) {
  const engine::Ref<TemporaryData> scratch = TemporaryData::Instance();
  if (scratch == nullptr) {
    // Only the sub-skill notice after the battle reads it; the battle itself goes on.
    engine::Debug::LogError("battle entry: no temporary data to keep quest " + std::to_string(quest.Id()));
    return;
  }
  scratch->SetQuest(quest);
}

std::vector<std::string> BattleEntryNeighbours::GetNextListInMainAndEvent(const std::string& chapterId,
                                                                          const std::string& storyId) {
  return StoryDataBaseTables::Instance()->GetNextListInMainAndEvent(chapterId, storyId);
}

// The list and the callback arrive by value and are moved on, so neither is copied again here.
void BattleEntryNeighbours::CallGameAdv(std::vector<std::string> stories, std::function<void()> onEnd, bool isBgmRestart) {
  StandAdvScene::CallGameAdv(std::move(stories), std::move(onEnd), isBgmRestart);
}

// The step leaves as a plain int. It does not serve as an end test: a progress of 400 gives 9999
// here while IsEndTutorial is still false.
int BattleEntryNeighbours::CurrentTutorialStep() const {
  return static_cast<int>(TutorialManager::Instance()->CurrentTutorialStep());
}

bool BattleEntryNeighbours::IsEndTutorial() const { return TutorialManager::Instance()->IsEndTutorial(); }

bool BattleEntryNeighbours::IsTutorialBattle(int questId) const { return GameTutorialManager::IsTutorialBattle(questId); }

// The status is ignored, so every kind of import failure shows the same message.
void BattleEntryNeighbours::ShowReplayImportError(GameRecorderData::eImportStatus) {
  WindowMessagePopupManager::OpenSimpleOK(ReplayErrorOrder, cMessageExpand::GetMessage(eMessage::BATTLE_LOG_CANNOT_PLAY),
                                          nullptr, nullptr);
}
