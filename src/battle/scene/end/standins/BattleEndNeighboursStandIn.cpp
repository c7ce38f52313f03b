/*
 * Answers the battle end's calls without any screens: it logs what would have opened and runs the
 * closing callback before returning, so the caller's chain keeps moving. Stories go through the
 * functions in BattleEndStories, and tracking and the tutorial step go to their services. The only
 * state is the home start command.
 */
#include "battle/scene/end/standins/BattleEndNeighboursStandIn.h"

#include "account/analytics/TrackingService.h"
#include "battle/scene/end/BattleEndStories.h"
#include "battle/scene/entry/IBattleEntryNeighbours.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"

void BattleEndNeighboursStandIn::OpenReplayResult(const QuestData*, bool victory, std::function<void()> onClose) {
  engine::Debug::Log(std::string("battle end: the replay ended in ") + (victory ? "victory" : "defeat") +
                     "; no replay result page is wired");
  if (onClose) onClose();
}

// onFinish runs inside this call, so whatever the caller does after OpenResult happens after the
// finish.
void BattleEndNeighboursStandIn::OpenResult(const BattleResultRecord& record, std::optional<eMessage> popupMessage) {
  engine::Debug::Log("battle end: result type " + std::to_string(static_cast<int>(record.callType)) +
                     (popupMessage ? " with popup " + std::to_string(static_cast<int>(*popupMessage)) : std::string()) +
                     "; no result screens are wired");
  if (record.onFinish) record.onFinish();
}

void BattleEndNeighboursStandIn::SendQuestClearEvent(int questId) { TrackingService::SendQuestClearEvent(questId); }

void BattleEndNeighboursStandIn::ClearBattleLogCache() {
  engine::Debug::Log("battle end: the battle-log cache is not built yet");
}

// Step 0 stands for no entry neighbours; it differs from TutorialEndStep (9999), so it does not
// read as a finished tutorial.
int BattleEndNeighboursStandIn::CurrentTutorialStep() const {
  const auto entry = ServiceLocator::Find<IBattleEntryNeighbours>();
  return entry != nullptr ? entry->CurrentTutorialStep() : 0;
}

// Logs -1 when no command was set. The command is kept, so HasHomeStartCommand stays true
// afterwards.
void BattleEndNeighboursStandIn::MoveHomeScene() {
  engine::Debug::Log("battle end: home start command " + std::to_string(m_command ? static_cast<int>(m_command->kind) : -1) +
                     "; the move home is not built yet");
}

std::vector<std::string> BattleEndNeighboursStandIn::NextStoryList(const std::string& chapterId,
                                                                   const std::string& storyId) {
  return NextBattleEndStories(chapterId, storyId);
}

void BattleEndNeighboursStandIn::PlayStory(std::vector<std::string> list, std::function<void()> onEnd) {
  PlayBattleEndStories(std::move(list), std::move(onEnd));
}
