/*
 * Builds the back screen of the shared kill event: three score displays and one button per
 * episode, copied from a template. SetupScreen takes a snapshot of the session data, which the
 * scores, the episode list and the lock checks then use together. Each button is given its lock
 * reason and two callbacks, one to show a message as a toast and one for a played episode, which
 * works out the locks again and refreshes the owner page's quest list.
 */
#include "events/back/EventBackEveryonesKill.h"

#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "masterdata/event/EveryonesKillEventDataBase.h"
#include "quest/events/cQuestEveryonesKillEventScore.h"
#include "quest/pages/event/cQuestStatePageEvent.h"
#include "quest/stories/StoryDataBaseTables.h"

void EventBackEveryonesKill::OnCloned(const engine::CloneMap& map) {
  EventBackBase::OnCloned(map);
  m_everyonesTotalKillScore = map(m_everyonesTotalKillScore);
  m_selfTotalKillScore = map(m_selfTotalKillScore);
  m_onceMaxKillScore = map(m_onceMaxKillScore);
  m_episodeOrigin = map(m_episodeOrigin);
  m_fastToast = map(m_fastToast);
}

std::optional<engine::Routine> EventBackEveryonesKill::SetupAsync() {
  return SetupRoutine(engine::Ref<EventBackEveryonesKill>(this));
}

// Does its work in one step without yielding, so the screen is complete once the routine has run.
engine::Routine EventBackEveryonesKill::SetupRoutine(engine::Ref<EventBackEveryonesKill> self) {
  if (self != nullptr) self->SetupScreen();
  co_return;
}

void EventBackEveryonesKill::SetupScreen() {
  // A copy, so later changes of the account's session data do not reach this screen until it is
  // set up again.
  m_data = std::make_shared<const EveryonesKillSessionData>(UserData::Instance()->EveryonesKillData);
  if (m_fastToast != nullptr) m_fastToast->gameObject()->SetActive(false);
  using K = eEveryonesKillEventRewardType;
  if (m_everyonesTotalKillScore != nullptr) m_everyonesTotalKillScore->Setup(K::EVERYONE_COUNT, m_data);
  if (m_selfTotalKillScore != nullptr) m_selfTotalKillScore->Setup(K::TOTAL_COUNT, m_data);
  if (m_onceMaxKillScore != nullptr) m_onceMaxKillScore->Setup(K::MAX_COUNT, m_data);
  // Without the template there is nothing to copy; the scores above are still set.
  if (m_episodeOrigin == nullptr) return;
  const StoryDataBaseTables& stories = *StoryDataBaseTables::Instance();
  const std::vector<cEveryonesKillEventEpisode> episodes = Episodes();
  std::vector<const StoryData*> records;
  // Episodes without a story row drop out here and are reported in the loop below.
  for (const cEveryonesKillEventEpisode& episode : episodes)
    if (const StoryData* story = stories.GetEventStory(episode.story_id)) records.push_back(story);
  engine::Ref<EventBackEveryonesKill> self(this);
  for (const cEveryonesKillEventEpisode& episode : episodes) {
    // Story records hold their id as text, so the episode's number is converted for the
    // comparison.
    const std::string storyId = std::to_string(episode.story_id);
    const StoryData* story = nullptr;
    for (const StoryData* record : records)
      if (story == nullptr && record->story_id == storyId) story = record;
    // One bad episode is logged and passed over, and the rest still get their buttons.
    if (story == nullptr) {
      engine::Debug::LogError("everyone's kill: episode " + std::to_string(episode.id) + " names story " + storyId +
                              ", which is not in the story table");
      continue;
    }
    std::vector<std::string> scenarios = stories.GetNextListInMainAndEvent(story->scenario_name, story->chapter_name);
    // The list holds just the scenarios that follow, so the episode's own is put in front to be
    // played first.
    scenarios.insert(scenarios.begin(), story->scenario_name);
    // The copy goes under the template's parent, beside the template itself.
    engine::Ref<engine::GameObject> copy =
        engine::Instantiate(m_episodeOrigin->gameObject(), m_episodeOrigin->transform()->parent());
    engine::Ref<cQuestEveryonesKillEventEpisode> button = copy->GetComponent<cQuestEveryonesKillEventEpisode>();
    if (button == nullptr) continue;
    button->Setup(
        story->GetTitle(), story->id, story->story_id, GetLockEpisodeReason(episode), std::move(scenarios),
        [self](std::string message) {
          if (self != nullptr) self->PlayToast(message);
        },
        [self] {
          if (self != nullptr) self->OnEpisodePlayed();
        });
    m_episodeButtons.push_back(button);
  }
  // Hidden after the loop, because hiding it earlier would have the buttons copied from an
  // inactive object.
  m_episodeOrigin->gameObject()->SetActive(false);
}

// Looks the event up by the snapshot's id; no snapshot, an unknown event or an event without
// episodes gives an empty list.
std::vector<cEveryonesKillEventEpisode> EventBackEveryonesKill::Episodes() const {
  if (m_data == nullptr) return {};
  const std::optional<EveryonesKillEventData> event = EveryonesKillEventDataBase::Instance()->GetData(m_data->ID);
  if (!event || !event->GetEpisodeList()) return {};
  return *event->GetEpisodeList();
}

// Returns the first condition that fails, so the order decides which reason the player is given.
// An episode that lacks both kills and a read predecessor reports the kills.
eKillEventEpisodeLockReason EventBackEveryonesKill::GetLockEpisodeReason(const cEveryonesKillEventEpisode& episode) const {
  using R = eKillEventEpisodeLockReason;
  const StoryState& stories = UserData::Instance()->StoryState;
  if (!stories.IsUnlocked(StoryState::StoryCategory::EveryonesKill, episode.story_id)) return R::UnRelease;
  // A release date that does not read as a date keeps the episode locked.
  if (episode.IsReleaseTimeBroken()) return R::UnReleaseTime;
  if (const std::optional<engine::DateTime> release = episode.EpisodeReleaseTime()) {
    // The release moment itself already counts as released, and an episode without a date passes.
    if (ClientTime::Now() < *release) return R::UnReleaseTime;
  }
  // Reaching the count is enough: with a releaseCount of 1000, 999 kills keep the episode locked
  // and 1000 open it. The kills come from the snapshot.
  if (m_data != nullptr && m_data->EveryonesKillCount < episode.releaseCount) return R::LessReleaseCount;
  // The tables write -1 for "no preceding story" as well as 0: only a story id counts.
  if (episode.releaseId > 0 && !stories.IsAlreadyRead(StoryState::StoryCategory::EveryonesKill, episode.releaseId))
    return R::UnAlreadyRead;
  return R::UnLock;
}

void EventBackEveryonesKill::PlayToast(const std::string& message) {
  if (m_fastToast == nullptr) return;
  // SetupScreen switched the toast object off, so it is switched on before playing.
  m_fastToast->gameObject()->SetActive(true);
  m_fastToast->PlayToast(message);
  m_fastToast->RePlay();
}

// Goes through the whole episode list and not just the played one, since reading a story can open
// another episode that names it in releaseId.
void EventBackEveryonesKill::OnEpisodePlayed() {
  for (const cEveryonesKillEventEpisode& episode : Episodes()) {
    for (engine::Ref<cQuestEveryonesKillEventEpisode>& button : m_episodeButtons) {
      if (button != nullptr && button->StoryDataId() == episode.story_id)
        button->UpdateLockState(GetLockEpisodeReason(episode));
    }
  }
  if (m_ownerPage != nullptr) m_ownerPage->RefreshQuestList();
}
