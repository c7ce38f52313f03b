#include "battle/core/system/GameSceneSubjects.h"

#include "engine/core/StaticReset.h"

namespace {

// The thread's close subject; a reset of its statics drops every handler.
struct GameSceneCloseSubject {
  engine::Action<> subject;
  GameSceneCloseSubject() {
    engine::RegisterStaticReset([] { engine::ThreadStatic<GameSceneCloseSubject>().subject.Clear(); });
  }
};

}  // namespace

engine::Action<>& GameSceneSubjects::OnClose() { return engine::ThreadStatic<GameSceneCloseSubject>().subject; }
