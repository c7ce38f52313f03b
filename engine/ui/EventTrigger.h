/*
 * Forwards pointer events to callbacks that are registered at run time, without a handler class
 * for each use. Every override passes its kind and the event data to Run, which invokes the
 * entries of that kind. AddListener and edits through triggers() work on the same list, so both
 * ways can be mixed.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Each value pairs with one handler interface of EventTrigger; a new kind also needs its interface
// and an override that calls Run.
enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  InitializePotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Scroll
};

// Runs callbacks per pointer event kind. It takes every kind, so it also takes drags from the
// handlers above it.
class EventTrigger : public Cloneable<EventTrigger>,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
 public:
  // Several entries may have the same kind: AddListener uses the first, but Run invokes them all
  // in list order.
  struct Entry {
    EventTriggerType eventID;
    UIEvent<PointerEventData&> callback;
  };

  // The live list, not a copy. Adding an entry may move the others, so don't keep references to
  // them.
  std::vector<Entry>& triggers() { return triggers_; }
  // Adds a callback for the kind (to the kind's first entry, made when missing).
  UIEvent<PointerEventData&>::Id AddListener(EventTriggerType type, std::function<void(PointerEventData&)> fn);

  void OnPointerEnter(PointerEventData& e) override { Run(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Run(EventTriggerType::PointerExit, e); }
  void OnPointerDown(PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
  void OnInitializePotentialDrag(PointerEventData& e) override { Run(EventTriggerType::InitializePotentialDrag, e); }
  void OnBeginDrag(PointerEventData& e) override { Run(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Run(EventTriggerType::EndDrag, e); }
  void OnScroll(PointerEventData& e) override { Run(EventTriggerType::Scroll, e); }

 private:
  // Checks the size again on each round, so a matching entry that a callback appends still runs
  // for the same event.
  void Run(EventTriggerType type, PointerEventData& e);
  std::vector<Entry> triggers_;
};

}  // namespace engine
