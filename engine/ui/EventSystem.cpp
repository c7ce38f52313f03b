/*
 * Polls touch and mouse state and turns it into calls on UI handlers. Each frame RunCurrent
 * refreshes the canvases and calls Process on the current system, which keeps one data record per
 * pointer, updates its position and delta, and hands it to ProcessPointer to raycast and then deal
 * with press, release, hover and drag. Lifted, vanished and cut-off pointers all end in
 * ReleasePointer, and hover changes go through HandlePointerExitAndEnter. Handlers may destroy the
 * system in the middle of a frame, so the code holds a Ref to itself and tests it before going on.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {
namespace {

// The loop is asked for this name before adding, so a second EventSystem does not add a second
// RunCurrent.
constexpr const char* kSystemName = "UI.EventSystem";
// Measured from press to press, not from release to press.
constexpr float kDoubleClickSeconds = .3f;

// Shared by all event systems, in the order they were enabled. Disabling removes an entry and
// enabling appends one, so a system switched off and on again goes to the back of the queue.
struct EnabledEventSystems {
  std::vector<Ref<EventSystem>> systems;
};
std::vector<Ref<EventSystem>>& Systems() { return ResettableStatic<EnabledEventSystems>().systems; }

// Canvases are brought up to date first, so that the raycasts in Process test current rectangles.
void RunCurrent() {
  EventSystem* es = EventSystem::current();
  if (!es) return;
  Canvas::ForceUpdateCanvases();
  es->Process();
}

// Sibling indices from the root down; a later path is drawn later, so it is in front.
std::vector<int> HierarchyPath(const GameObject* go) {
  std::vector<int> path;
  for (Transform* t = go->transform(); t; t = t->parent()) path.push_back(t->GetSiblingIndex());
  // The walk collects the object's own index first, but vectors compare from the front, so the
  // root's index has to lead. {0, 2} ranks above {0, 1, 5}, and a child {0, 1, 0} ranks above its
  // parent {0, 1}, because with an equal prefix the longer path is greater.
  std::reverse(path.begin(), path.end());
  return path;
}

// Climbs from a and stops at the first transform that b sits under, so the result is the nearest
// shared one; null when the two are in separate trees.
Ref<GameObject> FindCommonRoot(const GameObject* a, const GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* t = a->transform(); t; t = t->parent())
    if (b->transform()->IsChildOf(t)) return Ref<GameObject>(t->gameObject());
  return nullptr;
}

// Compares squares to spare the root. With a threshold of 10, a move from (100, 20) to (105, 20)
// gives 25 against 100 and does not start; (100, 40) gives 400 and does.
bool ShouldStartDrag(Vector2 press, Vector2 now, float threshold, bool useThreshold) {
  return !useThreshold || (press - now).sqrMagnitude() >= threshold * threshold;
}

}  // namespace

Camera* PointerEventData::enterEventCamera() const {
  auto* m = pointerCurrentRaycast.module.get();
  return m ? m->eventCamera() : nullptr;
}

// Tied to the raycast stored at the press, so it stays the same while a drag passes over other
// canvases.
Camera* PointerEventData::pressEventCamera() const {
  auto* m = pointerPressRaycast.module.get();
  return m ? m->eventCamera() : nullptr;
}

// Entries whose Ref has gone null are dropped first, so the loop can dereference the rest.
EventSystem* EventSystem::current() {
  auto& s = Systems();
  std::erase_if(s, [](const Ref<EventSystem>& r) { return r == nullptr; });
  for (const auto& r : s)
    if (r->isActiveAndEnabled()) return r.get();
  return nullptr;
}

void EventSystem::OnEnable() {
  auto& s = Systems();
  if (std::find(s.begin(), s.end(), Ref<EventSystem>(this)) == s.end()) s.emplace_back(this);
  Input::EnsureSystem();
  // The loop entry is not removed in OnDisable; RunCurrent simply returns while no system is
  // enabled.
  if (!PlayerLoop::HasSystem(kSystemName)) PlayerLoop::AddSystem(LoopPhase::EarlyUpdate, kSystemName, &RunCurrent);
}

void EventSystem::OnDisable() {
  // Pointers in progress end without clicks; handlers see their exits and drag ends.
  auto pointers = std::move(pointers_);
  // A moved-from map has no guaranteed content, so it is emptied explicitly. Handlers called below
  // then find no live pointers.
  pointers_.clear();
  // Finger ids start at 0 and the mouse is -1. Passing canceled as true blocks the click and makes
  // even the mouse leave what it hovers.
  for (auto& [id, data] : pointers) ReleasePointer(*data, true, id >= 0);
  std::erase(Systems(), Ref<EventSystem>(this));
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
  results.clear();
  for (const auto& rc : FindObjectsOfType<GraphicRaycaster>())
    if (rc->isActiveAndEnabled()) rc->Raycast(data, results);
  // Each path is built once per hit; building it in the comparison would climb the tree again for
  // every pair compared.
  std::vector<std::pair<std::vector<int>, RaycastResult>> keyed;
  keyed.reserve(results.size());
  // std::move is only a cast here: the path argument is finished before emplace_back moves the
  // result out of r.
  for (auto& r : results) keyed.emplace_back(HierarchyPath(r.gameObject.get()), std::move(r));
  // Greater sorts first, so the front-most hit ends up at index 0. The layer outranks the order:
  // order -5 on a higher layer precedes order 10 on a lower one.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    if (a.second.sortingLayer != b.second.sortingLayer) return a.second.sortingLayer > b.second.sortingLayer;
    if (a.second.sortingOrder != b.second.sortingOrder) return a.second.sortingOrder > b.second.sortingOrder;
    return a.first > b.first;
  });
  results.clear();
  for (auto& [path, r] : keyed) {
    r.index = static_cast<int>(results.size());
    results.push_back(std::move(r));
  }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
  PointerEventData data;
  data.position = screenPosition;
  std::vector<RaycastResult> out;
  RaycastAll(data, out);
  return out;
}

// Answers from the last processed frame. A lifted finger has no record any more and gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second->pointerEnter != nullptr;
}

std::shared_ptr<PointerEventData> EventSystem::GetPointerData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second;
}

// Sets created when the pointer had no record, which tells Process that there is no earlier
// position to take a delta from.
std::shared_ptr<PointerEventData> EventSystem::DataFor(int pointerId, bool* created) {
  auto& slot = pointers_[pointerId];
  *created = !slot;
  if (!slot) {
    slot = std::make_shared<PointerEventData>();
    slot->pointerId = pointerId;
    // A finger's data ends with each lift; what counts double taps is kept apart.
    if (auto it = clicks_.find(pointerId); it != clicks_.end()) {
      slot->lastPress = it->second.lastPress;
      slot->clickTime = it->second.clickTime;
      slot->clickCount = it->second.clickCount;
    }
  }
  return slot;
}

void EventSystem::Process() {
  const Ref<EventSystem> self(this);
  std::set<int> seen;
  const int n = Input::touchCount();
  for (int i = 0; i < n && self; ++i) {
    const Touch t = Input::GetTouch(i);
    seen.insert(t.fingerId);
    bool created = false;
    // This shared_ptr keeps the record alive through ProcessPointer even if a handler disables the
    // system and so empties pointers_.
    auto data = DataFor(t.fingerId, &created);
    const bool pressed = t.phase == TouchPhase::Began;
    const bool canceled = t.phase == TouchPhase::Canceled;
    const bool released = canceled || t.phase == TouchPhase::Ended;
    // Has to come before position is overwritten: from (105, 20) to (100, 40) the delta is (-5,
    // 20). A finger first seen in mid-gesture has no earlier position, so it starts at zero like a
    // new press.
    data->delta = (pressed || created) ? Vector2{} : t.position - data->position;
    data->position = t.position;
    data->scrollDelta = {};
    data->button = InputButton::Left;
    ProcessPointer(*data, pressed, released, canceled, true);
    if (released && self) {
      // Saved before the record is erased; DataFor copies it into the finger's next record.
      // Without it every tap would count as the first.
      clicks_[t.fingerId] = {data->lastPress, data->clickTime, data->clickCount};
      pointers_.erase(t.fingerId);
    }
  }
  if (!self) return;
  // Fingers that vanished without an end (multi-touch switched off, a lost event) end now.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (it->first >= 0 && !seen.count(it->first)) {
      // Holds the record past the erase, since ReleasePointer still needs it.
      auto data = it->second;
      it = pointers_.erase(it);
      ReleasePointer(*data, true, true);
      if (!self) return;
    } else {
      ++it;
    }
  }
  // One touch in the frame, even one just ending, is enough to skip the mouse; its record then
  // keeps its last state.
  if (n > 0 || !Input::mousePresent()) return;
  bool created = false;
  auto data = DataFor(-1, &created);
  const Vector2 pos = Input::mousePosition();
  data->delta = created ? Vector2{} : pos - data->position;
  data->position = pos;
  data->button = InputButton::Left;
  data->scrollDelta = Input::mouseScrollDelta();
  ProcessPointer(*data, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), false, false);
  if (!self || !data->IsScrolling()) return;
  // Sent after ProcessPointer, so the scroll goes to what this frame's raycast found.
  ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data->pointerCurrentRaycast.gameObject.get(), *data,
                                                  &IScrollHandler::OnScroll);
}

void EventSystem::ProcessPointer(PointerEventData& data, bool pressed, bool released, bool canceled, bool isTouch) {
  const Ref<EventSystem> self(this);
  data.Reset();
  std::vector<RaycastResult> hits;
  RaycastAll(data, hits);
  // With no hit the default result has no object, which makes the hover code below send exits.
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  const Ref<GameObject> current = data.pointerCurrentRaycast.gameObject;

  if (pressed) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    // Set anew for each press, ahead of the potential-drag call below, whose handler may clear it
    // to let the drag start with the first movement.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    HandlePointerExitAndEnter(data, current);
    Ref<GameObject> newPressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current.get(), data, &IPointerDownHandler::OnPointerDown);
    // An object with only a click handler still has to count as pressed, or the comparison at
    // release would never match it.
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current.get());
    const float now = Time::unscaledTime();
    // Presses on one object at 1.0 s and 1.2 s count 1 and 2; a third at 1.6 s comes 0.4 s after
    // the second and starts again at 1. A press on nothing also counts 1.
    if (newPressed && newPressed == data.lastPress && now - data.clickTime < kDoubleClickSeconds)
      ++data.clickCount;
    else
      data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = newPressed;
    data.lastPress = newPressed;
    data.rawPointerPress = current;
    // Chosen once at the press and kept for the gesture, so the drag stays with this object after
    // the pointer leaves it.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current.get());
    if (data.pointerDrag)
      ExecuteEvents::Execute<IInitializePotentialDragHandler>(data.pointerDrag.get(), data,
                                                              &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    if (!self) return;
  }

  if (released) {
    ReleasePointer(data, canceled, isTouch);
    return;
  }

  // A press has already updated the hover above, ahead of its down event.
  if (!pressed) HandlePointerExitAndEnter(data, current);
  if (!self) return;

  // Drag
  if (!data.pointerDrag || !data.IsPointerMoving()) return;
  if (!data.dragging &&
      ShouldStartDrag(data.pressPosition, data.position, static_cast<float>(dragThreshold_), data.useDragThreshold)) {
    ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.get(), data, &IBeginDragHandler::OnBeginDrag);
    // Set after the call, so OnBeginDrag still sees dragging as false.
    data.dragging = true;
  }
  if (!data.dragging || !self) return;
  // A drag is never a click, even when the same object takes both.
  data.eligibleForClick = false;
  // With a button inside a draggable list, the button gets its up event now and the list goes on
  // with the drag. Clearing pointerPress keeps ReleasePointer from sending a second up.
  if (data.pointerPress != data.pointerDrag) {
    if (data.pointerPress)
      ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
}

void EventSystem::ReleasePointer(PointerEventData& data, bool canceled, bool isTouch) {
  const Ref<GameObject> current = data.pointerCurrentRaycast.gameObject;
  if (data.pointerPress)
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
  // Compares handlers, not hit objects: pressing a button's label and releasing on its background
  // still clicks, as both resolve to the button.
  const Ref<GameObject> clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current.get());
  if (!canceled && data.eligibleForClick && data.pointerPress && data.pointerPress == clickHandler)
    ExecuteEvents::Execute<IPointerClickHandler>(data.pointerPress.get(), data, &IPointerClickHandler::OnPointerClick);
  if (data.pointerDrag && data.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
  // Cleared only after the handlers ran, so that they can still read the state of the gesture.
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.dragging = false;
  data.pointerDrag = nullptr;
  // A lifted finger leaves what it was over; the mouse stays where it is.
  if (isTouch || canceled) HandlePointerExitAndEnter(data, nullptr);
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, const Ref<GameObject>& newEnter) {
  // Also taken when the hovered object was destroyed: its Ref is null, so the surviving ancestors
  // get their exits here and the new chain is entered from scratch.
  if (!newEnter || !data.pointerEnter) {
    auto hovered = std::move(data.hovered);
    data.hovered.clear();
    for (const auto& h : hovered)
      if (h) ExecuteEvents::Execute<IPointerExitHandler>(h.get(), data, &IPointerExitHandler::OnPointerExit);
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter == newEnter) return;
  // Objects above both keep their hover. Moving from one row of a list to another exits the first
  // row and enters the second, while the list gets neither event.
  const Ref<GameObject> common = FindCommonRoot(data.pointerEnter.get(), newEnter.get());
  if (data.pointerEnter) {
    for (Transform* t = data.pointerEnter->transform(); t && t->gameObject() != common.get(); t = t->parent()) {
      Ref<GameObject> g(t->gameObject());
      ExecuteEvents::Execute<IPointerExitHandler>(g.get(), data, &IPointerExitHandler::OnPointerExit);
      std::erase(data.hovered, g);
      // The handler destroyed the object, so its transform can no longer be used to climb further.
      if (!g) break;
    }
  }
  data.pointerEnter = newEnter;
  // Collected as Refs before any handler runs, because a handler may reparent or destroy objects
  // further up the chain.
  std::vector<Ref<GameObject>> chain;
  for (Transform* t = newEnter ? newEnter->transform() : nullptr; t && t->gameObject() != common.get(); t = t->parent())
    chain.emplace_back(t->gameObject());
  for (const auto& g : chain) {
    if (!g) continue;
    ExecuteEvents::Execute<IPointerEnterHandler>(g.get(), data, &IPointerEnterHandler::OnPointerEnter);
    data.hovered.push_back(g);
  }
}

}  // namespace engine
