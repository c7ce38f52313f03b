#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

// A titled text box.
class TextBox : public engine::Cloneable<TextBox> {
 public:
  void Setup(const std::string& title, const std::string& text) {
    if (m_title) m_title->SetText(title);
    if (m_text) m_text->SetText(text);
  }

  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_text;

  // A copy writes its own texts, not the original's.
  void OnCloned(const engine::CloneMap& map) override {
    m_title = map(m_title);
    m_text = map(m_text);
  }
};
