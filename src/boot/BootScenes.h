#pragma once

// Registers the engine scenes the client starts with: "boot", holding the cover, input and page managers,
// the scene changer and the boot object, and a bare "title" scene until the title flow is built.
class BootScenes {
 public:
  static void Register();
};
