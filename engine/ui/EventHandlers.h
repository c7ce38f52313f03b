#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// A component receives a pointer event by implementing its interface.
#define ENGINE_UI_HANDLER(Name, Method)                   \
  class Name {                                            \
   public:                                                \
    virtual ~Name() = default;                            \
    virtual void Method(PointerEventData& eventData) = 0; \
  };
ENGINE_UI_HANDLER(IPointerEnterHandler, OnPointerEnter)
ENGINE_UI_HANDLER(IPointerExitHandler, OnPointerExit)
ENGINE_UI_HANDLER(IPointerDownHandler, OnPointerDown)
ENGINE_UI_HANDLER(IPointerUpHandler, OnPointerUp)
ENGINE_UI_HANDLER(IPointerClickHandler, OnPointerClick)
ENGINE_UI_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag)
ENGINE_UI_HANDLER(IBeginDragHandler, OnBeginDrag)
ENGINE_UI_HANDLER(IDragHandler, OnDrag)
ENGINE_UI_HANDLER(IEndDragHandler, OnEndDrag)
ENGINE_UI_HANDLER(IScrollHandler, OnScroll)
#undef ENGINE_UI_HANDLER

// Sending events to the handlers of an object or of its nearest ancestor that has one. Only
// components on objects active in the hierarchy (and enabled, for behaviours) take events.
namespace ExecuteEvents {

inline bool IsLive(Component* c) {
  if (!c || c->IsDestroyRequested() || !c->gameObject()->activeInHierarchy()) return false;
  auto* b = dynamic_cast<Behaviour*>(c);
  return !b || b->enabled();
}

// The object's live handlers of kind H, in component order.
template <class H>
std::vector<Ref<Component>> GetHandlers(const GameObject* go) {
  std::vector<Ref<Component>> out;
  if (!go) return out;
  for (Component* c : go->components())
    if (dynamic_cast<H*>(c) && IsLive(c)) out.emplace_back(c);
  return out;
}

template <class H>
bool CanHandle(const GameObject* go) {
  return !GetHandlers<H>(go).empty();
}

// Calls (handler.*method)(data) on every handler of kind H on the object; true when there was one.
template <class H>
bool Execute(const GameObject* go, PointerEventData& data, void (H::*method)(PointerEventData&)) {
  bool any = false;
  for (const auto& r : GetHandlers<H>(go)) {
    Component* c = r.get();
    if (!IsLive(c)) continue;  // an earlier handler may have switched it off
    (dynamic_cast<H*>(c)->*method)(data);
    any = true;
  }
  return any;
}

// The object itself or its nearest ancestor with a handler of kind H; null when none.
template <class H>
Ref<GameObject> GetEventHandler(const GameObject* go) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    if (CanHandle<H>(t->gameObject())) return Ref<GameObject>(t->gameObject());
  return nullptr;
}

// Sends the event to the nearest object (from go upwards) that handles it; answers that object.
template <class H>
Ref<GameObject> ExecuteHierarchy(const GameObject* go, PointerEventData& data, void (H::*method)(PointerEventData&)) {
  Ref<GameObject> target = GetEventHandler<H>(go);
  if (target) Execute<H>(target.get(), data, method);
  return target;
}

}  // namespace ExecuteEvents
}  // namespace engine
