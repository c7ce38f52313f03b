/*
 * Derives one visual state from the interactable switch, the canvas groups and two pointer flags.
 * The pointer handlers update a flag and call EvaluateAndTransition, which works the state out
 * afresh and calls DoStateTransition when it differs from the stored one. Update repeats that
 * check, since a canvas group can change without any call reaching this object.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

// Copies the settings only; pointer flags, state, recorded triggers and listeners start at their
// defaults.
Selectable::Selectable(const Selectable& o)
    : Behaviour(o),
      interactable_(o.interactable_),
      transition_(o.transition_),
      triggers_(o.triggers_),
      targetGraphic_(o.targetGraphic_) {}

void Selectable::SetInteractable(bool v) {
  if (interactable_ == v) return;
  interactable_ = v;
  // Otherwise a control switched off and on again during one press would come back as Pressed.
  if (!v) pointerDown_ = false;
  if (isActiveAndEnabled()) EvaluateAndTransition();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::GroupsAllowInteraction(gameObject()); }

Selectable::SelectionState Selectable::Evaluate() const {
  // The order is the priority: a control both pressed and hovered is Pressed, and a blocked one is
  // Disabled whatever the pointer does.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
  const SelectionState s = Evaluate();
  if (s == state_ && !instant) return;
  state_ = s;
  DoStateTransition(s, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool) {
  if (transition_ != Transition::Animation) return;
  const std::string* t = nullptr;
  switch (state) {
    case SelectionState::Normal: t = &triggers_.normalTrigger; break;
    case SelectionState::Highlighted: t = &triggers_.highlightedTrigger; break;
    case SelectionState::Pressed: t = &triggers_.pressedTrigger; break;
    case SelectionState::Selected: t = &triggers_.selectedTrigger; break;
    case SelectionState::Disabled: t = &triggers_.disabledTrigger; break;
  }
  if (!t || t->empty()) return;
  triggered_.push_back(*t);
  onTrigger_.Invoke(*t);
}

void Selectable::OnEnable() {
  // Calls DoStateTransition directly, so the trigger is sent even when the state is still Normal.
  state_ = Evaluate();
  DoStateTransition(state_, true);
}

void Selectable::OnDisable() {
  pointerDown_ = false;
  pointerInside_ = false;
  state_ = SelectionState::Normal;
}

void Selectable::Update() { EvaluateAndTransition(); }

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != InputButton::Left || !IsInteractable()) return;
  pointerDown_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& e) {
  // Does not ask IsInteractable, so a press is cleared even if a group has blocked the control
  // since.
  if (e.button != InputButton::Left) return;
  pointerDown_ = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  EvaluateAndTransition();
}

}  // namespace engine
