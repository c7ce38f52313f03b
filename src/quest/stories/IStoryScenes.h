#pragma once

#include <functional>
#include <string>
#include <vector>

#include "quest/stories/StoryDataBaseTables.h"

// The story scenes the quest and unit screens start: the scenario overlay, the scenario scene
// that returns through a callback, and the play of a story family the player chose. The story
// implements it; the composition root binds it.
class IStoryScenes {
 public:
  static constexpr const char* kServiceName = "story scenes of the quest and unit screens";
  using StoryAction = std::function<void(const StoryData*)>;

  virtual ~IStoryScenes() = default;
  virtual void CallAdvScene(const std::vector<std::string>& nextList, bool isCanvas, bool isBgmStop, bool isRestartBgm) = 0;
  // end runs once the scenarios are over.
  virtual void CallGameAdv(std::vector<std::string> scenarios, std::function<void()> end, bool isBgmRestart) = 0;
  virtual void PlayStory(const StoryData* beginningStory, const StoryDataBaseTables::StoryFamily& stories,
                         StoryAction complete, StoryAction cancel) = 0;
};
