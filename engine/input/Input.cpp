/*
 * Turns injected touch, mouse button and key events into per-frame input state. The injecting
 * methods put events on a queue; Advance(), run by the player loop, clears last frame's marks and
 * applies what it can, and the getters read the result. Apply() lets a finger, button or key take
 * one change per step and leaves the rest queued in order. Mouse position and scroll bypass the
 * queue: the position is written at once, the scroll is summed until the next step. All of it
 * lives in the single InputState that S() returns.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/loop/PlayerLoop.h"

namespace engine {
namespace {

constexpr int kMouseButtons = 7;
constexpr const char* kSystemName = "Input";

// The touch kinds must stay first and TouchCancel last among them, because touches are recognised
// by e.kind <= Kind::TouchCancel.
enum class Kind { TouchBegin, TouchMove, TouchEnd, TouchCancel, MouseDown, MouseUp, KeyDown, KeyUp };

struct Event {
  Kind kind;
  int id;  // finger, button or key
  std::optional<Vector2> position;
};

struct TrackedTouch {
  Touch touch;
  bool ignored = false;  // began while multi-touch was off and another finger was down
};

struct InputState {
  std::vector<TrackedTouch> touches;
  bool multiTouch = true;
  Vector2 mouse;
  bool mousePresent = false;
  std::array<bool, kMouseButtons> held{};
  std::array<bool, kMouseButtons> down{};
  std::array<bool, kMouseButtons> up{};
  Vector2 scroll;
  Vector2 pendingScroll;
  std::set<int> keysHeld, keysDown, keysUp;
  std::deque<Event> pending;
};

InputState& S() { return ResettableStatic<InputState>(); }

// Returns pointers into S().touches, valid only until that vector changes. With multi-touch off it
// stops after the first touch that is not ignored.
std::vector<const Touch*> Visible() {
  auto& s = S();
  std::vector<const Touch*> out;
  for (const auto& t : s.touches) {
    if (t.ignored) continue;
    out.push_back(&t.touch);
    if (!s.multiTouch) break;
  }
  return out;
}

TrackedTouch* FindTouch(int fingerId) {
  for (auto& t : S().touches)
    if (t.touch.fingerId == fingerId) return &t;
  return nullptr;
}

bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }

// Makes sure the input step is in the loop, since otherwise nothing would drain the queue.
void Queue(Event e) {
  Input::EnsureSystem();
  S().pending.push_back(e);
}

// Applies one event; false when it must wait for the next frame.
bool Apply(const Event& e, std::set<std::pair<int, int>>& changed, std::set<int>& movedOnly) {
  auto& s = S();
  const bool touch = e.kind <= Kind::TouchCancel;
  const bool mouse = e.kind == Kind::MouseDown || e.kind == Kind::MouseUp;
  // The first number separates fingers, buttons and keys, so that finger 0 and button 0 do not
  // block each other. Advance() builds the same pair, and the two must agree.
  const std::pair<int, int> key{touch ? 0 : (mouse ? 1 : 2), e.id};
  // Reached when this step has already applied a move for the finger. From (10,20), moves to
  // (15,20) and (18,24) give deltas (5,0) and (3,4), in sum (8,4).
  if (touch && e.kind == Kind::TouchMove && movedOnly.count(e.id)) {
    // Several moves in one frame add up.
    if (auto* t = FindTouch(e.id); t && e.position) {
      t->touch.deltaPosition += *e.position - t->touch.position;
      t->touch.position = *e.position;
    }
    return true;
  }
  if (changed.count(key)) return false;
  // Marked before the outcome is known: an event dropped with a warning also uses up the turn.
  changed.insert(key);
  switch (e.kind) {
    case Kind::TouchBegin: {
      if (FindTouch(e.id)) {
        Debug::LogWarning("Input: finger " + std::to_string(e.id) + " began while already down; ignored");
        return true;
      }
      TrackedTouch t;
      t.touch = {e.id, *e.position, {}, TouchPhase::Began};
      // Decided once, at the start; turning multi-touch on later does not bring the finger back. A
      // finger whose end was applied in this same step still counts as visible here.
      t.ignored = !s.multiTouch && !Visible().empty();
      s.touches.push_back(t);
      return true;
    }
    case Kind::TouchMove:
    case Kind::TouchEnd:
    case Kind::TouchCancel: {
      TrackedTouch* t = FindTouch(e.id);
      if (!t) {
        Debug::LogWarning("Input: finger " + std::to_string(e.id) + " is not down; event ignored");
        return true;
      }
      if (e.position) {
        t->touch.deltaPosition = *e.position - t->touch.position;
        t->touch.position = *e.position;
      }
      t->touch.phase = e.kind == Kind::TouchMove  ? TouchPhase::Moved
                       : e.kind == Kind::TouchEnd ? TouchPhase::Ended
                                                  : TouchPhase::Canceled;
      if (e.kind == Kind::TouchMove) movedOnly.insert(e.id);
      return true;
    }
    case Kind::MouseDown:
      // A press while already held sets no new down mark, and a release without a press sets no up
      // mark. The index is not checked here; the injecting methods have tested it.
      if (!s.held[e.id]) s.down[e.id] = true;
      s.held[e.id] = true;
      return true;
    case Kind::MouseUp:
      if (s.held[e.id]) s.up[e.id] = true;
      s.held[e.id] = false;
      return true;
    case Kind::KeyDown:
      if (s.keysHeld.insert(e.id).second) s.keysDown.insert(e.id);
      return true;
    case Kind::KeyUp:
      if (s.keysHeld.erase(e.id)) s.keysUp.insert(e.id);
      return true;
  }
  return true;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(Visible().size()); }

Touch Input::GetTouch(int index) {
  const auto visible = Visible();
  if (index < 0 || index >= static_cast<int>(visible.size())) {
    Debug::LogError("Input::GetTouch: index " + std::to_string(index) + " out of range");
    return Touch{};
  }
  return *visible[static_cast<std::size_t>(index)];
}

bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool on) { S().multiTouch = on; }

Vector3 Input::mousePosition() { return Vector3(S().mouse); }
bool Input::mousePresent() { return S().mousePresent; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && S().held[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().down[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().up[b]; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }

bool Input::GetKey(KeyCode k) { return S().keysHeld.count(static_cast<int>(k)) > 0; }
bool Input::GetKeyDown(KeyCode k) { return S().keysDown.count(static_cast<int>(k)) > 0; }
bool Input::GetKeyUp(KeyCode k) { return S().keysUp.count(static_cast<int>(k)) > 0; }

void Input::BeginTouch(int fingerId, Vector2 p) { Queue({Kind::TouchBegin, fingerId, p}); }
void Input::MoveTouch(int fingerId, Vector2 p) { Queue({Kind::TouchMove, fingerId, p}); }
void Input::EndTouch(int fingerId, std::optional<Vector2> p) { Queue({Kind::TouchEnd, fingerId, p}); }
void Input::CancelTouch(int fingerId) { Queue({Kind::TouchCancel, fingerId, std::nullopt}); }

void Input::SetMousePosition(Vector2 p) {
  EnsureSystem();
  S().mouse = p;
  S().mousePresent = true;
}

void Input::PressMouseButton(int b) {
  if (!ValidButton(b)) {
    Debug::LogError("Input::PressMouseButton: no button " + std::to_string(b));
    return;
  }
  S().mousePresent = true;
  Queue({Kind::MouseDown, b, std::nullopt});
}

void Input::ReleaseMouseButton(int b) {
  if (!ValidButton(b)) {
    Debug::LogError("Input::ReleaseMouseButton: no button " + std::to_string(b));
    return;
  }
  Queue({Kind::MouseUp, b, std::nullopt});
}

void Input::AddMouseScroll(Vector2 d) {
  EnsureSystem();
  S().pendingScroll += d;
}

void Input::PressKey(KeyCode k) { Queue({Kind::KeyDown, static_cast<int>(k), std::nullopt}); }
void Input::ReleaseKey(KeyCode k) { Queue({Kind::KeyUp, static_cast<int>(k), std::nullopt}); }
void Input::TapKey(KeyCode k) {
  PressKey(k);
  ReleaseKey(k);
}

void Input::EnsureSystem() {
  S();
  // The check by name makes repeated calls harmless: the step is not added twice.
  if (!PlayerLoop::HasSystem(kSystemName)) PlayerLoop::AddSystem(LoopPhase::EarlyUpdate, kSystemName, &Input::Advance);
}

void Input::Advance() {
  auto& s = S();
  // Ended and canceled touches stay readable for one whole frame and go here, before the phases
  // are reset; afterwards they would look Stationary and remain in the list.
  std::erase_if(s.touches, [](const TrackedTouch& t) {
    return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
  });
  for (auto& t : s.touches) {
    t.touch.phase = TouchPhase::Stationary;
    t.touch.deltaPosition = {};
  }
  s.down.fill(false);
  s.up.fill(false);
  s.keysDown.clear();
  s.keysUp.clear();
  s.scroll = s.pendingScroll;
  s.pendingScroll = {};

  std::set<std::pair<int, int>> changed;
  std::set<int> movedOnly;
  std::deque<Event> later;
  std::set<std::pair<int, int>> blocked;  // keeps the order of what waits
  for (const Event& e : s.pending) {
    const bool touch = e.kind <= Kind::TouchCancel;
    const bool mouse = e.kind == Kind::MouseDown || e.kind == Kind::MouseUp;
    const std::pair<int, int> key{touch ? 0 : (mouse ? 1 : 2), e.id};
    // Once one event of a finger, button or key waits, its later ones wait too. For move, end,
    // move of one finger, the second move could otherwise be applied ahead of the end, because
    // moves add up.
    if (blocked.count(key) || !Apply(e, changed, movedOnly)) {
      blocked.insert(key);
      later.push_back(e);
    }
  }
  s.pending = std::move(later);
  // A finger lifted while ignored frees its id at once.
  std::erase_if(s.touches, [](const TrackedTouch& t) {
    return t.ignored && (t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled);
  });
}

}  // namespace engine
