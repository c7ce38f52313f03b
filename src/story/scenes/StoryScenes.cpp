/*
 * Forwards each story request to the class that carries it out: AdvScene for the overlay,
 * StandAdvScene for the full scene and StoryPlayFlow for a chosen story with its family.
 */
#include "story/scenes/StoryScenes.h"

#include <utility>

#include "story/data/StoryPlayFlow.h"
#include "story/scenes/AdvScene.h"
#include "story/scenes/StandAdvScene.h"

void StoryScenes::CallAdvScene(const std::vector<std::string>& nextList, bool isCanvas, bool isBgmStop, bool isRestartBgm) {
  AdvScene::CallAdvScene(nextList, isCanvas, isBgmStop, isRestartBgm);
}

void StoryScenes::CallGameAdv(std::vector<std::string> scenarios, std::function<void()> end, bool isBgmRestart) {
  // The list and the action are moved, as StandAdvScene keeps them until the story ends.
  StandAdvScene::CallGameAdv(std::move(scenarios), std::move(end), isBgmRestart);
}

void StoryScenes::PlayStory(const StoryData* beginningStory, const StoryDataBaseTables::StoryFamily& stories,
                            StoryAction complete, StoryAction cancel) {
  StoryPlayFlow::PlayStory(beginningStory, stories, std::move(complete), std::move(cancel));
}
