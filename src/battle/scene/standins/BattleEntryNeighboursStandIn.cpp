/*
 * Lets the battle's entry flow run on without a story player: the requested story id comes back as
 * a one-element list, and asking for stories to be played leads straight to the end callback.
 */
#include "battle/scene/standins/BattleEntryNeighboursStandIn.h"

#include "engine/core/Debug.h"

std::vector<std::string> BattleEntryNeighboursStandIn::GetNextListInMainAndEvent(const std::string&,
                                                                                 const std::string& storyId) {
  return {storyId};
}

void BattleEntryNeighboursStandIn::CallGameAdv(std::vector<std::string> stories, std::function<void()> onEnd, bool) {
  engine::Debug::Log("battle: the story before the battle (" + std::to_string(stories.size()) +
                     " scenes) is not played yet");
  // Runs before this call returns; an empty std::function is skipped because calling one throws.
  if (onEnd) onEnd();
}

void BattleEntryNeighboursStandIn::ShowReplayImportError(GameRecorderData::eImportStatus status) {
  engine::Debug::LogError("battle: this battle log cannot be replayed (status " +
                          std::to_string(static_cast<int>(status)) + ")");
}
