/*
 * Turns pointer events on one object into reports to InputManager and calls to the object's own
 * actions. OnPointerDown keeps the press's cancellation token and, with long clicks enabled,
 * starts a routine that reports the held press and then decides on a long click. Release, exit and
 * disabling stop that routine. A long click leaves a mark by which OnPointerClick swallows the
 * click that follows.
 */
#include "ui/input/InputTrigger.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "ui/input/InputManager.h"
#include "ui/pages/UiNeighbourServices.h"

namespace {

const std::string& NameOf(const engine::Component& c) { return c.gameObject()->name(); }

}  // namespace

InputTrigger::FunctionId InputTrigger::AddFunction(Type type, std::function<void()> function) {
  if (!function) return 0;
  const FunctionId id = ++m_lastFunctionId;
  m_typeActionList[type].emplace_back(id, std::move(function));
  return id;
}

void InputTrigger::RemoveFunction(Type type, FunctionId id) {
  const auto it = m_typeActionList.find(type);
  if (it == m_typeActionList.end()) return;
  std::erase_if(it->second, [id](const auto& e) { return e.first == id; });
}

void InputTrigger::RunOwn(Type type) {
  const auto it = m_typeActionList.find(type);
  if (it == m_typeActionList.end()) return;
  // Copied so that an action may add or remove actions without invalidating the loop.
  const auto actions = it->second;
  for (const auto& [id, fn] : actions) fn();
}

bool InputTrigger::Accepted(const engine::PointerEventData& e) const {
  // With a counter of 1, pointer 0 passes only while at most one touch is down; a second finger
  // makes its events fail the test too.
  return e.pointerId < mReceptionPointerCounter && engine::Input::touchCount() <= mReceptionPointerCounter;
}

engine::Vector2 InputTrigger::PointerPosition() {
  if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
  const auto m = engine::Input::mousePosition();
  return {m.x, m.y};
}

float InputTrigger::DistanceFromStart() const {
  const engine::Vector2 p = PointerPosition();
  const float dx = p.x - m_clickStartPos.x;
  const float dy = p.y - m_clickStartPos.y;
  return std::sqrt(dx * dx + dy * dy);
}

void InputTrigger::OnPointerDown(engine::PointerEventData& e) {
  if (!Accepted(e)) return;
  auto manager = InputManager::Instance();
  PointerState state;
  if (manager != nullptr) state.m_clickCancelToken = manager->ClickCancellationToken();
  m_pointerStateDict[e.pointerId] = state;
  m_bCalcLongClick = false;
  if (manager != nullptr) manager->PointerDown(NameOf(*this));
  if (m_bEnableLongClick) {
    // StopPushingCount clears the tracked press and its start position, so both are set after it,
    // and before the new routine reads them.
    StopPushingCount();
    m_pushingPointerState = m_pointerStateDict[e.pointerId];
    m_clickStartPos = PointerPosition();
    StartPushingCount();
  }
  RunOwn(Type::Down);
}

void InputTrigger::OnPointerUp(engine::PointerEventData& e) {
  if (!Accepted(e)) return;
  if (auto manager = InputManager::Instance()) manager->PointerUp(NameOf(*this));
  StopPushingCount();
  RunOwn(Type::Up);
}

void InputTrigger::OnPointerExit(engine::PointerEventData& e) {
  if (!Accepted(e)) return;
  if (auto manager = InputManager::Instance()) manager->PointerExit(NameOf(*this));
  StopPushingCount();
  RunOwn(Type::Exit);
}

void InputTrigger::OnPointerEnter(engine::PointerEventData& e) {
  if (!Accepted(e)) return;
  if (auto manager = InputManager::Instance()) manager->PointerEnter(NameOf(*this));
  RunOwn(Type::Enter);
}

void InputTrigger::OnPointerClick(engine::PointerEventData& e) {
  if (!Accepted(e)) return;
  const auto it = m_pointerStateDict.find(e.pointerId);
  // True when CancelClick was called after this pointer went down.
  if (it != m_pointerStateDict.end() && it->second.IsClickCanceled()) return;
  if (m_bCalcLongClick) {
    m_bCalcLongClick = false;
    return;
  }
  if (auto manager = InputManager::Instance()) manager->PointerClick(NameOf(*this));
  UiNeighbourServices::PlaySe()(InputManager::TapSe);
  RunOwn(Type::Click);
}

void InputTrigger::StartPushingCount() {
  // The move variant replaces the plain long click. OnPointerDown gets here only with long clicks
  // enabled, so the move variant needs both switches.
  m_pushingCounter = StartRoutine(m_bEnableLongClickMove ? CoPushingMoveCount() : CoPushingCount([this] { LongClick(); }));
}

void InputTrigger::StopPushingCount() {
  if (m_pushingCounter.IsRunning()) {
    // A routine stopped while waiting for movement never reaches its own line that lowers this
    // flag.
    if (auto manager = InputManager::Instance()) manager->IsLongClickMoveProcessing = false;
    StopRoutine(m_pushingCounter);
    m_pushingCounter = {};
  }
  m_pushingTime = 0.f;
  m_pushingPointerState.reset();
  m_clickStartPos = {0.f, 0.f};
  // The long-click mark outlives the release: the click the release brings is the one it
  // swallows. A new press or disabling clears it.
}

engine::Routine InputTrigger::CoPushingCount(std::function<void()> endCountCallBack) {
  // The first report comes with the press itself.
  while (m_pushingTime <= m_longClickTime && !PressCancelled()) {
    m_pushingTime += engine::Time::fixedDeltaTime();
    if (auto manager = InputManager::Instance()) manager->PointerPushing(NameOf(*this));
    co_yield nullptr;
  }
  // The loop ends either by time or by cancellation; only the first may call back.
  if (!PressCancelled() && endCountCallBack) endCountCallBack();
  // With the handle emptied first, StopPushingCount only resets the press fields and does not try
  // to stop the routine it is called from.
  m_pushingCounter = {};
  StopPushingCount();
}

void InputTrigger::LongClick() {
  // A distance of exactly 15 still counts as held in place.
  if (DistanceFromStart() > LongClickDistance) return;
  m_bCalcLongClick = true;
  if (auto manager = InputManager::Instance()) manager->PointerLongClick(NameOf(*this));
  UiNeighbourServices::PlaySe()(InputManager::TapSe);
}

// Works in two phases: it reports the press until the hold time is over, then waits silently until
// the finger is more than LongClickDistance from its start. Movement in the first phase counts as
// well, so a finger already 20 pixels away passes the second loop at once.
engine::Routine InputTrigger::CoPushingMoveCount() {
  while (m_pushingTime <= m_longClickTime && !PressCancelled()) {
    m_pushingTime += m_bUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (auto manager = InputManager::Instance()) manager->PointerPushing(NameOf(*this));
    co_yield nullptr;
  }
  if (auto manager = InputManager::Instance()) manager->IsLongClickMoveProcessing = true;
  while (DistanceFromStart() <= LongClickDistance && !PressCancelled()) co_yield nullptr;
  // A cancelled press also ends both loops, but gives no report, sound or mark.
  if (!PressCancelled()) {
    m_bCalcLongClick = true;
    if (auto manager = InputManager::Instance()) manager->PointerLongClickMove(NameOf(*this));
    UiNeighbourServices::PlaySe()(InputManager::TapSe);
  }
  if (auto manager = InputManager::Instance()) manager->IsLongClickMoveProcessing = false;
  m_pushingCounter = {};
  StopPushingCount();
}

void InputTrigger::OnDisable() {
  if (m_pushingCounter.IsRunning()) StopPushingCount();
  // A mark left standing would swallow the first click after the trigger is enabled again.
  m_bCalcLongClick = false;
}

void InputTrigger::SetEffectiveness(bool set) {
  SetColorEffectiveness(set);
  if (enabled() != set) SetEnabled(set);
}

void InputTrigger::SetColorEffectiveness(bool set) {
  // The stored restore function doubles as the "dimmed" mark, so a repeated call cannot halve the
  // colours twice.
  if (!set && !m_effectivenessRemoveFunction) {
    std::vector<std::pair<engine::Ref<engine::Graphic>, engine::Color>> remembered;
    for (const auto& g : gameObject()->GetComponentsInChildren<engine::Graphic>(true)) {
      const engine::Color c = g->color();
      remembered.emplace_back(g, c);
      g->SetColor({c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a});
    }
    m_effectivenessRemoveFunction = [remembered] {
      for (const auto& [g, c] : remembered) {
        // The graphic may have been destroyed while dimmed.
        if (g == nullptr) continue;
        g->SetColor({c.r, c.g, c.b, g->color().a});
      }
    };
  } else if (set && m_effectivenessRemoveFunction) {
    auto restore = std::move(m_effectivenessRemoveFunction);
    // A moved-from std::function has an unspecified value; without this line the next dimming
    // might be skipped.
    m_effectivenessRemoveFunction = nullptr;
    restore();
  }
}
