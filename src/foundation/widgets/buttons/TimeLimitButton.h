#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

// Makes a button unpressable for m_LimitTime seconds of real time after each accepted click, so a
// second tap cannot send the same action twice.
class TimeLimitButton : public engine::Cloneable<TimeLimitButton>, public engine::IPointerClickHandler {
 public:
  void StartBlockade(std::function<void()> complete);
  void StopBlock();
  std::function<bool()> ClickFunc;

  void OnPointerClick(engine::PointerEventData& e) override;
  bool IsBlocking() const { return m_isBlocking; }

  engine::Ref<engine::Button> m_button;
  float m_LimitTime = 5.f;
  bool m_isDisableStop = true;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  engine::Routine BlockTask(std::function<void()> complete);

  engine::RoutineHandle m_blockTask;
  std::optional<bool> m_defaultInteractable;
  bool m_isBlocking = false;
};
