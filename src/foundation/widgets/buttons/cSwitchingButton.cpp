/*
 * Cycles through a list of targets and keeps one of them active. Start applies the start id unless
 * a counter was set before, and each press advances the counter with wrap-around.
 */
#include "foundation/widgets/buttons/cSwitchingButton.h"

#include <cstdint>

void cSwitchingButton::Start() {
  if (m_counter < 0) Setup(m_startId);
  if (m_button == nullptr) return;
  engine::Ref<cSwitchingButton> self(this);
  m_button->onClick().AddListener([self] {
    if (self != nullptr) self->OnPressed();
  });
}

void cSwitchingButton::Setup(int startId) {
  m_counter = startId;
  ActiveSwitchingTarget(m_counter);
}

int cSwitchingButton::Repeat(int self, int value, int max) {
  if (max <= 0) return 0;
  // The 64-bit sum cannot overflow. A negative remainder is shifted up: Repeat(-5, 0, 3) gives -2
  // + 3 = 1.
  const std::int64_t r = (static_cast<std::int64_t>(self) + value + max) % max;
  return static_cast<int>(r < 0 ? r + max : r);
}

void cSwitchingButton::OnPressed() {
  // Without targets there is nothing to switch to.
  if (m_targets.empty()) return;
  m_counter = Repeat(m_counter, 1, TargetMax());
  ActiveSwitchingTarget(m_counter);
}

void cSwitchingButton::ActiveSwitchingTarget(int targetId) {
  if (m_targets.empty()) return;
  for (int i = 0; i < TargetMax(); ++i) {
    if (m_targets[i] != nullptr) m_targets[i]->SetActive(i == targetId);
  }
}
