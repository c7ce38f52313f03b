/*
 * Runs an episode button from its lock state to the playing of its story. Setup stores the episode
 * and its callbacks, and a press then either hands a text to the lock callback or starts the play
 * routine. That routine has an unread story marked as read on the server first, and goes on to the
 * scenes only if that worked.
 */
#include "quest/events/cQuestEveryonesKillEventEpisode.h"

#include <memory>
#include <utility>

#include "account/mirror/UserData.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/routines/CoroutineRunner.h"
#include "masterdata/story/StoryDataBase.h"
#include "quest/events/EveryonesKillDisplay.h"
#include "quest/stories/IStoryScenes.h"
#include "server/access/QueuedRequest.h"

using Episode = cQuestEveryonesKillEventEpisode;

namespace {

// Shared between the routine and the queued request; ok starts false, so a request that never
// succeeds counts as failed.
struct KillEpisodeReadAnswer {
  bool ok = false;
  std::shared_ptr<ServerData::ResponseDataBase> data;
};

}  // namespace

// Can be called again on the same button: every stored value is replaced, and the lock look is
// refreshed last.
void Episode::Setup(const std::string& title, int id, const std::string& storyId, eKillEventEpisodeLockReason lockReason,
                    std::vector<std::string> scenarioList, LockCallback onLockEpisodeSelect,
                    std::function<void()> onEpisodePlayed) {
  m_id = id;
  m_storyId = storyId;
  m_scenarioList = std::move(scenarioList);
  m_onLockEpisodeSelectCallback = std::move(onLockEpisodeSelect);
  m_onEpisodePlayedCallback = std::move(onEpisodePlayed);
  if (m_title != nullptr) m_title->SetText(title);
  UpdateLockState(lockReason);
}

// Any reason but UnLock shows the lock image and greys the button; the reason itself is kept
// because the press picks its text by it.
void Episode::UpdateLockState(eKillEventEpisodeLockReason reason) {
  m_lockReason = reason;
  const bool locked = reason != eKillEventEpisodeLockReason::UnLock;
  if (m_lockImage != nullptr) m_lockImage->gameObject()->SetActive(locked);
  if (m_button != nullptr) m_button->SetGrayOut(locked);
}

void Episode::OnEpisodeSelect() {
  switch (m_lockReason) {
    case eKillEventEpisodeLockReason::UnLock: CoroutineRunner::Run(PlayAdvScenario(engine::Ref<Episode>(this))); return;
    case eKillEventEpisodeLockReason::UnAlreadyRead:
      if (m_onLockEpisodeSelectCallback) {
        m_onLockEpisodeSelectCallback(EveryonesKillDisplay::BaseText(eMessage::QUEST_KILL_EVENT_UNALREADY_READ_EPISODE));
      }
      return;
    // The remaining reasons, such as UnRelease and LessReleaseCount, share one general text.
    default:
      if (m_onLockEpisodeSelectCallback) {
        m_onLockEpisodeSelectCallback(EveryonesKillDisplay::BaseText(eMessage::QUEST_KILL_EVENT_LOCK_EPISODE));
      }
      return;
  }
}

// Static and given a reference instead of using this, so the routine can notice that the button
// has gone while it waited.
engine::Routine Episode::PlayAdvScenario(engine::Ref<Episode> self) {
  if (self == nullptr) co_return;
  constexpr auto kCategory = StoryDataBase::StoryCategory::EveryonesKill;
  // Copied before the wait, so the request does not depend on the button still existing or keeping
  // the same episode.
  const int id = self->m_id;
  const std::string storyId = self->m_storyId;
  if (!UserData::Instance()->StoryState.IsAlreadyRead(kCategory, id)) {
    auto answer = std::make_shared<KillEpisodeReadAnswer>();
    queued_request::Send<ServerData::ResponseDataBase> send = [storyId, id](ServerAccessManager& m, auto ok, auto err) {
      return m.ReadStory(static_cast<int>(kCategory), storyId, id, std::move(ok), std::move(err));
    };
    {
      engine::Routine read = queued_request::Queue<ServerData::ResponseDataBase>(std::move(send), answer, "everyone's kill");
      co_yield std::move(read);
    }
    // A failed read plays nothing.
    if (!answer->ok || self == nullptr) co_return;
  }
  auto scenes = ServiceLocator::Find<IStoryScenes>();
  if (scenes == nullptr) {
    engine::Debug::LogError("quest: no story scenes to play the episode");
    co_return;
  }
  // The callback must be handed over before CallAdvScene starts the change of scene. It checks the
  // button again, since it runs later; without a scene changer the story still plays, but the
  // callback is not set.
  if (engine::Ref<SceneChanger> changer = SceneChanger::Instance()) {
    changer->SetTakeStartFunction([self] {
      if (self != nullptr && self->m_onEpisodePlayedCallback) self->m_onEpisodePlayedCallback();
    });
  }
  scenes->CallAdvScene(self->m_scenarioList, true, true, true);
}
