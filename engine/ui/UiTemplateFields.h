/*
 * Appends FieldSpec entries to a caller's list, each tying a template key to a setter of T, so
 * that a control and the types derived from it can share them. T is the concrete type being
 * registered and must offer the setters named here. The caller adds its own fields to the same
 * list and then hands it to ComponentRegistry::Register.
 */
#pragma once

// The template fields of the engine's controls, for registering types derived from them with
// their base fields first.

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TemplateEventBinding.h"

namespace engine {

template <class T>
void AddSelectableFields(std::vector<FieldSpec>& fields) {
  using F = FieldsOf<T>;
  using S = Selectable::Transition;
  fields.push_back(F::template Value<bool>("interactable", &T::SetInteractable));
  fields.push_back(
      F::template Enum<S>("transition", {S::None, S::ColorTint, S::SpriteSwap, S::Animation}, &T::SetTransition));
  fields.push_back(F::template Value<Ref<Graphic>>("targetGraphic", &T::SetTargetGraphic));
}

template <class T>
void AddButtonFields(std::vector<FieldSpec>& fields) {
  // Puts interactable, transition and targetGraphic ahead of onClick.
  AddSelectableFields<T>(fields);
  fields.push_back(FieldsOf<T>::Event("onClick", [](T& b, TemplateEvent e) {
    // The binding function takes the Button base, so it also serves a derived T. The listener
    // holds its own copy of the event, since the reference ends with the call.
    TemplateEventBinding::Bind(b, std::move(e), [](Button& button, const TemplateEvent& event) {
      button.onClick().AddListener([event] { event.Invoke(); });
    });
  }));
}

template <class T>
void AddScrollRectFields(std::vector<FieldSpec>& fields) {
  using F = FieldsOf<T>;
  using M = ScrollRect::MovementType;
  fields.push_back(F::template Value<Ref<RectTransform>>("content", &T::SetContent));
  fields.push_back(F::template Value<Ref<RectTransform>>("viewport", &T::SetViewport));
  fields.push_back(F::template Value<bool>("horizontal", &T::SetHorizontal));
  fields.push_back(F::template Value<bool>("vertical", &T::SetVertical));
  fields.push_back(F::template Enum<M>("movementType", {M::Unrestricted, M::Elastic, M::Clamped}, &T::SetMovementType));
  fields.push_back(F::template Value<float>("elasticity", &T::SetElasticity));
  fields.push_back(F::template Value<bool>("inertia", &T::SetInertia));
  fields.push_back(F::template Value<float>("decelerationRate", &T::SetDecelerationRate));
  fields.push_back(F::template Value<float>("scrollSensitivity", &T::SetScrollSensitivity));
}

}  // namespace engine
