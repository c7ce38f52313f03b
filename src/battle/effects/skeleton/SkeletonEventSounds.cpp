/*
 * Reaches the sounds of a figure's animation events through an opaque keeper, which is the
 * figure's own event component. Keep switches listing on and hands out the component; the other
 * methods take it back, cast it and work on its fields, so the keeper object itself holds no
 * state.
 */
#include "battle/effects/skeleton/SkeletonEventSounds.h"

#include "battle/effects/skeleton/SkeletonEffectEvent.h"
#include "foundation/sound/cSoundPlayer.h"

namespace {
// Gives null for a null keeper and for a component of another type, which the callers treat as
// nothing to do.
SkeletonEffectEvent* EventSoundsOf(const engine::Ref<engine::Component>& keeper) {
  return keeper != nullptr ? dynamic_cast<SkeletonEffectEvent*>(keeper.get()) : nullptr;
}
}  // namespace

const SkeletonEventSounds& SkeletonEventSounds::Instance() {
  static const SkeletonEventSounds instance;
  return instance;
}

engine::Ref<engine::Component> SkeletonEventSounds::Keep(engine::GameObject& figure) const {
  engine::Ref<SkeletonEffectEvent> events = figure.GetComponent<SkeletonEffectEvent>();
  if (events == nullptr) return nullptr;
  // Sounds played before this moment are not in the list.
  events->IsAddListSe = true;
  return events;
}

bool SkeletonEventSounds::HasKept(const engine::Ref<engine::Component>& keeper) const {
  const SkeletonEffectEvent* events = EventSoundsOf(keeper);
  return events != nullptr && events->SoundPlayerList != nullptr;
}

void SkeletonEventSounds::Silence(const engine::Ref<engine::Component>& keeper) const {
  if (SkeletonEffectEvent* events = EventSoundsOf(keeper)) events->IsInvalidPlaySe = true;
}

void SkeletonEventSounds::StopKept(const engine::Ref<engine::Component>& keeper) const {
  SkeletonEffectEvent* events = EventSoundsOf(keeper);
  if (events == nullptr || events->SoundPlayerList == nullptr) return;
  for (const auto& player : *events->SoundPlayerList)
    if (player != nullptr) player->StopOrCancel(0);
  // Empties the list but leaves it in place, so HasKept stays true afterwards.
  events->SoundPlayerList->clear();
}
