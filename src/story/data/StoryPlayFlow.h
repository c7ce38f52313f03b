#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tasks/Routine.h"
#include "server/records/rewards/cReward.h"
#include "quest/stories/StoryDataBaseTables.h"

// Plays a story family the player chose: confirmation, the first-read report, the overlay scene
// and the reward popup. Every call keeps its arguments in its own closures.
class StoryPlayFlow {
 public:
  using StoryFamily = StoryDataBaseTables::StoryFamily;
  using StoryAction = std::function<void(const StoryData*)>;

  static constexpr int kOrderInLayer = 1600;
  static constexpr int STORY_PLAY = 656;
  static constexpr int STORY_NEXT_PLAY = 657;
  static constexpr int STORY_PLAY_MOVE_R18 = 362;
  static constexpr int COMMON_PLAY = 88;
  static constexpr int COMMON_CANCEL1 = 82;
  static constexpr int COMMON_MOVE_R18 = 87;
  static constexpr int GET_REWARD_PRESENT_ITEM_TEXT = 319;
  static constexpr const char* kOtherEditionUrl = "zuvsdk-velcoraqzx://update";

  // Confirmation with the adult-edition button.
  static void PlayStory(const StoryData* beginningStory, const StoryFamily& playStoryes, StoryAction complete,
                        StoryAction cancel);
  // Confirmation naming the story.
  static void PlayStory(const std::string& storyTitle, bool isNextPlayMode, const StoryData* beginningStory,
                        const StoryFamily& playStoryes, StoryAction complete, StoryAction cancel);
  static void PlayNormalStory(const StoryData* beginningStory, const StoryFamily& playStoryes, StoryAction complete,
                              StoryAction cancel);
  static void PreparationStoryPlay(const StoryData* beginningStoryData, const StoryFamily& playStoryes,
                                   StoryAction complete, StoryAction cancel, const StoryData* playStoryData);
  static void PlayStoryAdv(const StoryData* story, const StoryFamily& playStoryes, StoryAction complete);
  static engine::Routine cPlayStory(const StoryData* story, StoryFamily playStoryes, StoryAction complete);
  static void PlayStoryComplete(const StoryData* storyData, const StoryFamily& playStoryes, StoryAction complete,
                                StoryAction cancel, const std::vector<cReward>* rewardItems);

  // The scenario names to play from `story` on, heads first, in family order.
  static std::vector<std::string> BuildPlayList(const StoryData* story, const StoryFamily& playStoryes);
  // The family with the beginning story's chain rebuilt without adult keys.
  static StoryFamily WithoutAdultKeys(const StoryData* beginningStory, const StoryFamily& playStoryes);
};
