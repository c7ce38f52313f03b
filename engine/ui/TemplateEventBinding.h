#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/assets/TemplateEvent.h"
#include "engine/core/Component.h"

namespace engine {

// The event bindings a template gave the controls of one object (clicks, value changes, edits,
// pointer triggers). A copy of a control keeps none of its listeners; the copy of this component
// binds them again, raised by the copy.
class TemplateEventBinding : public Cloneable<TemplateEventBinding, Component> {
 public:
  // Binds the handler to the control through `listen(control, event)` and keeps the binding on
  // the control's object.
  template <class T, class Listen>
  static void Bind(T& control, TemplateEvent event, Listen listen) {
    BindAny(control, std::move(event), [listen](Component& c, const TemplateEvent& e) { listen(static_cast<T&>(c), e); });
  }

  void OnCloned(const CloneMap& map) override;

 private:
  using AnyListener = std::function<void(Component&, const TemplateEvent&)>;
  struct Binding {
    Ref<Component> control;
    TemplateEvent event;
    AnyListener listen;
  };
  static void BindAny(Component& control, TemplateEvent event, AnyListener listen);

  std::vector<Binding> m_bindings;
};

}  // namespace engine
