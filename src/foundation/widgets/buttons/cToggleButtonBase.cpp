/*
 * Keeps a toggle's on/off state in step with its UI button and reports presses. Start hooks the
 * button's click, a click runs OnPressed, and that changes the state through SetButtonState before
 * calling the DoOnPressed hook and then the press event. Setup also changes the state, but calls
 * DoSetup and sends no event.
 */
#include "foundation/widgets/buttons/cToggleButtonBase.h"

#include "engine/anim/Animator.h"

void cToggleButtonBase::Start() {
  // SetButton has to come before Start: without a button nothing is hooked and m_wired stays
  // false.
  if (m_button == nullptr || m_wired) return;
  m_wired = true;
  engine::Ref<cToggleButtonBase> self(this);
  m_button->onClick().AddListener([self] {
    if (self != nullptr) self->OnPressed();
  });
}

void cToggleButtonBase::Setup(bool iniState, int id) {
  m_id = id;
  SetButtonState(iniState);
  DoSetup(iniState, id);
}

void cToggleButtonBase::SetButtonState(bool state) {
  m_buttonState = state;
  if (m_isOnOnly && m_button != nullptr) m_button->SetEnabled(!state);
}

void cToggleButtonBase::SetActive(bool isActive) { gameObject()->SetActive(isActive); }

engine::Ref<engine::Animator> cToggleButtonBase::ButtonAnimator() const {
  return m_button != nullptr ? m_button->GetComponent<engine::Animator>() : nullptr;
}

void cToggleButtonBase::ButtonAnimatorSetBool(const std::string& paramName, bool value) {
  if (!gameObject()->activeInHierarchy()) return;
  if (auto animator = ButtonAnimator()) animator->SetBool(paramName, value);
}

void cToggleButtonBase::ButtonAnimatorSetTrigger(const std::string& paramName) {
  if (!gameObject()->activeInHierarchy()) return;
  if (auto animator = ButtonAnimator()) animator->SetTrigger(paramName);
}

void cToggleButtonBase::OnPressed() {
  // Also covers direct calls to OnPressed, which the disabled button cannot stop.
  if (m_isOnOnly && m_buttonState) return;
  SetButtonState(m_isOnOnly ? true : !m_buttonState);
  DoOnPressed();
  if (m_pressEvent) m_pressEvent(m_buttonState, m_id);
}
