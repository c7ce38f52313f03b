#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

// State, id and press handling of a toggle on top of a UI button. An on-only toggle can only be
// pressed on (radio behaviour) and keeps its button disabled while on.
class cToggleButtonBase : public engine::Cloneable<cToggleButtonBase> {
 public:
  using PressEvent = std::function<void(bool state, int id)>;

  void Setup(bool iniState, int id);
  bool ButtonState() const { return m_buttonState; }
  void SetButtonState(bool state);
  bool IsOnOnly() const { return m_isOnOnly; }
  void SetIsOnOnly(bool v) { m_isOnOnly = v; }
  int Id() const { return m_id; }
  void SetId(int id) { m_id = id; }
  void SetPressEvent(PressEvent e) { m_pressEvent = std::move(e); }
  engine::Ref<engine::Button> Button() const { return m_button; }
  void SetButton(engine::Ref<engine::Button> b) { m_button = b; }

  // The animator of the button, or none.
  engine::Ref<engine::Animator> ButtonAnimator() const;

  // The button's press.
  void OnPressed();

  virtual void DoOnPressed() {}
  virtual void DoSetup(bool iniState, int id) { (void)iniState, (void)id; }
  virtual void SetEnable(bool isEnable) { (void)isEnable; }
  virtual void SetActive(bool isActive);
  virtual void ButtonAnimatorSetBool(const std::string& paramName, bool value);
  virtual void ButtonAnimatorSetTrigger(const std::string& paramName);
  // A copy presses its own button, not the original's.
  void OnCloned(const engine::CloneMap& map) override { m_button = map(m_button); }

 protected:
  void Start() override;

  engine::Ref<engine::Button> m_button;
  bool m_isOnOnly = false;
  int m_id = 0;
  PressEvent m_pressEvent;
  bool m_buttonState = false;

 private:
  bool m_wired = false;
};
