#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The EX-skill name of a deck slot: a button that changes the skill when the unit has more than
// one unlocked skill, a plain label otherwise.
class ExSkillChangeButton : public engine::Cloneable<ExSkillChangeButton> {
 public:
  engine::Ref<engine::Text> skillNameText;
  engine::Ref<engine::Button> changeButton;
  engine::Ref<engine::Text> changeButtonSkillNameText;
  std::function<void()> OnChange;

  void Setup(const std::string& skillName, bool canChange);
  void OnExSkillButton();
  bool CanChange() const { return m_canChange; }
  const std::string& SkillName() const { return m_skillName; }

 private:
  bool m_canChange = false;
  std::string m_skillName;
};
