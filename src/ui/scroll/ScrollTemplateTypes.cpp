/*
 * Ties template type names and field names to the scroll, button and event-system components. For
 * the scroll view and the two buttons, a shared helper first puts the fields of the engine base
 * into a list, the scroll view appends its own setters, and the list is moved into
 * ComponentRegistry. The strings are what templates refer to, so renaming one breaks the templates
 * that use it.
 */
#include "ui/scroll/ScrollTemplateTypes.h"

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UiTemplateFields.h"
#include "ui/scroll/ExpandButton.h"
#include "ui/scroll/ExpandScrollRect.h"

namespace ExpandComponent {

void RegisterScrollTemplateTypes() {
  {
    using T = ExpandScrollRect;
    using F = engine::FieldsOf<T>;
    std::vector<engine::FieldSpec> fields;
    engine::AddScrollRectFields<T>(fields);
    fields.push_back(F::Value<bool>("isChildScrollRect", [](T& s, bool v) { s.m_isChildScrollRect = v; }));
    fields.push_back(F::Value<engine::Ref<engine::ScrollRect>>(
        "parentScrollRect", [](T& s, engine::Ref<engine::ScrollRect> v) { s.m_parentScrollRect = v; }));
    fields.push_back(F::Value<bool>("useWheelScroll", [](T& s, bool v) { s.m_useWheelScroll = v; }));
    engine::ComponentRegistry::Register<T>("ExpandScrollRect", std::move(fields));
  }
  {
    std::vector<engine::FieldSpec> fields;
    engine::AddButtonFields<ExpandButton>(fields);
    engine::ComponentRegistry::Register<ExpandButton>("ExpandButton", std::move(fields));
  }
  {
    std::vector<engine::FieldSpec> fields;
    engine::AddButtonFields<ExpandGrayOutButton>(fields);
    engine::ComponentRegistry::Register<ExpandGrayOutButton>("ExpandGrayOutButton", std::move(fields));
  }
  // Neither type exposes a field to templates, hence the empty lists.
  engine::ComponentRegistry::Register<ExpandEventSystemObserver>("ExpandEventSystemObserver", {});
  engine::ComponentRegistry::Register<ExpandEventSystem>("ExpandEventSystem", {});
}

}  // namespace ExpandComponent
