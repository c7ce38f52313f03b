/*
 * Adds a click listener to a button, found on the same object unless one was assigned, and plays
 * the configured effect through the sound manager.
 */
#include "foundation/sound/cSePlayerButton.h"

#include "foundation/sound/SoundManager.h"

void cSePlayerButton::Start() {
  if (m_button == nullptr) m_button = GetComponent<engine::Button>();
  if (m_button == nullptr) return;
  // The button may outlive this component, so the listener checks this reference before using it.
  engine::Ref<cSePlayerButton> self(this);
  m_button->onClick().AddListener([self] {
    if (self != nullptr) self->Play();
  });
}

void cSePlayerButton::Play() {
  if (!m_playSe) return;
  if (auto sound = SoundManager::Instance()) sound->PlaySe(m_seName);
}
