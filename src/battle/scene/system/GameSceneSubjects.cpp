/*
 * Holds the one close event of the battle scene, made on first use; a static reset drops its
 * listeners.
 */
#include "battle/scene/system/GameSceneSubjects.h"

#include "engine/core/StaticReset.h"

engine::Action<>& GameSceneSubjects::OnClose() {
  static engine::Action<>* subject = [] {
    auto* s = new engine::Action<>();
    engine::RegisterStaticReset([s] { s->Clear(); });
    return s;
  }();
  return *subject;
}
