/*
 * Attaches template events to controls of any type through a stored function, kept with the
 * control and event so that cloning can repeat the step.
 */
#include "engine/ui/TemplateEventBinding.h"

#include "engine/core/GameObject.h"

namespace engine {

void TemplateEventBinding::BindAny(Component& control, TemplateEvent event, AnyListener listen) {
  Ref<TemplateEventBinding> kept = control.gameObject()->GetComponent<TemplateEventBinding>();
  if (kept == nullptr) kept = control.gameObject()->AddComponent<TemplateEventBinding>();
  // Runs before the push, which moves event and listen away.
  listen(control, event);
  kept->m_bindings.push_back({Ref<Component>(&control), std::move(event), std::move(listen)});
}

void TemplateEventBinding::OnCloned(const CloneMap& map) {
  for (auto& binding : m_bindings) {
    binding.control = map(binding.control);
    binding.event = binding.event.Redirected(map);
    if (binding.control != nullptr) binding.listen(*binding.control, binding.event);
  }
}

}  // namespace engine
