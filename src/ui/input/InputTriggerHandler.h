#pragma once

#include "engine/assets/TemplateEvent.h"
#include "engine/core/Component.h"

// Wires the events a screen template sets on it to the InputTrigger of the same object.
class InputTriggerHandler : public engine::Behaviour {
 public:
  engine::TemplateEvent m_onClick;
  engine::TemplateEvent m_onUp;
  engine::TemplateEvent m_onDown;
  engine::TemplateEvent m_onEnter;
  engine::TemplateEvent m_onExit;

 protected:
  void Awake() override;
};
