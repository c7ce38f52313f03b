/*
 * Gives each of four drag callbacks its own listener list: an override hands its event data
 * straight to one action, keeping no state and filtering nothing.
 */
#pragma once

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

// Forwards the drag events of its object to the listeners set on it.
class PointerDragHandler : public engine::Behaviour,
                           public engine::IInitializePotentialDragHandler,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
 public:
  // The reference parameter lets listeners work on the caller's own event data instead of a copy,
  // so the signature of an added listener must accept a non-const reference.
  engine::Action<engine::PointerEventData&> m_onInitializeDrag;
  engine::Action<engine::PointerEventData&> m_onBegin;
  engine::Action<engine::PointerEventData&> m_onDrag;
  engine::Action<engine::PointerEventData&> m_onEnd;

  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override { m_onInitializeDrag.Invoke(eventData); }
  void OnBeginDrag(engine::PointerEventData& eventData) override { m_onBegin.Invoke(eventData); }
  void OnDrag(engine::PointerEventData& eventData) override { m_onDrag.Invoke(eventData); }
  void OnEndDrag(engine::PointerEventData& eventData) override { m_onEnd.Invoke(eventData); }
};
