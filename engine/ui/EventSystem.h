#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Turns input into pointer events on UI objects. It lives on a scene object; the current one (the
// oldest enabled) reads the input each frame in EarlyUpdate, right after the input step:
// touches first, the mouse (pointer -1, left button) when no finger is down. For each pointer it
// raycasts front-most first and hands down, up, click, enter, exit, potential-drag, begin-drag,
// drag, end-drag and scroll events to the nearest handler among the hit object and its ancestors.
// A drag begins once the pointer moved pixelDragThreshold pixels from the press; from then the
// press no longer clicks (even on the object that takes the drag). A canceled touch releases
// without a click.
class EventSystem : public Cloneable<EventSystem> {
 public:
  static EventSystem* current();

  int pixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(int px) { dragThreshold_ = px < 0 ? 0 : px; }

  // Every UI object under the point, front to back: by canvas sorting layer, then sorting order,
  // then hierarchy order (later siblings and children are in front).
  void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
  std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
  // True when the pointer is over a UI object (mouse: -1; a finger: its id).
  bool IsPointerOverGameObject(int pointerId = -1) const;
  // The live data of a pointer, or null.
  std::shared_ptr<PointerEventData> GetPointerData(int pointerId) const;

  // One frame of pointer processing (the player loop runs it for the current system).
  virtual void Process();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  void ProcessPointer(PointerEventData& data, bool pressed, bool released, bool canceled, bool isTouch);
  void HandlePointerExitAndEnter(PointerEventData& data, const Ref<GameObject>& newEnter);

 private:
  std::shared_ptr<PointerEventData> DataFor(int pointerId, bool* created);
  void ReleasePointer(PointerEventData& data, bool canceled, bool isTouch);

  struct ClickMemory {
    Ref<GameObject> lastPress;
    float clickTime = 0.f;
    int clickCount = 0;
  };
  int dragThreshold_ = 10;
  std::map<int, std::shared_ptr<PointerEventData>> pointers_;
  std::map<int, ClickMemory> clicks_;
};

}  // namespace engine
