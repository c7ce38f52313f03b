#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quest/events/cQuestEveryonesKillEventEpisode.h"
#include "quest/pages/event/EventBackBase.h"

class EveryonesKillSessionData;
class cEveryonesKillEventEpisode;
class cQuestEveryonesKillEventScore;
class ToastFastObject;

// The everyone's-kill event's back screen: the three kill scores and one button per story episode,
// each locked until its story, release time, kill count and preceding story allow it.
class EventBackEveryonesKill : public engine::Cloneable<EventBackEveryonesKill, EventBackBase> {
 public:
  std::optional<engine::Routine> SetupAsync() override;
  void PlayToast(const std::string& message);
  void OnEpisodePlayed();
  // First match wins; the release time is read on the game clock.
  eKillEventEpisodeLockReason GetLockEpisodeReason(const cEveryonesKillEventEpisode& episode) const;

  const std::vector<engine::Ref<cQuestEveryonesKillEventEpisode>>& EpisodeButtons() const { return m_episodeButtons; }

  engine::Ref<cQuestEveryonesKillEventScore> m_everyonesTotalKillScore;
  engine::Ref<cQuestEveryonesKillEventScore> m_selfTotalKillScore;
  engine::Ref<cQuestEveryonesKillEventScore> m_onceMaxKillScore;
  engine::Ref<cQuestEveryonesKillEventEpisode> m_episodeOrigin;
  engine::Ref<ToastFastObject> m_fastToast;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  static engine::Routine SetupRoutine(engine::Ref<EventBackEveryonesKill> self);
  void SetupScreen();
  std::vector<cEveryonesKillEventEpisode> Episodes() const;

  std::shared_ptr<const EveryonesKillSessionData> m_data;
  std::vector<engine::Ref<cQuestEveryonesKillEventEpisode>> m_episodeButtons;
};
