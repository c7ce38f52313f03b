/*
 * Subscribes template events to button clicks and stores each pair in a component on the button's
 * object, so that cloning can subscribe them again.
 */
#include "engine/ui/TemplateClickBinding.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace engine {

void TemplateClickBinding::Bind(Button& button, TemplateEvent event) {
  Ref<TemplateClickBinding> kept = button.gameObject()->GetComponent<TemplateClickBinding>();
  if (kept == nullptr) kept = button.gameObject()->AddComponent<TemplateClickBinding>();
  kept->m_bindings.emplace_back(Ref<Button>(&button), event);
  kept->Listen(button, event);
}

void TemplateClickBinding::OnCloned(const CloneMap& map) {
  for (auto& [button, event] : m_bindings) {
    button = map(button);
    // Must come before Listen, whose lambda captures its own copy of the event.
    event = event.Redirected(map);
    if (button != nullptr) Listen(*button, event);
  }
}

void TemplateClickBinding::Listen(Button& button, const TemplateEvent& event) {
  button.onClick().AddListener([event] { event.Invoke(); });
}

}  // namespace engine
