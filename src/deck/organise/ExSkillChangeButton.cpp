/*
 * Setup shows either the button or the label and writes only the one shown; presses reach OnChange
 * only while changing is allowed.
 */
#include "deck/organise/ExSkillChangeButton.h"

#include "engine/core/GameObject.h"

void ExSkillChangeButton::Setup(const std::string& skillName, bool canChange) {
  m_canChange = canChange;
  m_skillName = skillName;
  if (changeButton != nullptr) changeButton->gameObject()->SetActive(canChange);
  if (canChange && changeButtonSkillNameText != nullptr) changeButtonSkillNameText->SetText(skillName);
  if (skillNameText != nullptr) {
    // Toggles the parent object, so its other children hide as well.
    if (auto* parent = skillNameText->transform()->parent()) parent->gameObject()->SetActive(!canChange);
    if (!canChange) skillNameText->SetText(skillName);
  }
}

void ExSkillChangeButton::OnExSkillButton() {
  if (!m_canChange) return;
  if (OnChange) OnChange();
}
