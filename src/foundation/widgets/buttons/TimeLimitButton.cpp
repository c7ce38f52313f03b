/*
 * Blocks a button for a while after a click. An accepted click starts a blockade, whose routine
 * stores the button's interactable flag, clears it, waits in real time and then puts the flag
 * back.
 */
#include "foundation/widgets/buttons/TimeLimitButton.h"

void TimeLimitButton::Start() {
  if (m_button == nullptr) m_button = GetComponent<engine::Button>();
}

void TimeLimitButton::OnPointerClick(engine::PointerEventData&) {
  if (m_button == nullptr || !m_button->enabled() || !m_button->interactable()) return;
  // ClickFunc can veto the click: when it returns false, no blockade starts.
  if (ClickFunc && !ClickFunc()) return;
  StartBlockade(nullptr);
}

void TimeLimitButton::StartBlockade(std::function<void()> complete) {
  StopBlock();
  if (!isActiveAndEnabled()) return;
  m_isBlocking = true;
  m_blockTask = StartRoutine(BlockTask(std::move(complete)));
}

engine::Routine TimeLimitButton::BlockTask(std::function<void()> complete) {
  if (m_button != nullptr) {
    m_defaultInteractable = m_button->interactable();
    m_button->SetInteractable(false);
  }
  co_yield engine::WaitForSecondsRealtime{m_LimitTime};
  // A screen that made the button usable itself meanwhile keeps its choice.
  if (m_button != nullptr && !m_button->interactable()) {
    if (m_defaultInteractable) m_button->SetInteractable(*m_defaultInteractable);
    // The callback belongs to a blockade that ran its course; a stopped or overridden one does not
    // call it.
    if (complete) complete();
  }
  m_blockTask = {};
  m_isBlocking = false;
  m_defaultInteractable.reset();
}

void TimeLimitButton::StopBlock() {
  if (m_blockTask) StopRoutine(m_blockTask);
  m_blockTask = {};
  m_isBlocking = false;
  m_defaultInteractable.reset();
}

void TimeLimitButton::OnDisable() {
  if (!m_isBlocking) return;
  if (!m_isDisableStop) return;
  // The flag goes back before StopBlock, which clears the stored value.
  if (m_defaultInteractable && m_button != nullptr) m_button->SetInteractable(*m_defaultInteractable);
  StopBlock();
}
