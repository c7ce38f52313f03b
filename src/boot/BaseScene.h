#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boot/SceneServices.h"
#include "boot/SceneType.h"
#include "boot/menustate/WindowStateManager.h"
#include "engine/core/Component.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Canvas.h"

// The scene component every scene derives from; one sits on the root object of each engine
// scene. It registers with the scene changer when created, owns the scene's canvases, menu-state
// manager and boot actions, runs the start-up pipeline (preload, start, each boot action, late
// start) and only then passes per-frame and fixed-step updates on. Input reaches it as soon as
// Setup has registered its handlers.
class BaseScene : public engine::Behaviour {
 public:
  BaseScene();

  virtual pav::resource::preload::PreloadType PreloadType() const = 0;
  virtual void CompleteSceneChange() {}

  SceneType GetSceneType() const { return m_sceneType; }
  SceneChangeType ChangeType() const { return m_changeType; }

  // Types the scene, builds its four canvases and takes over the boot-action strings (leaving
  // the given queue empty).
  void SetSceneType(SceneType sceneType, SceneChangeType changeType, std::deque<std::string>* bootAction);
  void SetupUICanvas(bool put);
  // The content node of the canvas of that kind, made on first use with the kind's default order.
  engine::Ref<engine::Transform> GetUICanvas(UICanvasType type);
  // The canvas object of that kind, none when not made.
  engine::Ref<engine::GameObject> GetUICanvasObject(UICanvasType type) const;
  // Gives the page manager this scene's canvases again.
  void ReturnThisScene();

  engine::Routine Setup();
  engine::Routine Close();

  void OnApplicationPause(bool pause) { ActOnApplicationPause(pause); }

  void CallStringFunction(const WindowStateManager::Cmd& stateData) { ActCallStringFunction(stateData); }
  bool OnCallStringFunction(const WindowStateManager::Cmd& stateData) {
    ActCallStringFunction(stateData);
    return false;
  }
  void ShowUI();
  void HideUI();

  const std::shared_ptr<WindowStateManager>& GetStateManager() const { return m_stateManager; }
  eHomeStateData GetNowState() const;
  void ChangeState(WindowStateManager::Cmd cmd);
  std::optional<engine::rx::Disposable> SubscribeWindowStateManager(
      std::function<void(const WindowStateManager::Event&)> onNext);
  bool IsFinishStartLoad() const { return m_finishStartLoad; }
  // The highest order among the active state canvases; 0 when none is active.
  int GetActiveOrderInLayer() const;
  void AddStateCanvas(engine::Ref<engine::Canvas> canvas) { m_stateOrderInLayer.push_back(canvas); }
  void ClearStateCanvases() { m_stateOrderInLayer.clear(); }

  // Boot actions still to run.
  std::size_t PendingBootActions() const { return m_bootActionQueue.size(); }

  // The input handlers, in registration order.
  bool OnUp(const std::string& senderName);
  bool OnDown(const std::string& senderName);
  bool OnPushing(const std::string& senderName);
  bool OnEnter(const std::string& senderName);
  bool OnExit(const std::string& senderName);
  bool OnClick(const std::string& senderName);
  bool OnLongClick(const std::string& senderName);
  bool OnBackFunction(const std::string& senderName);
  bool OnLongClickMove(const std::string& senderName);

 protected:
  virtual engine::Routine ActStart();
  virtual engine::Routine ActLateStart();
  virtual void ActClose() {}
  virtual void ActDestroy() {}
  virtual void ActFixedUpdate() {}
  virtual void ActUpdate() {}
  virtual void ActOnApplicationPause(bool) {}
  virtual void ActOnUp(const std::string&) {}
  virtual void ActOnDown(const std::string&) {}
  virtual void ActOnPushing(const std::string&) {}
  virtual void ActOnEnter(const std::string&) {}
  virtual void ActOnExit(const std::string&) {}
  virtual bool ActOnClick(const std::string&) { return false; }
  virtual bool ActOnLongClick(const std::string&) { return false; }
  virtual bool ActOnLongClickMove(const std::string&) { return false; }
  virtual bool ActOnBackFunction() { return false; }
  virtual void ActCallStringFunction(const WindowStateManager::Cmd&) {}
  virtual engine::Routine ActBootAction(std::string actionName);
  virtual void ActHideUI(std::function<void()>& showUIFunction) { showUIFunction = nullptr; }

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  static engine::Routine StartRoutineOf(engine::Ref<BaseScene> self);
  void RegisterInput();
  void RemoveInput();

  std::shared_ptr<WindowStateManager> m_stateManager;
  std::function<void()> m_showUIFunction;
  std::map<UICanvasType, engine::Ref<engine::GameObject>> m_nowUICanvas;
  bool m_finishStartLoad = false;
  std::deque<std::string> m_bootActionQueue;
  std::vector<engine::Ref<engine::Canvas>> m_stateOrderInLayer;
  SceneType m_sceneType = SceneType::None;
  SceneChangeType m_changeType = SceneChangeType::None;
  // Handles of the registered input handlers, by kind.
  std::vector<std::pair<InputFunc, int>> m_inputHandles;
};
