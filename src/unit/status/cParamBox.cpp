/*
 * Switches a title and its two value texts together, skipping those that are not set, and remaps
 * the three references on cloning.
 */
#include "unit/status/cParamBox.h"

#include "engine/core/GameObject.h"

void cParamBox::SetActive(bool isActive) {
  for (const auto& text : {m_title, m_param1, m_param2}) {
    if (text) text->gameObject()->SetActive(isActive);
  }
}

void cParamBox::OnCloned(const engine::CloneMap& map) {
  m_title = map(m_title);
  m_param1 = map(m_param1);
  m_param2 = map(m_param2);
}
