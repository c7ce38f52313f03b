/*
 * Runs scene changes as routines: a move or put stores its boot strings and starts
 * ChangeCanvasAction, a take starts TakeCanvasAction. A change shows the loading canvas, loads the
 * engine scene, waits until that scene has registered through StartSceneLoading, then types it,
 * sets it up and completes it. m_isChanging is held while a move runs and makes MoveScene and
 * TakeScene refuse; a put neither sets nor checks it. The routines are static and hold the changer
 * as a Ref, tested again after waits, because it can be destroyed in between.
 */
#include "boot/SceneChanger.h"

#include "boot/BaseScene.h"
#include "boot/CanvasManager.h"
#include "boot/SceneServices.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"

namespace {

// A raised loading cover, lowered when the scope ends on any path, also when a forced move stops
// the routine that holds it, so input is never left blocked.
class LoadingCoverScope {
 public:
  LoadingCoverScope() = default;
  ~LoadingCoverScope() { Lower(); }
  // A copy would lower the same cover a second time.
  LoadingCoverScope(const LoadingCoverScope&) = delete;
  LoadingCoverScope& operator=(const LoadingCoverScope&) = delete;
  void Raise(CoverType type) {
    // The scope remembers one type only, so a cover already held is lowered before its type is
    // overwritten.
    Lower();
    m_type = type;
    m_raised = true;
    SceneServices::Covers().SetActiveCover(type, true);
  }
  void Lower() {
    if (m_raised) SceneServices::Covers().SetActiveCover(m_type, false);
    // With the flag cleared, the destructor does nothing after a change has lowered its cover
    // itself.
    m_raised = false;
  }

 private:
  CoverType m_type = CoverType::None;
  bool m_raised = false;
};

}  // namespace

engine::Ref<BaseScene> SceneChanger::GetNowScene() const { return m_pushScene.empty() ? m_baseScene : m_pushScene.front(); }

// The registered changer is the navigator, so the layers below see the same one as Instance().
void SceneChanger::ActAwake() { ISceneNavigator::Register(Instance().get()); }
void SceneChanger::ActDestroy() { ISceneNavigator::Unregister(this); }

std::optional<SceneType> SceneChanger::NowSceneType() const {
  engine::Ref<BaseScene> scene = GetNowScene();
  if (scene == nullptr) return std::nullopt;
  return scene->GetSceneType();
}

std::optional<int> SceneChanger::NowSceneState() const {
  engine::Ref<BaseScene> scene = GetNowScene();
  if (scene == nullptr) return std::nullopt;
  return static_cast<int>(scene->GetNowState());
}

engine::Ref<engine::Transform> SceneChanger::NowSceneCanvas(UICanvasType type) const {
  engine::Ref<BaseScene> scene = GetNowScene();
  return scene != nullptr ? scene->GetUICanvas(type) : engine::Ref<engine::Transform>();
}

void SceneChanger::StartSceneLoading(engine::Ref<BaseScene> scene) {
  m_setupScene = scene;
  // This entry is what ends the wait in ChangeCanvasAction, which looks for it by the name of its
  // engine scene.
  m_registeredScenes.push_back(scene);
}

bool SceneChanger::HasRegistered(const std::string& sceneName) const {
  for (const auto& scene : m_registeredScenes)
    if (scene != nullptr && scene->gameObject()->scene().name() == sceneName) return true;
  return false;
}

engine::Ref<BaseScene> SceneChanger::TakeRegistered(const std::string& sceneName) {
  // References to destroyed scenes compare equal to null; with them gone, the loop below can
  // dereference each entry.
  std::erase_if(m_registeredScenes, [](const engine::Ref<BaseScene>& s) { return s == nullptr; });
  for (auto it = m_registeredScenes.begin(); it != m_registeredScenes.end(); ++it) {
    if ((*it)->gameObject()->scene().name() != sceneName) continue;
    // Copied out first, because the erase destroys the element that the iterator points at.
    engine::Ref<BaseScene> found = *it;
    m_registeredScenes.erase(it);
    return found;
  }
  return nullptr;
}

void SceneChanger::StoreCommand(SceneType next, BootAction bootAction) {
  // Clears the strings of every target, so the map holds at most the entry for `next`. Without a
  // boot action it stays empty, and the scene later gets a null queue.
  m_command.clear();
  if (!bootAction) return;
  std::deque<std::string>& queue = m_command[next];
  for (std::string& s : *bootAction) queue.push_back(std::move(s));
}

void SceneChanger::MoveScene(SceneType next, BootAction bootAction) {
  engine::Debug::Log("Move:" + SceneTypeName(next));
  // The refusal comes before StoreCommand, so a refused move leaves the boot strings of the
  // running one untouched.
  if (m_isChanging) {
    engine::Debug::LogError(std::string("error: scene change multipul") +
                            (m_baseScene != nullptr ? m_baseScene->gameObject()->name() : std::string("null")) +
                            " next:" + SceneTypeName(next) + " " + "count:" + std::to_string(m_pushScene.size()));
    return;
  }
  StoreCommand(next, std::move(bootAction));
  // A forced move arrives here with the old routine still running. Stopping it destroys its frame,
  // and with it the LoadingCoverScope that lowers its cover.
  if (m_changeSceneTask.IsRunning()) StopRoutine(m_changeSceneTask);
  m_changeSceneTask = StartRoutine(ChangeCanvasAction(engine::Ref<SceneChanger>(this), next, SceneChangeType::Move));
}

void SceneChanger::PutScene(SceneType next, BootAction bootAction) {
  StoreCommand(next, std::move(bootAction));
  // The handle is not kept, so a later move does not stop this routine and both can run side by
  // side.
  StartRoutine(ChangeCanvasAction(engine::Ref<SceneChanger>(this), next, SceneChangeType::Put));
}

void SceneChanger::ForcedMoveScene(SceneType next, BootAction bootAction) {
  // Without this, MoveScene would refuse at its guard and never reach the line that stops the old
  // routine.
  m_isChanging = false;
  MoveScene(next, std::move(bootAction));
}

void SceneChanger::TakeScene() {
  if (m_isChanging) {
    engine::Debug::LogError("error: scene change multipul");
    return;
  }
  StartRoutine(TakeCanvasAction(engine::Ref<SceneChanger>(this)));
}

void SceneChanger::CallStringFunction(const std::shared_ptr<WindowStateManager::SceneStateCmd>& stateData) {
  if (m_baseScene != nullptr) m_baseScene->CallStringFunction(stateData);
}

void SceneChanger::DestroyLoadingCanvas() {
  if (m_loadingCanvasObject != nullptr) engine::Destroy(m_loadingCanvasObject);
  m_loadingCanvasObject = nullptr;
}

engine::Routine SceneChanger::ChangeCanvasAction(engine::Ref<SceneChanger> self, SceneType next, SceneChangeType type) {
  // Marks the steps a put leaves out: the changing flag, the fades, the cover, and closing the
  // pages and the current scene.
  const bool move = type != SceneChangeType::Put;
  if (move) self->m_isChanging = true;

  // The template is kept for later changes. A failed load leaves it null, so the next change tries
  // again.
  if (self->m_loadingCanvasTemplate == nullptr) {
    std::shared_ptr<engine::Template> loaded;
    co_yield SceneServices::Resources().LoadTemplateAsync(
        LoadingCanvasPath, [&loaded](std::shared_ptr<engine::Template> t) { loaded = std::move(t); });
    if (self == nullptr) co_return;
    if (loaded != nullptr) self->m_loadingCanvasTemplate = loaded;
  }
  // A move that was stopped by force did not reach its own cleanup, so its canvas may still be
  // there.
  self->DestroyLoadingCanvas();
  if (self->m_loadingCanvasTemplate != nullptr) {
    // The loading canvas lies above every scene canvas and below the screen covers.
    self->m_loadingCanvasObject = self->m_loadingCanvasTemplate->Instantiate();
    if (self->m_loadingCanvasObject != nullptr) {
      // A single load destroys the objects of the old scenes; this keeps the canvas alive across
      // it.
      engine::DontDestroyOnLoad(self->m_loadingCanvasObject);
      CanvasManager::SetupCanvas(engine::Ref<engine::Transform>(self->m_loadingCanvasObject->transform()), "UICanvas",
                                 LoadingCanvasOrder);
    }
  } else {
    engine::Debug::LogError(std::string("no loading canvas: ") + LoadingCanvasPath + "; changing scenes without it");
  }

  // Read before the load, as m_baseScene is replaced later. Leaving the title overrides the
  // target's own cover: Title to Home gives None, while Game to Home gives Tips.
  const bool fromTitle = self->m_baseScene != nullptr && self->m_baseScene->GetSceneType() == SceneType::Title;
  const CoverType cover = fromTitle ? CoverType::None : SceneTypeExpand::GetLoadingCoverType(next);
  LoadingCoverScope coverScope;
  if (move) {
    // The screen is black before the cover rises and the pages and the scene close, so the player
    // does not see them go.
    co_yield SceneServices::Covers().FadeInScreenAsync();
    if (self == nullptr) co_return;
    coverScope.Raise(cover);
    SceneServices::Pages().CloseAllPage();
    if (engine::Ref<BaseScene> now = self->GetNowScene()) co_yield now->Close();
    if (self == nullptr) co_return;
  }
  co_yield engine::WaitWhile{[] { return SceneServices::Pages().IsPlayingPage(); }};
  co_yield SceneServices::Resources().UnloadUnusedAssets();
  if (self == nullptr) co_return;

  const std::string sceneName = SceneTypeExpand::GetSceneName(next);
  // Stays null for an empty or unregistered name and when the engine starts no load, so one branch
  // below handles all these failures.
  std::shared_ptr<engine::AsyncOperation> load;
  if (!sceneName.empty() && engine::SceneManager::IsRegistered(sceneName)) {
    self->m_isSceneLoading = true;
    load = engine::SceneManager::LoadSceneAsync(sceneName, SceneTypeExpand::GetLoadSceneMode(type));
  }
  if (load == nullptr) {
    engine::Debug::LogError("scene change failed: no scene for " + SceneTypeName(next));
    // Same order as after a successful move: cover down, screen back, canvas gone, flag cleared.
    // With the flag left set, later moves would be refused.
    coverScope.Lower();
    if (move) co_yield SceneServices::Covers().FadeOutScreenAsync();
    if (self == nullptr) co_return;
    self->DestroyLoadingCanvas();
    if (move) {
      self->m_changeSceneTask = {};
      self->m_isChanging = false;
    }
    co_return;
  }
  co_yield load;
  if (self == nullptr) co_return;
  if (move) {
    // A single load unloaded every overlay scene: forget them, so no unloaded scene is used.
    self->m_pushScene.clear();
  }
  SceneServices::Covers().SetCamera();
  SceneServices::Covers().SetScreenOutCamera();
  {
    // Named, not a temporary: the wait's captures must live in the routine's own frame.
    const std::string* name = &sceneName;
    // A finished load does not prove that the scene has registered yet. The wait also ends when
    // the changer is gone, and the check after it then leaves the routine.
    engine::WaitWhile registering{[self, name] { return self != nullptr && !self->HasRegistered(*name); }};
    co_yield std::move(registering);
  }
  if (self == nullptr) co_return;

  engine::Ref<BaseScene> scene = self->TakeRegistered(sceneName);
  if (scene == nullptr) {
    engine::Debug::LogError("scene change failed: " + sceneName + " has no scene component");
    co_return;  // stays changing, as a scene that never registers does; a forced move starts over
  }
  // The scene receives a pointer into m_command, or null when the change came without boot
  // strings.
  const auto queued = self->m_command.find(next);
  scene->SetSceneType(next, type, queued != self->m_command.end() ? &queued->second : nullptr);
  if (type == SceneChangeType::Put) {
    self->m_pushScene.push_back(scene);
  } else {
    self->m_baseScene = scene;
  }
  // The scene is stored before this, so on a move GetNowScene already answers with it during
  // Setup, while the cover is still up.
  co_yield scene->Setup();
  if (self == nullptr) co_return;

  if (move) {
    coverScope.Lower();
    co_yield SceneServices::Covers().FadeOutScreenAsync();
    if (self == nullptr) co_return;
  }
  // The scene may have been destroyed during the waits above. On a move the changing flag is still
  // set here, so a MoveScene called from the scene's completion is refused.
  if (scene != nullptr) scene->CompleteSceneChange();
  SceneServices::Covers().HideGameStartLoadingScreen();
  self->DestroyLoadingCanvas();
  if (move) {
    self->m_changeSceneTask = {};
    self->m_isChanging = false;
  }
}

engine::Routine SceneChanger::TakeCanvasAction(engine::Ref<SceneChanger> self) {
  // The exchange empties the member before the call, so a callback fires once and may itself set
  // the one for the next take.
  if (auto start = std::exchange(self->m_takeStartFunction, nullptr)) start();
  if (self->m_pushScene.empty()) {
    engine::Debug::LogError("take: no overlay scene to take away");
    co_return;
  }
  engine::Ref<BaseScene> taken = self->m_pushScene.front();
  // Removed before Close, so GetNowScene already answers with the next scene while this one
  // closes.
  self->m_pushScene.pop_front();
  if (taken != nullptr) {
    // Read while the scene is known to exist; after Close only this value is needed for the
    // unload.
    const SceneType takenType = taken->GetSceneType();
    co_yield taken->Close();
    if (std::shared_ptr<engine::AsyncOperation> unload =
            engine::SceneManager::UnloadSceneAsync(SceneTypeExpand::GetSceneName(takenType))) {
      co_yield unload;
    }
  }
  if (self == nullptr) co_return;
  // The next overlay, or the base scene when none is left, is told that it is in front again.
  if (engine::Ref<BaseScene> front = self->GetNowScene()) front->ReturnThisScene();
  if (auto finish = std::exchange(self->m_takeFinishFunction, nullptr)) finish();
}
