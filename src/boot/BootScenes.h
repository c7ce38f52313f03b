#pragma once

// Registers the engine scenes the client starts with: "boot", holding the cover manager, the
// resource loader, the input and page managers, the scene changer and the boot object, and the
// title scene. Also lets screen templates name the client's components.
class BootScenes {
 public:
  static void Register();
};
