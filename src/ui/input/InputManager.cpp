#include "ui/input/InputManager.h"

#include "engine/input/Input.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/pages/UiNeighbourServices.h"
#include "ui/pages/WindowPageManager.h"

void InputManager::ActAwake() { engine::Input::SetMultiTouchEnabled(false); }

InputManager::CallId InputManager::AddCall(Func func, OnButtonInterceptCall addCall) {
  if (!addCall) return 0;
  const CallId id = ++m_lastCallId;
  m_eventActionList[func].emplace_back(id, std::move(addCall));
  return id;
}

void InputManager::RemoveCall(Func func, CallId id) {
  const auto it = m_eventActionList.find(func);
  if (it == m_eventActionList.end()) return;
  std::erase_if(it->second, [id](const auto& e) { return e.first == id; });
}

void InputManager::ExecEvent(Func func, const std::string& senderName) {
  const auto it = m_eventActionList.find(func);
  if (it == m_eventActionList.end() || it->second.empty()) return;
  const auto chain = it->second;  // a handler may add or remove handlers
  for (const auto& [id, call] : chain) {
    if (call(senderName)) return;
  }
}

void InputManager::PointerClick(const std::string& senderName) {
  if (senderName == BACK_BTN_LEGACY || senderName == BACK_BTN || senderName == BACK_BTN_BG) BackKeyPush();
  ExecEvent(Func::Click, senderName);
}

void InputManager::BackKeyPush() {
  if (UiNeighbourServices::IsTutorialHoldingBack()()) return;
  if (auto covers = CanvasCoverManager::Instance(); covers != nullptr && covers->IsAnyCoverCalled()) return;
  if (UiNeighbourServices::IsConnecting()()) return;
  if (auto pages = WindowPageManager::Instance(); pages != nullptr && pages->IsPlayingPage()) return;
  ExecEvent(Func::Back, "");
}

bool InputManager::IsTouchBegan() const {
  return engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
}

bool InputManager::IsTouching() const {
  if (engine::Input::touchCount() == 0) return false;
  const auto phase = engine::Input::GetTouch(0).phase;
  return phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved ||
         phase == engine::TouchPhase::Stationary;
}

bool InputManager::IsTouchEnded() const {
  if (engine::Input::touchCount() == 0) return false;
  const auto phase = engine::Input::GetTouch(0).phase;
  return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}

engine::Vector3 InputManager::GetMouseScreenPosition(int touchIndex) const {
  if (touchIndex < engine::Input::touchCount()) {
    const auto p = engine::Input::GetTouch(touchIndex).position;
    return {p.x, p.y, 0.f};
  }
  auto m = engine::Input::mousePosition();
  m.z = 0.f;
  return m;
}

void InputManager::CancelClick() {
  m_clickCancellation.Cancel();
  m_clickCancellation = engine::CancellationTokenSource();
}

void InputManager::Update() {
  if (m_touchingCancelStandbyFlag) {
    if (m_touchingCancelFlag) {
      m_touchingCancelFlag = false;
      m_touchingCancelStandbyFlag = false;
    } else {
      m_touchingCancelFlag = true;
    }
  }
  if (IsTouchBegan()) {
    const auto p = GetMouseScreenPosition(0);
    UiNeighbourServices::ShowTapEffect()(p.x, p.y);
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackKeyPush();
}
