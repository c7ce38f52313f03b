#pragma once

#include <functional>
#include <string>

#include "story/data/StoryPlayFlow.h"

// How the story pages hand a family to the play flow. The flow itself is the default; tests put
// a recorder in its place to walk the chains without playing scenes.
struct StoryPagePlay {
  using StoryFamily = StoryPlayFlow::StoryFamily;
  using StoryAction = StoryPlayFlow::StoryAction;
  using Confirmed = std::function<void(const StoryData*, const StoryFamily&, StoryAction, StoryAction)>;
  using Named =
      std::function<void(const std::string&, bool, const StoryData*, const StoryFamily&, StoryAction, StoryAction)>;

  Confirmed confirmed = [](const StoryData* head, const StoryFamily& family, StoryAction complete, StoryAction cancel) {
    StoryPlayFlow::PlayStory(head, family, std::move(complete), std::move(cancel));
  };
  Named named = [](const std::string& title, bool isNextPlayMode, const StoryData* head, const StoryFamily& family,
                   StoryAction complete, StoryAction cancel) {
    StoryPlayFlow::PlayStory(title, isNextPlayMode, head, family, std::move(complete), std::move(cancel));
  };

  static StoryPagePlay& Current();
};
