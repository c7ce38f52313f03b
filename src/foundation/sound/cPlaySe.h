#pragma once

#include "engine/core/Component.h"

// Plays a sound effect for animation events and template bindings.
class cPlaySe : public engine::Cloneable<cPlaySe> {
 public:
  void PlaySe(int no);
};
