#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/scroll/ExpandButton.h"

enum class eKillEventEpisodeLockReason : int {
  UnLock = 0,
  UnRelease = 1,
  UnReleaseTime = 2,
  LessReleaseCount = 3,
  UnAlreadyRead = 4,
};

// The button of one story episode of the event. The back screen computes the lock reason; a
// locked episode hands the reason's text to the lock callback, an unlocked one plays (marking the
// story read first when it is not).
class cQuestEveryonesKillEventEpisode : public engine::Cloneable<cQuestEveryonesKillEventEpisode> {
 public:
  using LockCallback = std::function<void(std::string)>;

  void Setup(const std::string& title, int id, const std::string& storyId, eKillEventEpisodeLockReason lockReason,
             std::vector<std::string> scenarioList, LockCallback onLockEpisodeSelect, std::function<void()> onEpisodePlayed);
  void UpdateLockState(eKillEventEpisodeLockReason reason);
  void OnEpisodeSelect();
  // A step-wise task; the story is not played when its read request fails.
  static engine::Routine PlayAdvScenario(engine::Ref<cQuestEveryonesKillEventEpisode> self);

  int StoryDataId() const { return m_id; }
  eKillEventEpisodeLockReason LockReason() const { return m_lockReason; }

  engine::Ref<ExpandComponent::ExpandGrayOutButton> m_button;
  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Image> m_lockImage;
  eKillEventEpisodeLockReason m_lockReason = eKillEventEpisodeLockReason::UnLock;
  LockCallback m_onLockEpisodeSelectCallback;
  std::vector<std::string> m_scenarioList;
  int m_id = 0;
  std::string m_storyId;
  std::function<void()> m_onEpisodePlayedCallback;

  void OnCloned(const engine::CloneMap& map) override {
    m_button = map(m_button);
    m_title = map(m_title);
    m_lockImage = map(m_lockImage);
  }
};
