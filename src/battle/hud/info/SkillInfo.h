/*
 * Passes a skill's name and description on to two labels, either of which may be unset and is then
 * skipped.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

// A skill's name and text box.
class SkillInfo : public engine::Cloneable<SkillInfo> {
 public:
  void SetSkillNameText(const std::string& text) {
    if (m_SkillNameText) m_SkillNameText->SetText(text);
  }
  void SetSkillText(const std::string& text) {
    if (m_SkillText) m_SkillText->SetText(text);
  }

  engine::Ref<engine::Text> m_SkillNameText;
  engine::Ref<engine::Text> m_SkillText;
};
