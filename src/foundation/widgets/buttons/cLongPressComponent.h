#pragma once

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

// Turns holding a button into an event, optionally repeated while the finger stays down and
// within 15 pixels of where each interval began.
class cLongPressComponent : public engine::Cloneable<cLongPressComponent>,
                            public engine::IPointerDownHandler,
                            public engine::IPointerClickHandler,
                            public engine::IPointerExitHandler {
 public:
  static constexpr float MoveLimit = 15.f;

  void SetEnable(bool isEnable) { m_isEnabled = isEnable; }
  // Gives the button its enabled state and ends the held state.
  void ChangeState(bool isEnable);
  bool HasTriggered() const { return m_hasTriggered; }
  void SetHasTriggered(bool v) { m_hasTriggered = v; }
  void StartLongPress(float waittime);
  void StopLongPress();
  virtual void OnLongPressed();

  void OnPointerExit(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;
  void OnPointerDown(engine::PointerEventData& e) override;

  // Template values.
  float m_waitTime = 0.5f;
  float m_loopTime = 0.033f;
  bool m_isLoopAction = false;
  engine::Action<> m_onLongPressed;
  engine::Ref<engine::Button> m_button;

  bool IsPressed() const { return m_isPressed; }
  bool IsHolding() const { return static_cast<bool>(m_holdTask); }

 protected:
  void Start() override;
  void OnDisable() override;
  // The long-press step shared with the faster kind; checkInteractable is the button test.
  // True when the event fired.
  bool FireLongPress(bool checkInteractable);
  void OnPointerDownBase();

  bool m_buttonEnable = true;
  bool m_isPressed = false;
  bool m_isEnabled = true;
  engine::Vector2 m_clickStartPos;
  bool m_hasTriggered = false;

 private:
  engine::Routine HoldTask(float wait);
  engine::Routine RestoreNextFrame();
  void RestoreButton();
  static engine::Vector2 PointerPosition();

  engine::RoutineHandle m_holdTask;
};

// Repeats ever faster: each interval is the last one times m_timeSubMag, down to m_loopTimeMine.
class cLongPressFasterComponent : public engine::Cloneable<cLongPressFasterComponent, cLongPressComponent> {
 public:
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnLongPressed() override;

  float m_loopTimeMine = 0.033f;
  float m_timeSubMag = 1.f;

 private:
  float m_defaultLoopTime = 0.f;
  bool m_hasDefault = false;
};
