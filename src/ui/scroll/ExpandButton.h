#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

class cLongPressComponent;

namespace ExpandComponent {

class ExpandEventSystemObserver;

// A button whose click takes a click lock shared by all such buttons and blocks all UI input for
// the next frames, so that a double tap cannot start two actions. A click that follows a long
// press on the same button is swallowed. It can look grey while staying clickable.
class ExpandButton : public engine::Cloneable<ExpandButton, engine::Button> {
 public:
  bool IsGrayOut() const { return m_isGrayOut; }
  // Grey points the normal, highlighted, pressed and selected transitions at the disabled look.
  void SetGrayout(bool grayout);
  // The same, shown in this frame.
  void SetGrayoutImmediate(bool grayout);
  // Resets the five current trigger names on the button's animator, if it has one.
  void ResetTriggers();

  void OnPointerClick(engine::PointerEventData& eventData) override;

  // The lock every ExpandButton shares while one click's listeners run.
  static bool IsButtonLocked();

 protected:
  void Awake() override;

 private:
  engine::Ref<cLongPressComponent> m_longPressComponent;
  bool m_isGrayOut = false;
};

// A grey look that keeps the button clickable.
class ExpandGrayOutButton : public engine::Cloneable<ExpandGrayOutButton, engine::Button> {
 public:
  bool IsGrayOut() const { return m_isGrayOut; }
  void SetGrayOut(bool grayOut);

 private:
  bool m_isGrayOut = false;
};

// The UI event system with an input lock kept by its observer on the same object.
class ExpandEventSystem : public engine::Cloneable<ExpandEventSystem, engine::EventSystem> {
 public:
  // Multi-touch pinch scaling is on in the current screen.
  bool IsScaling = false;

  // The observer is locked while pinch scaling is on.
  bool IsLock() const;
  void StartLock();
  const engine::Ref<ExpandEventSystemObserver>& Observer() const { return m_observer; }

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Ref<ExpandEventSystemObserver> m_observer;
};

// Keeps the UI event system: disables it for five frames after a lock, and brings it back when
// something has switched every event system off.
class ExpandEventSystemObserver : public engine::Cloneable<ExpandEventSystemObserver> {
 public:
  static constexpr int MAX_LOCK_COUNT = 5;

  void SetUp(engine::Ref<engine::EventSystem> system) { m_system = system; }
  void StartLock();
  bool IsLocked() const { return m_isLocked; }

 protected:
  void LateUpdate() override;
  void OnCloned(const engine::CloneMap& map) override { m_system = map(m_system); }

 private:
  engine::Ref<engine::EventSystem> m_system;
  bool m_isLocked = false;
  int m_frameCount = 0;
};

}  // namespace ExpandComponent
