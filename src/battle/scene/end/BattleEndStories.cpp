/*
 * Looks up and plays the stories after a battle through the talk neighbours, found anew on each
 * call.
 */
#include "battle/scene/end/BattleEndStories.h"

#include <memory>

#include "battle/scene/talk/IBattleTalkNeighbours.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"

std::vector<std::string> NextBattleEndStories(const std::string& chapterId, const std::string& storyId) {
  const auto talk = ServiceLocator::Find<IBattleTalkNeighbours>();
  return talk != nullptr ? talk->GetNextListInMainAndEvent(chapterId, storyId) : std::vector<std::string>{};
}

void PlayBattleEndStories(std::vector<std::string> list, std::function<void()> onEnd) {
  const auto talk = ServiceLocator::Find<IBattleTalkNeighbours>();
  if (talk == nullptr) {
    engine::Debug::LogError("battle end: no story scene to play the closing story; going on");
    // onEnd has to run here too, since a battle end waiting for the story would otherwise never go
    // on.
    if (onEnd) onEnd();
    return;
  }
  talk->CallGameAdv(std::move(list), std::move(onEnd), false);
}
