#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Routine.h"

// What the talk actions ask of the battle scene: the stories to play, the talks, help windows,
// popups and tutorial messages. The battle scene installs it for the thread as it starts; with none
// installed no talk plays and every window counts as closed at once.
class BattleTalkStage {
 public:
  struct Story {
    std::string scenarioName;
    int nextId = 0;
  };

  virtual ~BattleTalkStage() = default;
  // None when there is no battle scene, no story service or no such story.
  virtual std::optional<Story> FindStory(int storyId) const = 0;
  // Plays the scenarios in turn; onEnd runs when the talk ends.
  virtual void PlayTalks(const std::vector<std::string>& scenarioNames, std::function<void()> onEnd) = 0;
  // False when no window can open (onClosed is not called then).
  virtual bool OpenHelpWindow(int helpWindowId, std::function<void()> onClosed) = 0;
  virtual bool OpenMessagePopup(int messageKey, std::function<void()> onClosed) = 0;
  // None when there is no battle scene.
  virtual std::optional<engine::Routine> PlayTutorialMessage(int messageId) = 0;

  static void Set(std::shared_ptr<BattleTalkStage> stage);
  static BattleTalkStage* Current();
};
