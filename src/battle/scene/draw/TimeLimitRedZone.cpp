/*
 * Puts a timeline on the counter's text object and ties its playback to the counter's red zone
 * event; without an object or a text it returns null and hooks nothing.
 */
#include "battle/scene/draw/TimeLimitRedZone.h"

#include "battle/core/cores/GameTimeLimitCounter.h"
#include "engine/ui/Text.h"

engine::Ref<TimelineDrawObject> ShowTimeLimitRedZone(GameTimeLimitCounter& counter) {
  const engine::Ref<engine::GameObject> object = counter.GetObject();
  if (object == nullptr) return nullptr;
  engine::Ref<engine::Text> text = object->GetComponentInChildren<engine::Text>(true);
  if (text == nullptr) return nullptr;
  engine::Ref<TimelineDrawObject> redZone = TimelineDrawObject::Create(engine::Ref<engine::GameObject>(text->gameObject()));
  counter.OnRedZone().Add([redZone] {
    if (redZone != nullptr && !redZone->IsPlaying()) redZone->Play();
  });
  return redZone;
}
