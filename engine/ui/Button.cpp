/*
 * Drops the click before listeners run unless all three checks pass.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  onClick_.Invoke();
}

}  // namespace engine
