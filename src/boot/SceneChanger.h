#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boot/SceneType.h"
#include "boot/menustate/WindowStateManager.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "foundation/core/SceneNavigator.h"
#include "foundation/core/SceneSingleton.h"

class BaseScene;

// Owns which scenes are alive: Move replaces the current scene, Put lays an overlay over it,
// Take removes the earliest overlay, ForcedMove abandons a running Move and starts anew.
class SceneChanger : public SceneSingleton<SceneChanger>, public ISceneNavigator {
 public:
  using BootAction = std::optional<std::vector<std::string>>;
  static constexpr const char* LoadingCanvasPath = "UI/Common/Common_LoadingCanvas";
  static constexpr int LoadingCanvasOrder = 1910;

  bool IsChanging() const { return m_isChanging; }
  // The front overlay when one is queued, else the base scene.
  engine::Ref<BaseScene> GetNowScene() const;
  engine::Ref<BaseScene> GetBaseScene() const { return m_baseScene; }
  int OverlayCount() const { return static_cast<int>(m_pushScene.size()); }
  // The loading canvas of the change that runs now, none between changes.
  engine::Ref<engine::GameObject> LoadingCanvas() const { return m_loadingCanvasObject; }

  void MoveScene(SceneType next, BootAction bootAction);
  void PutScene(SceneType next, BootAction bootAction);
  void ForcedMoveScene(SceneType next, BootAction bootAction);
  void TakeScene();
  void SetTakeStartFunction(std::function<void()> function) { m_takeStartFunction = std::move(function); }
  void SetTakeFinishFunction(std::function<void()> function) { m_takeFinishFunction = std::move(function); }

  // Hands a menu-state command to the base scene, also while an overlay is in front.
  void CallStringFunction(const std::shared_ptr<WindowStateManager::SceneStateCmd>& stateData);

  // Called by a newly created scene.
  void StartSceneLoading(engine::Ref<BaseScene> scene);
  void CompleteSceneLoad() { m_isSceneLoading = false; }

  std::optional<SceneType> NowSceneType() const override;
  std::optional<int> NowSceneState() const override;
  engine::Ref<engine::Transform> NowSceneCanvas(UICanvasType type) const override;
  void MoveTo(SceneType next) override { MoveScene(next, std::nullopt); }
  void ForcedMoveTo(SceneType next) override { ForcedMoveScene(next, std::nullopt); }

 protected:
  void ActAwake() override;
  void ActDestroy() override;

 private:
  void StoreCommand(SceneType next, BootAction bootAction);
  static engine::Routine ChangeCanvasAction(engine::Ref<SceneChanger> self, SceneType next, SceneChangeType type);
  static engine::Routine TakeCanvasAction(engine::Ref<SceneChanger> self);
  void DestroyLoadingCanvas();
  // The registered, not yet typed scene of the engine scene of that name; taken off the list.
  engine::Ref<BaseScene> TakeRegistered(const std::string& sceneName);
  bool HasRegistered(const std::string& sceneName) const;

  bool m_isSceneLoading = false;
  engine::Ref<BaseScene> m_setupScene;
  // Every scene registered and not yet typed: a Put running beside a Move must not take the
  // Move's scene, or the other way round.
  std::vector<engine::Ref<BaseScene>> m_registeredScenes;
  std::function<void()> m_takeStartFunction;
  std::function<void()> m_takeFinishFunction;
  bool m_isChanging = false;
  std::map<SceneType, std::deque<std::string>> m_command;
  engine::Ref<BaseScene> m_baseScene;
  std::deque<engine::Ref<BaseScene>> m_pushScene;
  engine::RoutineHandle m_changeSceneTask;
  std::shared_ptr<engine::Template> m_loadingCanvasTemplate;
  engine::Ref<engine::GameObject> m_loadingCanvasObject;
};
