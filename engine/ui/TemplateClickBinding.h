#pragma once

#include <utility>
#include <vector>

#include "engine/assets/TemplateEvent.h"
#include "engine/core/Component.h"

namespace engine {

class Button;

// The click bindings a template gave the buttons of one object. A copy of a button keeps none of
// its listeners; the copy of this component binds them again, raised by the copy.
class TemplateClickBinding : public Cloneable<TemplateClickBinding, Component> {
 public:
  // Binds the handler to the button's clicks and keeps the binding on the button's object.
  static void Bind(Button& button, TemplateEvent event);

  void OnCloned(const CloneMap& map) override;

 private:
  void Listen(Button& button, const TemplateEvent& event);

  std::vector<std::pair<Ref<Button>, TemplateEvent>> m_bindings;
};

}  // namespace engine
