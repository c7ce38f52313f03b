#include "deck/organise/AutoSkillToggleButton.h"

#include "engine/core/GameObject.h"

void AutoSkillToggleButton::Setup(bool isOn, bool canToggle) {
  IsOn = isOn;
  m_canToggle = canToggle;
  const bool shownOn = isOn && canToggle;
  if (onImage != nullptr) onImage->gameObject()->SetActive(shownOn);
  if (offImage != nullptr) offImage->gameObject()->SetActive(!shownOn);
  if (canvasGroup != nullptr) {
    canvasGroup->SetAlpha(canToggle ? 1.f : DisabledAlpha);
    canvasGroup->SetInteractable(canToggle);
    canvasGroup->SetBlocksRaycasts(canToggle);
  }
}

void AutoSkillToggleButton::OnToggleButton() {
  // The group stops touches on screen; a press routed here anyway is ignored the same way.
  if (!m_canToggle) return;
  if (OnClick) OnClick();
}
