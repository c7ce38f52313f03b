/*
 * On Awake, takes a copy of each event the template set and registers it with the InputTrigger of
 * the same object under the matching pointer type.
 */
#include "ui/input/InputTriggerHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "ui/input/InputTrigger.h"

void InputTriggerHandler::Awake() {
  engine::Ref<InputTrigger> trigger = gameObject()->GetComponent<InputTrigger>();
  if (trigger == nullptr) {
    engine::Debug::LogError("InputTriggerHandler: no InputTrigger on " + gameObject()->name());
    return;
  }
  const std::pair<const engine::TemplateEvent*, InputTrigger::Type> events[] = {
      {&m_onClick, InputTrigger::Type::Click}, {&m_onUp, InputTrigger::Type::Up},     {&m_onDown, InputTrigger::Type::Down},
      {&m_onEnter, InputTrigger::Type::Enter}, {&m_onExit, InputTrigger::Type::Exit},
  };
  for (const auto& [event, type] : events) {
    if (!*event) continue;
    // The callback captures this copy by value, so firing later does not reach back into the
    // component's own fields.
    engine::TemplateEvent fire = *event;
    trigger->AddFunction(type, [fire] { fire.Invoke(); });
  }
}
