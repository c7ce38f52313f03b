#pragma once

#include <optional>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = -1;
  Vector2 position;
  Vector2 deltaPosition;  // since the last frame
  TouchPhase phase = TouchPhase::Canceled;
};

// Touches, mouse and keys as the current frame sees them. The state changes only in the input
// step at the start of EarlyUpdate; what was injected before a frame is seen during that frame.
// A finger, button or key changes phase at most once per frame, so a press and release injected
// together are seen over two frames and never lost.
class Input {
 public:
  // Touches in the order they began. With multi-touch off only the first finger counts; a finger
  // put down while another is held is ignored until it lifts.
  static int touchCount();
  static Touch GetTouch(int index);  // out of range: logs an error, answers a Canceled touch with id -1
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool on);

  static Vector3 mousePosition();
  static bool mousePresent();                  // true once a mouse position or button was injected
  static bool GetMouseButton(int button);      // held (0 left, 1 right, 2 middle)
  static bool GetMouseButtonDown(int button);  // went down this frame
  static bool GetMouseButtonUp(int button);    // went up this frame
  static Vector2 mouseScrollDelta();           // wheel movement of this frame

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);  // pressed this frame (the back key is Escape)
  static bool GetKeyUp(KeyCode key);

  // Injection, for tests and the headless driver. Seen from the next input step.
  static void BeginTouch(int fingerId, Vector2 position);
  static void MoveTouch(int fingerId, Vector2 position);
  static void EndTouch(int fingerId, std::optional<Vector2> position = std::nullopt);
  static void CancelTouch(int fingerId);
  static void SetMousePosition(Vector2 position);
  static void PressMouseButton(int button);
  static void ReleaseMouseButton(int button);
  static void AddMouseScroll(Vector2 delta);
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  // Press then release: down in the next frame, up in the one after.
  static void TapKey(KeyCode key);

  // Adds the input step to the player loop (EarlyUpdate) unless it is there. Injection does this
  // itself; a consumer that must run after the input step calls it before adding its own system.
  static void EnsureSystem();
  // The input step (normally run by the player loop).
  static void Advance();
};

}  // namespace engine
