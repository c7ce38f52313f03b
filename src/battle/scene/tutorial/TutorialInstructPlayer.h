#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

// The pointing or instruction animation played beside a tutorial message.
class TutorialInstructPlayer : public engine::Cloneable<TutorialInstructPlayer> {
 public:
  void Play(const std::string& animName);

  engine::Ref<engine::Animator> m_animator;
};
