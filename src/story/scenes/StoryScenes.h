/*
 * Declares a stateless implementation of the story interface, so that callers need only the
 * interface while the scene headers stay in the .cpp.
 */
#pragma once

#include "quest/stories/IStoryScenes.h"

// The story's own scenes and play flow behind IStoryScenes.
class StoryScenes : public IStoryScenes {
 public:
  void CallAdvScene(const std::vector<std::string>& nextList, bool isCanvas, bool isBgmStop, bool isRestartBgm) override;
  void CallGameAdv(std::vector<std::string> scenarios, std::function<void()> end, bool isBgmRestart) override;
  void PlayStory(const StoryData* beginningStory, const StoryDataBaseTables::StoryFamily& stories, StoryAction complete,
                 StoryAction cancel) override;
};
