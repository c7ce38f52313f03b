/*
 * Times a held pointer and fires an event when the hold lasts long enough. Pointer down sets the
 * pressed flag and starts a hold task, which adds up unscaled frame time and then calls the
 * virtual OnLongPressed. A repeat is a chain of such tasks: it ends when the current one is
 * stopped or when a check in FireLongPress fails.
 */
#include "foundation/widgets/buttons/cLongPressComponent.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

void cLongPressComponent::Start() {
  if (m_button == nullptr) m_button = GetComponent<engine::Button>();
}

void cLongPressComponent::OnDisable() { m_holdTask = {}; }

engine::Vector2 cLongPressComponent::PointerPosition() {
  if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
  const engine::Vector3 m = engine::Input::mousePosition();
  return {m.x, m.y};
}

void cLongPressComponent::ChangeState(bool isEnable) {
  m_buttonEnable = isEnable;
  if (m_button != nullptr) m_button->SetEnabled(isEnable);
  // With the pressed flag cleared, a hold that is still counting fires nothing when it ends.
  m_isPressed = false;
}

void cLongPressComponent::OnPointerDownBase() {
  m_isPressed = true;
  m_hasTriggered = false;
  StartLongPress(m_waitTime);
}

void cLongPressComponent::OnPointerDown(engine::PointerEventData&) { OnPointerDownBase(); }

void cLongPressComponent::OnPointerClick(engine::PointerEventData&) { StopLongPress(); }

void cLongPressComponent::RestoreButton() {
  if (!m_isPressed) return;
  if (m_button != nullptr) m_button->SetEnabled(m_buttonEnable);
  m_isPressed = false;
}

void cLongPressComponent::OnPointerExit(engine::PointerEventData&) {
  RestoreButton();
  // If the exit comes while the event handler runs, FireLongPress takes the press up again
  // afterwards; the second pass one frame later ends that press too.
  if (isActiveAndEnabled()) StartRoutine(RestoreNextFrame());
}

engine::Routine cLongPressComponent::RestoreNextFrame() {
  co_yield nullptr;
  RestoreButton();
}

void cLongPressComponent::StartLongPress(float waittime) {
  StopLongPress();
  if (!isActiveAndEnabled()) return;
  m_holdTask = StartRoutine(HoldTask(waittime));
}

void cLongPressComponent::StopLongPress() {
  if (!m_holdTask) return;
  m_clickStartPos = {};
  StopRoutine(m_holdTask);
  m_holdTask = {};
}

engine::Routine cLongPressComponent::HoldTask(float wait) {
  m_clickStartPos = PointerPosition();
  float count = 0.f;
  // The hold ends on the first frame at or past the wait: with frames of 0.2 s, a wait of 0.5 s
  // ends after three, at 0.6.
  while (count < wait) {
    co_yield nullptr;
    count += engine::Time::unscaledDeltaTime();
  }
  // This task ends here; a repeat started from the handler is a new task.
  m_holdTask = {};
  OnLongPressed();
}

void cLongPressComponent::OnLongPressed() { FireLongPress(true); }

bool cLongPressComponent::FireLongPress(bool checkInteractable) {
  if (!m_isEnabled || !m_isPressed) return false;
  if (checkInteractable && (m_button == nullptr || !m_button->interactable())) return false;
  // Movement is tested only here, at the end of an interval, and a distance of exactly MoveLimit
  // still fires.
  if (engine::Vector2::Distance(PointerPosition(), m_clickStartPos) > MoveLimit) return false;
  m_onLongPressed.Invoke();
  m_hasTriggered = true;
  if (!m_isPressed) {
    // The handler ended the held state (ChangeState): take the press up again and keep the
    // button disabled until it ends.
    m_isPressed = true;
    if (m_button != nullptr) {
      // This keeps the enabled state the handler chose, so that RestoreButton can give it back.
      m_buttonEnable = m_button->enabled();
      m_button->SetEnabled(false);
    }
  }
  if (m_isLoopAction) StartLongPress(m_loopTime);
  return true;
}

void cLongPressFasterComponent::OnPointerDown(engine::PointerEventData&) {
  // OnLongPressed shortens m_loopTime, so the first press saves the starting value and later
  // presses return to it.
  if (!m_hasDefault) {
    m_defaultLoopTime = m_loopTime;
    m_hasDefault = true;
  } else {
    m_loopTime = m_defaultLoopTime;
  }
  OnPointerDownBase();
}

void cLongPressFasterComponent::OnLongPressed() {
  // FireLongPress has already started the next hold with the old interval, so the shorter one
  // counts from the hold after that: 0.3 first, then 0.15 with a factor of 0.5.
  if (FireLongPress(false) && m_isLoopAction) m_loopTime = std::max(m_loopTime * m_timeSubMag, m_loopTimeMine);
}
