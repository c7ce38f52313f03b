/*
 * Turns the first two touches into a clamped scale. Enabling switches multi-touch on through the
 * current event system, disabling switches it off. Update adds the change of finger distance since
 * m_dist to m_nowScale and runs the begin, pinch and end callbacks in that order; a finger counts
 * only if MayStartPinch accepted it when it landed. OnManualPinchAction feeds a scale into the
 * same state and pinch callback without fingers.
 */
#include "battle/scene/camera/cScalableComponent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "boot/CanvasManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "masterdata/ExtraDefine.h"
#include "ui/scroll/ExpandButton.h"

namespace {

// Derives canvas units per pixel from the width alone: a canvas 1280 wide on a 2560 pixel screen
// gives 0.5. A width of zero yields 1 instead of a division by zero.
float ScreenToCanvas() {
  const int width = engine::Screen::width();
  return width > 0 ? CanvasManager::CanvasSize.x / static_cast<float>(width) : 1.f;
}

float Distance(engine::Vector2 a, engine::Vector2 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy) * ScreenToCanvas();
}

}  // namespace

float cScalableComponent::ReadPinchAdjustScale() {
  return ExtraDefine::GetDefineDataOpt(ExtraDefine::Float::Game_Input_PinchAdjustScale).value_or(1.f);
}

void cScalableComponent::Awake() { PinchAdjustScale = ReadPinchAdjustScale(); }

void cScalableComponent::Setup(std::optional<float> minScale, std::optional<float> maxScale) {
  m_minScale = minScale;
  m_maxScale = maxScale;
}

float cScalableComponent::ClampScale(float scale) const {
  if (m_minScale && scale < *m_minScale) return *m_minScale;
  if (m_maxScale && scale > *m_maxScale) return *m_maxScale;
  return scale;
}

void cScalableComponent::OnManualPinchAction(float scale) {
  const float clamped = ClampScale(scale);
  m_dist = clamped - 1.f;
  m_nowScale = clamped;
  const engine::Vector2 centre{static_cast<float>(engine::Screen::width()) / 2.f,
                               static_cast<float>(engine::Screen::height()) / 2.f};
  if (OnPinchAction) OnPinchAction(m_nowScale, centre);
}

// The first hit that has an object decides, in the order RaycastAll returns them; a touch that
// hits nothing is refused. Without a receiver or an event system there is nothing to test against,
// so every touch may start a pinch.
bool cScalableComponent::MayStartPinch(engine::Vector2 screenPosition) const {
  engine::EventSystem* events = engine::EventSystem::current();
  if (m_raycastReceiver == nullptr || events == nullptr) return true;
  for (const auto& hit : events->RaycastAll(screenPosition)) {
    if (hit.gameObject == nullptr) continue;
    if (hit.gameObject == m_raycastReceiver) return true;
    // A drag handler above the hit takes the touch: it counts when it sits on the receiver.
    for (engine::Transform* t = hit.gameObject->transform(); t != nullptr; t = t->parent()) {
      const auto& parts = t->gameObject()->components();
      const bool drags = std::any_of(parts.begin(), parts.end(),
                                     [](engine::Component* c) { return dynamic_cast<engine::IDragHandler*>(c) != nullptr; });
      if (drags) return t->gameObject() == m_raycastReceiver.get();
    }
    return false;
  }
  return false;
}

void cScalableComponent::Update() {
  if (IsPause) return;
  if (engine::Input::touchCount() < 2) {
    // The flag makes the end callback run once per pinch, not on each frame with fewer than two
    // touches.
    if (m_pinching) {
      m_pinching = false;
      if (OnEndPinchAction) OnEndPinchAction();
    }
    return;
  }
  const engine::Touch first = engine::Input::GetTouch(0);
  const engine::Touch second = engine::Input::GetTouch(1);
  // Permission is decided where the finger lands and kept by finger id, so sliding off the
  // receiver later does not end the pinch.
  for (const engine::Touch& touch : {first, second})
    if (touch.phase == engine::TouchPhase::Began) m_fingerValidDict[touch.fingerId] = MayStartPinch(touch.position);
  const float distance = Distance(first.position, second.position);
  if (!m_pinching) {
    if (!m_fingerValidDict[first.fingerId] || !m_fingerValidDict[second.fingerId]) return;
    // The first frame only records the starting distance, so the scale does not jump as the
    // fingers land; OnPinchAction still runs below with the current scale.
    m_dist = distance;
    if (OnBeginPinchAction) OnBeginPinchAction();
  } else if (first.phase == engine::TouchPhase::Moved || second.phase == engine::TouchPhase::Moved) {
    // With m_scale at 0.004 and a factor of 1, fingers moving 100 canvas units apart add 0.4.
    m_nowScale += (distance - m_dist) * m_scale * PinchAdjustScale;
    m_dist = distance;
  }
  m_pinching = true;
  m_nowScale = ClampScale(m_nowScale);
  const engine::Vector2 centre{(first.position.x + second.position.x) / 2.f, (first.position.y + second.position.y) / 2.f};
  if (OnPinchAction) OnPinchAction(m_nowScale, centre);
}

void cScalableComponent::SwitchMultiTouch(bool on) {
  auto* events = dynamic_cast<ExpandComponent::ExpandEventSystem*>(engine::EventSystem::current());
  // With no event system of this type nothing is switched and the pinch state stays as it was.
  if (events == nullptr) return;
  engine::Input::SetMultiTouchEnabled(on);
  events->IsScaling = on;
  m_dist = 0.f;
  m_pinching = false;
  engine::Debug::Log(std::string("multi active is") + (on ? "True" : "False"));
}
