/*
 * Passes named input events through handler chains, one chain per kind, and answers touch queries
 * in screen or world coordinates. Handlers enter through AddCall; events reach them through
 * ExecEvent, with PointerClick and BackKeyPush adding their own checks first. Update ages the
 * touch-cancel flags, shows a tap effect when a touch begins and polls the Escape key.
 */
#include "ui/input/InputManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Camera.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/pages/UiNeighbourServices.h"
#include "ui/pages/WindowPageManager.h"

void InputManager::ActAwake() { engine::Input::SetMultiTouchEnabled(false); }

// Ids count up from 1 across all kinds, which leaves 0 to mean that an empty handler was refused.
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
  // Handlers run in the order they were added. One removed during this loop is still called from
  // the copy, and one added waits for the next event.
  for (const auto& [id, call] : chain) {
    if (call(senderName)) return;
  }
}

void InputManager::PointerClick(const std::string& senderName) {
  if (senderName == BACK_BTN_LEGACY || senderName == BACK_BTN || senderName == BACK_BTN_BG) BackKeyPush();
  ExecEvent(Func::Click, senderName);
}

void InputManager::BackKeyPush() {
  // The first parentheses fetch a replaceable callback, the second call it.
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
  return phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved || phase == engine::TouchPhase::Stationary;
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

engine::Vector3 InputManager::GetMousePosition(int touchIndex) const {
  const engine::Vector3 screen = GetMouseScreenPosition(touchIndex);
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return screen;
  engine::Vector3 world = camera->ScreenToWorldPoint(screen);
  world.z = 0.f;
  return world;
}

std::optional<engine::Vector3> InputManager::TryGetMousePosition(int touchIndex) const {
  // With one touch down, index 1 gives nullopt here, while GetMousePosition(1) would fall back to
  // the mouse.
  if (touchIndex < 0 || touchIndex >= engine::Input::touchCount()) return std::nullopt;
  return GetMousePosition(touchIndex);
}

std::shared_ptr<const engine::Template> InputManager::TapEffect() {
  // A null template alone cannot tell "not loaded yet" from "load failed"; the flag marks the
  // failure and prevents another load on each touch.
  if (m_tapEffect == nullptr && !m_tapEffectMissing) {
    m_tapEffect = engine::Resources::Load<engine::Template>(TapEffectPath);
    if (m_tapEffect == nullptr) {
      // Said once; touches go on without the effect.
      m_tapEffectMissing = true;
      engine::Debug::LogError(std::string("tap effect not found: ") + TapEffectPath);
    }
  }
  return m_tapEffect;
}

void InputManager::ShowTapEffect(engine::Vector3 screenPosition) {
  // A Ref to a destroyed effect compares equal to null; sweeping those out here keeps the list
  // from growing with every tap.
  std::erase_if(m_tapEffects, [](const engine::Ref<engine::GameObject>& e) { return e == nullptr; });
  std::shared_ptr<const engine::Template> effect = TapEffect();
  if (effect == nullptr) return;
  engine::Ref<engine::GameObject> obj = effect->Instantiate();
  if (obj == nullptr) return;
  engine::Vector3 world = screenPosition;
  if (engine::Camera* camera = engine::Camera::main()) world = camera->ScreenToWorldPoint(screenPosition);
  world.z = 0.f;
  obj->transform()->SetPosition(world);
  m_tapEffects.push_back(obj);
  // The effect plays in unscaled time and removes itself when its timeline ends.
  engine::Ref<engine::PlayableDirector> director = obj->GetComponentInChildren<engine::PlayableDirector>(true);
  // Without a director no stopped event would ever come, and the object would stay in the scene.
  if (director == nullptr) {
    engine::Debug::LogWarning("tap effect: no timeline to play; removed at once");
    engine::Destroy(obj.get());
    return;
  }
  director->SetTimeUpdateMode(engine::DirectorUpdateMode::UnscaledGameTime);
  // Attached before Play so that the end cannot be missed. The captured Ref reads null if
  // something else destroyed the effect first.
  director->stopped.Add([obj](engine::PlayableDirector&) {
    if (obj != nullptr) engine::Destroy(obj.get());
  });
  director->Play();
}

void InputManager::CancelClick() {
  // Presses that already hold a token see it cancelled; the new source gives later presses a token
  // that is not.
  m_clickCancellation.Cancel();
  m_clickCancellation = engine::CancellationTokenSource();
}

void InputManager::Update() {
  // CancelTouching raises only the standby flag. The next Update adds the cancel flag and the one
  // after lowers both, so the cancel flag stands from one Update to the next.
  if (m_touchingCancelStandbyFlag) {
    if (m_touchingCancelFlag) {
      m_touchingCancelFlag = false;
      m_touchingCancelStandbyFlag = false;
    } else {
      m_touchingCancelFlag = true;
    }
  }
  if (IsTouchBegan()) ShowTapEffect(GetMouseScreenPosition(0));
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackKeyPush();
}
