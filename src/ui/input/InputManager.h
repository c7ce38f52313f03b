#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/CancellationToken.h"
#include "foundation/core/SceneSingleton.h"
#include "ui/pages/InputFunc.h"

// Turns pointer events of the triggers and the device back key into named notifications for the
// running scene; offers touch queries and the cancellation of pending clicks.
class InputManager : public SceneSingleton<InputManager> {
 public:
  using Func = InputFunc;
  // True: consumed, later handlers are not called.
  using OnButtonInterceptCall = std::function<bool(const std::string& senderName)>;
  using CallId = std::size_t;

  static constexpr const char* BACK_BTN = "BackButton";
  static constexpr const char* BACK_BTN_LEGACY = "Back_Btn";
  static constexpr const char* BACK_BTN_BG = "Panel_Bg";
  static constexpr int TapSe = 200001;
  static constexpr const char* TapEffectPath = "OnMemoryData/EF_Tap/EF_Tap";

  CallId AddCall(Func func, OnButtonInterceptCall addCall);
  void RemoveCall(Func func, CallId id);

  void ExecEvent(Func func, const std::string& senderName);
  void PointerUp(const std::string& n) { ExecEvent(Func::Up, n); }
  void PointerDown(const std::string& n) { ExecEvent(Func::Down, n); }
  void PointerPushing(const std::string& n) { ExecEvent(Func::Pushing, n); }
  void PointerEnter(const std::string& n) { ExecEvent(Func::Enter, n); }
  void PointerExit(const std::string& n) { ExecEvent(Func::Exit, n); }
  void PointerLongClick(const std::string& n) { ExecEvent(Func::LongClick, n); }
  void PointerLongClickMove(const std::string& n) { ExecEvent(Func::LongClickMove, n); }
  // Back-named senders raise the back key first; the click goes out in every case.
  void PointerClick(const std::string& senderName);
  // Ignored during the tutorial, under a cover, during a request and while a page animates.
  void BackKeyPush();
  void PublicBackKeyPush() { BackKeyPush(); }

  bool IsTouchBegan() const;
  bool IsTouching() const;
  bool IsTouchEnded() const;
  engine::Vector3 GetMouseScreenPosition(int touchIndex = 0) const;
  // The main camera's world point of that screen position, z 0 (the screen position without a camera).
  engine::Vector3 GetMousePosition(int touchIndex = 0) const;
  // That world point while the touch exists.
  std::optional<engine::Vector3> TryGetMousePosition(int touchIndex = 0) const;

  // The tap-effect template from the built-in resources, loaded on first use; none when missing.
  std::shared_ptr<const engine::Template> TapEffect();
  // The tap effects still playing.
  const std::vector<engine::Ref<engine::GameObject>>& TapEffects() const { return m_tapEffects; }

  void CancelTouching() { m_touchingCancelStandbyFlag = true; }
  bool IsTouchingCancel(bool includeStandby) const {
    return m_touchingCancelFlag || (includeStandby && m_touchingCancelStandbyFlag);
  }

  engine::CancellationToken ClickCancellationToken() const { return m_clickCancellation.Token(); }
  void CancelClick();

  bool IsLongClickMoveProcessing = false;

 protected:
  void ActAwake() override;
  void Update() override;

 private:
  void ShowTapEffect(engine::Vector3 screenPosition);

  bool m_touchingCancelFlag = false;
  bool m_touchingCancelStandbyFlag = false;
  std::map<Func, std::vector<std::pair<CallId, OnButtonInterceptCall>>> m_eventActionList;
  CallId m_lastCallId = 0;
  engine::CancellationTokenSource m_clickCancellation;
  std::shared_ptr<const engine::Template> m_tapEffect;
  bool m_tapEffectMissing = false;
  std::vector<engine::Ref<engine::GameObject>> m_tapEffects;
};
