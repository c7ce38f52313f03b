/*
 * Counts a battle time limit down and reports it through two events, leaving the display to their
 * listeners. Create loads the scene object and hands over a hidden counter, SetData arms and shows
 * it, and each Action takes one tick off until the finish action runs.
 */
#include "battle/core/cores/GameTimeLimitCounter.h"

#include <utility>

#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/resources/GeneralResourceLoader.h"

GameTimeLimitCounter::GameTimeLimitCounter(engine::Ref<engine::GameObject> object) : m_object(std::move(object)) {}

engine::Routine GameTimeLimitCounter::Create(bool isEndless, CreateCallback callback) {
  const std::string path = isEndless ? EndlessTimeLimitPrefabPath : TimeLimitPrefabPath;
  // Shared with the load: a routine stopped early must not be written to afterwards.
  auto art = std::make_shared<std::pair<bool, std::shared_ptr<engine::Template>>>();
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("time limit: no resource loader for " + path);
  } else {
    // The flag is kept apart from the template because a failed load delivers null: the wait below
    // ends on the flag, not on the art.
    loader->LoadAssetAsync<engine::Template>(path, [art](std::shared_ptr<engine::Template> loaded) {
      *art = {true, std::move(loaded)};
    });
    while (!art->first) co_yield nullptr;
  }
  std::shared_ptr<GameTimeLimitCounter> counter;
  engine::Ref<engine::GameObject> object = art->second != nullptr ? art->second->Instantiate() : nullptr;
  if (object != nullptr) {
    counter = std::make_shared<GameTimeLimitCounter>(object);
    counter->UpdateText();
    object->SetActive(false);
  } else {
    engine::Debug::LogError("time limit: " + path + " is missing; the battle has no time-limit display");
  }
  if (callback) callback(counter);
}

void GameTimeLimitCounter::SetData(int time, std::function<void()> finishAction) {
  if (!finishAction) return;
  m_Time = time;
  m_FinishAction = std::move(finishAction);
  // Shown before the update, so that a limit that already starts inside the red zone raises the
  // warning at once.
  if (m_object != nullptr) m_object->SetActive(true);
  UpdateText();
}

void GameTimeLimitCounter::Action() {
  if (m_Time <= 0) return;
  m_Time -= 1;
  if (m_Time == 0 && m_FinishAction) {
    // The member is emptied before the call, so IsDoing is already false inside the action, and a
    // new limit set there is not wiped afterwards.
    const auto finish = std::exchange(m_FinishAction, nullptr);
    finish();
  }
  UpdateText();
}

// One tick left still gives (1 + 29) / 30 = 1, so 0 appears only when the time is up.
int GameTimeLimitCounter::GetSecondsLeft() const { return (m_Time + Global::FrameRate() - 1) / Global::FrameRate(); }

void GameTimeLimitCounter::UpdateText() {
  m_onTimeShown.Invoke(GetSecondsLeft());
  // Only a shown counter starts the warning: a hidden one at 0 must not carry it into its limit.
  const bool shown = m_object != nullptr && m_object->activeSelf();
  if (shown && m_Time <= TimerRedZoneCount) m_onRedZone.Invoke();
}

void GameTimeLimitCounter::Delete() {
  if (m_object != nullptr) engine::Destroy(m_object.get());
  m_object = nullptr;
}
