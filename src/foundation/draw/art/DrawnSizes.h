#pragma once

#include "engine/core/GameObject.h"

// Drawings that follow the battle's size: a particle drawing is registered as it is made, and the
// battle scales what is registered by its size rate. The battle's sizing names itself as the
// client library loads; until then nothing is registered.
class DrawnSizes {
 public:
  using Register = void (*)(engine::Ref<engine::GameObject> obj);

  static void SetRegister(Register registerSize);
  static Register Current();
  static void RegisterSize(engine::Ref<engine::GameObject> obj);
};
