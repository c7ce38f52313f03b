/*
 * Plays an object's timeline through a component added to that object and calls back once when it
 * finishes. The director's stopped event and the watch in Update both lead to End, where m_ended
 * lets only the first call through.
 */
#include "battle/talents/skills/standins/CutinTimelineStandIn.h"

#include "engine/timeline/PlayableDirector.h"

void CutinTimelineStandIn::Play(engine::Ref<engine::GameObject> obj, std::function<void()> onEnd) {
  if (obj == nullptr) {
    if (onEnd) onEnd();
    return;
  }
  const engine::Ref<CutinTimelineStandIn> self = obj->AddComponent<CutinTimelineStandIn>();
  self->m_onEnd = std::move(onEnd);
  const auto director = obj->GetComponentInChildren<engine::PlayableDirector>(true);
  if (director == nullptr || director->playableAsset() == nullptr) {
    self->End();
    return;
  }
  director->SetTimeUpdateMode(engine::DirectorUpdateMode::UnscaledGameTime);
  director->SetWrapMode(engine::DirectorWrapMode::None);
  director->stopped.Add([self](engine::PlayableDirector&) {
    if (self != nullptr) self->End();
  });
  director->Play();
}

void CutinTimelineStandIn::Update() {
  // A timeline removed from under the cut-in cannot end it any more.
  if (!m_ended && gameObject()->GetComponentInChildren<engine::PlayableDirector>(true) == nullptr) End();
}

void CutinTimelineStandIn::End() {
  if (m_ended) return;
  m_ended = true;
  // Moved out first, so the member is already empty while the callback runs; the object is
  // destroyed only after it returns.
  auto onEnd = std::move(m_onEnd);
  m_onEnd = nullptr;
  if (onEnd) onEnd();
  engine::Destroy(gameObject());
}
