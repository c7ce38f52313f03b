/*
 * Keeps a count within bounds and, after each step, refreshes both buttons and tells the callback.
 * Setup takes the same path with a step of 0, so a starting count out of range is corrected and
 * reported too.
 */
#include "foundation/widgets/views/cCounter.h"

#include <algorithm>
#include <cstdint>

#include "foundation/widgets/buttons/cLongPressComponent.h"

void cCounter::Setup(int count, int min, int max) {
  m_count = count;
  m_min = min;
  m_max = max;
  OnCountButton(0);
}

void cCounter::OnCountButton(int count) {
  // Wide so that a step near the int limits cannot overflow.
  const std::int64_t s = static_cast<std::int64_t>(m_count) + count;
  m_count = static_cast<int>(std::min<std::int64_t>(s, m_max));
  // The lower bound is applied last, so it wins if min is above max.
  if (m_count < m_min) m_count = m_min;
  ResetButton(m_plusButton, s < m_max);
  ResetButton(m_minusButton, m_count != m_min);
  if (OnCountAction) OnCountAction(m_count);
}

void cCounter::ResetButton(const engine::Ref<engine::Button>& button, bool flg) {
  // An unchanged flag returns early, so an ordinary step does not disturb a long press under way.
  if (button == nullptr || button->interactable() == flg) return;
  button->SetInteractable(flg);
  if (auto longPress = button->GetComponent<cLongPressComponent>()) longPress->ChangeState(true);
}
