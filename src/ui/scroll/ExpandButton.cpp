/*
 * Guards button clicks with two locks. A shared flag is held while one click's listeners run, and
 * an observer lock then keeps the event system disabled over the following frames. A click takes
 * the flag, starts the observer lock and runs the listeners, after which the flag is released; the
 * observer counts frames in LateUpdate and enables the system again. The grey look is separate
 * from both and works by swapping animation trigger names.
 */
#include "ui/scroll/ExpandButton.h"

#include <exception>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "foundation/widgets/buttons/cLongPressComponent.h"

namespace ExpandComponent {

namespace {

struct ButtonLock {
  bool m_isButtonLocked = false;
};

// One flag serves all the buttons, and callers change it through the returned reference.
bool& ButtonLocked() { return engine::ResettableStatic<ButtonLock>().m_isButtonLocked; }

// Grey points four transitions at the disabled look; the disabled trigger keeps its name.
void ApplyGrayTriggers(engine::Selectable& button, bool grayout, const char* selectedWhenNotGrey) {
  engine::Selectable::AnimationTriggers triggers = button.animationTriggers();
  if (grayout) {
    triggers.normalTrigger = triggers.highlightedTrigger = triggers.pressedTrigger = triggers.selectedTrigger = "Disabled";
  } else {
    triggers.normalTrigger = "Normal";
    triggers.highlightedTrigger = "Highlighted";
    triggers.pressedTrigger = "Pressed";
    triggers.selectedTrigger = selectedWhenNotGrey;
  }
  button.SetAnimationTriggers(std::move(triggers));
  // Off and on again so that the button applies its state with the new triggers.
  const bool wasEnabled = button.enabled();
  button.SetEnabled(false);
  // Puts back the earlier state instead of plain true, so a disabled button stays disabled.
  button.SetEnabled(wasEnabled);
}

}  // namespace

bool ExpandButton::IsButtonLocked() { return ButtonLocked(); }

void ExpandButton::Awake() {
  engine::Button::Awake();
  m_longPressComponent = GetComponent<cLongPressComponent>();
}

void ExpandButton::OnPointerClick(engine::PointerEventData& eventData) {
  // Leaves before either lock is taken, so a swallowed click does not block the input that
  // follows.
  if (m_longPressComponent != nullptr && m_longPressComponent->HasTriggered()) return;
  auto* system = dynamic_cast<ExpandEventSystem*>(engine::EventSystem::current());
  // The cast gives null when no system is current or it is of another type; then the shared flag
  // alone decides.
  if (ButtonLocked() || (system != nullptr && system->IsLock())) {
    engine::Debug::LogWarning("PointerUpClick Other button process is working");
    return;
  }
  if (system != nullptr && system->IsScaling && eventData.pointerId > 0)
    engine::Debug::LogWarning("Multi Tap is not enable");
  // Set before the listeners run, because a listener may itself click another button, and that
  // click must find the flag set.
  ButtonLocked() = true;
  if (system != nullptr && system->Observer() != nullptr) system->Observer()->StartLock();
  // Listener errors are logged and stop here, so the release of the flag below is still reached.
  try {
    engine::Button::OnPointerClick(eventData);
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
  } catch (...) {
    engine::Debug::LogException(std::current_exception());
  }
  ButtonLocked() = false;
}

void ExpandButton::SetGrayout(bool grayout) {
  m_isGrayOut = grayout;
  ApplyGrayTriggers(*this, grayout, "Highlighted");
}

void ExpandButton::ResetTriggers() {
  auto animator = GetComponent<engine::Animator>();
  if (animator == nullptr) return;
  const auto& t = animationTriggers();
  for (const std::string* name :
       {&t.normalTrigger, &t.highlightedTrigger, &t.pressedTrigger, &t.selectedTrigger, &t.disabledTrigger}) {
    animator->ResetTrigger(*name);
  }
}

void ExpandButton::SetGrayoutImmediate(bool grayout) {
  // Must come before SetGrayout, which replaces the names: the triggers to clear are those of the
  // old look.
  ResetTriggers();
  SetGrayout(grayout);
  // Advancing by zero seconds makes the animator process the new trigger without waiting for its
  // next update.
  if (auto animator = GetComponent<engine::Animator>()) animator->Advance(0.f);
}

void ExpandGrayOutButton::SetGrayOut(bool grayOut) {
  m_isGrayOut = grayOut;
  ApplyGrayTriggers(*this, grayOut, "Selected");
}

bool ExpandEventSystem::IsLock() const { return m_observer != nullptr && m_observer->IsLocked() && IsScaling; }

void ExpandEventSystem::StartLock() {
  if (m_observer != nullptr) m_observer->StartLock();
}

void ExpandEventSystem::Awake() {
  engine::EventSystem::Awake();
  m_observer = GetComponent<ExpandEventSystemObserver>();
  if (m_observer != nullptr) m_observer->SetUp(engine::Ref<engine::EventSystem>(this));
}

void ExpandEventSystem::OnCloned(const engine::CloneMap& map) {
  engine::EventSystem::OnCloned(map);
  m_observer = map(m_observer);
}

void ExpandEventSystemObserver::StartLock() {
  if (m_isLocked) engine::Debug::LogWarning("event system is already locked");
  m_isLocked = true;
}

void ExpandEventSystemObserver::LateUpdate() {
  // The observer itself disables the system only under its lock, so having no current system while
  // unlocked means that something else switched it off.
  if (!m_isLocked && engine::EventSystem::current() == nullptr) {
    engine::Debug::Log("event system is unEnabled! I will recover.");
    if (m_system != nullptr) m_system->SetEnabled(true);
  }
  if (!m_isLocked) return;
  // The click's own frame raises the count to 1 and the next four raise it to 5; the fifth frame
  // after the click unlocks.
  if (m_frameCount < MAX_LOCK_COUNT) {
    ++m_frameCount;
  } else {
    m_frameCount = 0;
    m_isLocked = false;
    if (m_system != nullptr) m_system->SetEnabled(true);
  }
  // Checked in each locked frame, so a system that other code enables during the lock is switched
  // off again.
  if (m_isLocked && m_system != nullptr && m_system->enabled()) m_system->SetEnabled(false);
}

}  // namespace ExpandComponent
