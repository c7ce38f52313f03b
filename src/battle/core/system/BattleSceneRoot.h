#pragma once

#include <functional>

namespace engine {
class Transform;
}

// Where the battle hangs what it puts in the scene (the map, the weather): the transform the
// battle scene names when it starts. None until then, or without a battle scene: what is made
// then stays at the top of the scene.
class BattleSceneRoot {
 public:
  static engine::Transform* Get();
  // Replaces the provider (none: no root). A static reset forgets it.
  static void Set(std::function<engine::Transform*()> provider);
};
