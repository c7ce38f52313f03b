#pragma once

#include "engine/core/Action.h"

// The notification the battle scene publishes once its battle-scoped managers are cleared.
class GameSceneSubjects {
 public:
  static engine::Action<>& OnClose();
};
