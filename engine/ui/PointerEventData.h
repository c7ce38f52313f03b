#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class GraphicRaycaster;
class Camera;

// One UI object under a screen point.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<GraphicRaycaster> module;
  float distance = 0.f;
  int index = 0;         // place in the front-to-back list
  int depth = 0;         // number of ancestors below the canvas
  int sortingLayer = 0;  // value of the canvas's sorting layer
  int sortingOrder = 0;
  Vector3 worldPosition;
  Vector2 screenPosition;

  bool isValid() const { return gameObject != nullptr; }
};

enum class InputButton { Left, Right, Middle };

// The state of one pointer (a finger or the mouse) as the event system hands it to handlers. The
// mouse is pointer -1; fingers use their finger id. Handlers may keep it (shared_from_this); the
// event system keeps updating the same object while the pointer lives.
class PointerEventData : public std::enable_shared_from_this<PointerEventData> {
 public:
  int pointerId = -1;
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;  // movement since the last frame
  Vector2 pressPosition;
  float clickTime = 0.f;  // unscaled time of the last press
  int clickCount = 0;
  Vector2 scrollDelta;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;

  Ref<GameObject> pointerEnter;     // the object the pointer is over
  Ref<GameObject> pointerPress;     // the object that took the press
  Ref<GameObject> rawPointerPress;  // the object under the press, handler or not
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;  // the object that takes the drag
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ref<GameObject>> hovered;

  Camera* enterEventCamera() const;
  Camera* pressEventCamera() const;
  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.f; }
  bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.f; }

  bool used() const { return used_; }
  void Use() { used_ = true; }
  void Reset() { used_ = false; }

 private:
  bool used_ = false;
};

}  // namespace engine
