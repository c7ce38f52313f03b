#pragma once

#include <functional>

namespace engine {
class GameObject;
}

// Registers the engine scenes the client starts with: "boot", holding the cover manager, the
// resource loader, the input and page managers, the scene changer and the boot object, and the
// title scene. Also lets screen templates name the client's components.
class BootScenes {
 public:
  static void Register();
  // Adds the store's online services to the boot managers, after the push notifications; the
  // composition root sets it (the store lies above boot). Unset, the boot scene has no store.
  static std::function<void(engine::GameObject& managers)>& AddStoreServices();
};
