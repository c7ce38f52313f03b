/*
 * Turns its object on, then plays the named animation, if wired.
 */
#include "battle/scene/tutorial/TutorialInstructPlayer.h"

#include "engine/core/GameObject.h"

void TutorialInstructPlayer::Play(const std::string& animName) {
  gameObject()->SetActive(true);
  if (m_animator) m_animator->Play(animName, 0);
}
