/*
 * Keeps the loaded scenes with their root objects and carries out loads, unloads and changes of
 * the active scene. All of it works on one SceneState, reached through S(); a Scene value carries
 * just a handle that is looked up again on each query. LoadScene runs at once, while the async
 * calls queue an operation for Tick, and both routes end in LoadNow or UnloadNow. The functions in
 * detail keep the root lists and choose the scene for new objects.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/core/CoreInternal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

struct SceneOps;

namespace {

struct SceneData {
  int handle = 0;
  std::string name;
  std::vector<GameObject*> roots;
};

struct PendingOp {
  std::shared_ptr<AsyncOperation> op;
  bool unload = false;
  std::string name;
  LoadSceneMode mode = LoadSceneMode::Single;
  // Tick leaves the operation alone until the frame count has passed this value: one queued in
  // frame 10 runs in frame 11 at the earliest.
  int requestFrame = 0;
};

struct SceneState {
  std::vector<std::unique_ptr<SceneData>> loaded;  // in load order
  std::unique_ptr<SceneData> kept;                 // DontDestroyOnLoad
  // 0 means no scene, since handles start at 1.
  int active = 0;
  int nextHandle = 1;
  // Nonzero just while a builder runs; new objects go to this scene, and LoadNow refuses another
  // load meanwhile.
  int buildTarget = 0;
  std::map<std::string, SceneManager::Builder> builders;
  std::deque<PendingOp> ops;
  Action<Scene, LoadSceneMode> loadedEvent;
  Action<Scene> unloadedEvent;
  Action<Scene, Scene> activeChanged;

  SceneState() { Init(); }
  // nextHandle is not rewound, so a Scene kept from before a reset finds nothing: the first call
  // hands out 1 and 2, the next one continues after the highest handle used.
  void Init() {
    loaded.clear();
    auto first = std::make_unique<SceneData>();
    first->handle = nextHandle++;
    active = first->handle;
    loaded.push_back(std::move(first));
    kept = std::make_unique<SceneData>();
    kept->handle = nextHandle++;
    kept->name = "DontDestroyOnLoad";
  }
};

SceneState& S() { return detail::CoreStatic<SceneState>(); }

// Also finds the kept scene, which is not in loaded and so is not counted, indexed or accepted by
// SetActiveScene.
SceneData* FindData(int handle) {
  auto& s = S();
  if (s.kept && s.kept->handle == handle) return s.kept.get();
  for (auto& d : s.loaded)
    if (d->handle == handle) return d.get();
  return nullptr;
}

SceneData* FindLoadedByName(const std::string& name) {
  for (auto& d : S().loaded)
    if (d->name == name) return d.get();
  return nullptr;
}

// Works on a copy of Refs because a destroy can change the root list or take other roots with it;
// a Ref whose object is gone gives null, which DestroyImmediate ignores. Further rounds catch
// roots added by hooks, and the limit of 16 ends the loop if they keep coming.
void DestroyRoots(SceneData* d) {
  for (int round = 0; round < 16 && !d->roots.empty(); ++round) {
    std::vector<Ref<GameObject>> roots(d->roots.begin(), d->roots.end());
    for (auto& r : roots) DestroyImmediate(r);
  }
}

void SetActive(int handle) {
  auto& s = S();
  if (s.active == handle) return;
  const Scene before(s.active);
  // Stored before the event, so handlers that ask for the active scene get the new one.
  s.active = handle;
  detail::Guarded([&] { s.activeChanged.Invoke(before, Scene(handle)); });
}

// Removes a loaded scene; its objects are destroyed first.
void RemoveScene(SceneData* d) {
  auto& s = S();
  // Copied because the erase below frees d.
  const int handle = d->handle;
  // The scene is still listed here, so SceneRemoveRoot can find it by handle while its objects go.
  DestroyRoots(d);
  std::erase_if(s.loaded, [&](const auto& p) { return p->handle == handle; });
  // The longest-loaded remaining scene takes over, or 0 when none is left.
  if (s.active == handle) SetActive(s.loaded.empty() ? 0 : s.loaded.front()->handle);
  detail::Guarded([&] { s.unloadedEvent.Invoke(Scene(handle)); });
}

// Returns an empty string on success, otherwise the error text; both checks come before any state
// changes.
std::string LoadNow(const std::string& name, LoadSceneMode mode) {
  auto& s = S();
  auto it = s.builders.find(name);
  if (it == s.builders.end()) return "no scene named '" + name + "' is registered";
  if (s.buildTarget != 0) return "scene '" + name + "' was asked for while another scene was being built";
  // A copy, so registering the name again or clearing the builders during the load cannot destroy
  // the function being run.
  SceneManager::Builder builder = it->second;
  auto data = std::make_unique<SceneData>();
  data->name = name;
  data->handle = s.nextHandle++;
  const int handle = data->handle;
  if (mode == LoadSceneMode::Single) {
    // Handles are gathered first because RemoveScene erases from loaded, and each is looked up
    // again in case a hook has already removed that scene.
    std::vector<int> old;
    for (auto& d : s.loaded) old.push_back(d->handle);
    for (int h : old)
      if (SceneData* d = FindData(h)) RemoveScene(d);
  }
  s.loaded.push_back(std::move(data));
  if (mode == LoadSceneMode::Single || s.active == 0) SetActive(handle);
  s.buildTarget = handle;
  detail::Guarded([&] { builder(Scene(handle)); });
  // Cleared before the loaded event, so its handlers may load scenes themselves.
  s.buildTarget = 0;
  detail::Guarded([&] { s.loadedEvent.Invoke(Scene(handle), mode); });
  return {};
}

std::string UnloadNow(const std::string& name) {
  auto& s = S();
  SceneData* d = FindLoadedByName(name);
  if (!d) return "scene '" + name + "' is not loaded";
  if (s.loaded.size() <= 1) return "scene '" + name + "' is the only loaded scene and cannot be unloaded";
  RemoveScene(d);
  return {};
}

}  // namespace

struct SceneOps {
  static void Progress(AsyncOperation& op, float p) { op.SetProgress(p); }
  static bool Allowed(const AsyncOperation& op) { return op.allowSceneActivation(); }
  static void Finish(AsyncOperation& op, std::string error) { op.Finish(std::move(error)); }
};

// ---- Scene ----

bool Scene::IsValid() const { return FindData(handle_) != nullptr; }
bool Scene::isLoaded() const { return IsValid(); }
// The reference points into the scene's own data and must not be kept past its unload.
const std::string& Scene::name() const {
  static const std::string empty;
  const SceneData* d = FindData(handle_);
  return d ? d->name : empty;
}
int Scene::rootCount() const {
  const SceneData* d = FindData(handle_);
  return d ? static_cast<int>(d->roots.size()) : 0;
}
// Skips roots already marked for destruction, which rootCount still counts.
std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
  const SceneData* d = FindData(handle_);
  if (!d) return {};
  std::vector<Ref<GameObject>> out;
  for (GameObject* g : d->roots)
    if (!g->IsDestroyRequested()) out.emplace_back(g);
  return out;
}

// ---- AsyncOperation ----

// ---- SceneManager ----

void SceneManager::RegisterScene(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }
bool SceneManager::IsRegistered(const std::string& name) { return S().builders.count(name) > 0; }

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  const std::string error = LoadNow(name, mode);
  if (!error.empty()) Debug::LogError("LoadScene: " + error);
  return error.empty();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  if (!IsRegistered(name)) {
    const std::string error = "no scene named '" + name + "' is registered";
    Debug::LogError("LoadSceneAsync: " + error);
    SceneOps::Finish(*op, error);
    return op;
  }
  S().ops.push_back({op, false, name, mode, Time::frameCount()});
  return op;
}

// The name is looked up when the operation runs, so it may belong to a scene whose load is queued
// ahead.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  S().ops.push_back({op, true, name, LoadSceneMode::Additive, Time::frameCount()});
  return op;
}

void SceneManager::Tick() {
  auto& s = S();
  while (!s.ops.empty()) {
    PendingOp& o = s.ops.front();
    // Also makes operations queued by handlers during this loop wait for a later frame.
    if (o.requestFrame >= Time::frameCount()) break;  // requested during this frame
    std::string error;
    if (o.unload) {
      error = UnloadNow(o.name);
      if (!error.empty()) Debug::LogError("UnloadSceneAsync: " + error);
    } else {
      SceneOps::Progress(*o.op, 0.9f);
      if (!SceneOps::Allowed(*o.op)) break;  // holds later operations too
      error = LoadNow(o.name, o.mode);
      if (!error.empty()) Debug::LogError("LoadSceneAsync: " + error);
    }
    // Keeps the operation alive past pop_front, which destroys the entry o refers to.
    auto op = o.op;
    s.ops.pop_front();
    SceneOps::Finish(*op, error);
  }
}

Scene SceneManager::GetActiveScene() { return Scene(S().active); }

bool SceneManager::SetActiveScene(Scene scene) {
  auto& s = S();
  for (auto& d : s.loaded)
    if (d->handle == scene.handle()) {
      SetActive(d->handle);
      return true;
    }
  Debug::LogError("SetActiveScene: the scene is not loaded");
  return false;
}

Scene SceneManager::GetSceneByName(const std::string& name) {
  SceneData* d = FindLoadedByName(name);
  return d ? Scene(d->handle) : Scene();
}
int SceneManager::sceneCount() { return static_cast<int>(S().loaded.size()); }
Scene SceneManager::GetSceneAt(int index) {
  auto& s = S();
  if (index < 0 || index >= static_cast<int>(s.loaded.size())) return Scene();
  return Scene(s.loaded[static_cast<std::size_t>(index)]->handle);
}

Action<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return S().loadedEvent; }
Action<Scene>& SceneManager::sceneUnloaded() { return S().unloadedEvent; }
Action<Scene, Scene>& SceneManager::activeSceneChanged() { return S().activeChanged; }

// ---- internal ----

namespace detail {

int SceneForNewObject() {
  auto& s = S();
  if (s.buildTarget != 0) return s.buildTarget;
  // Repairs a missing active scene without raising activeSceneChanged.
  if (s.active == 0 && !s.loaded.empty()) s.active = s.loaded.front()->handle;
  return s.active;
}

void SceneAddRoot(int handle, GameObject* g) {
  SceneData* d = FindData(handle);
  if (!d) {
    // The scene is gone: the object joins the active one.
    d = FindData(SceneForNewObject());
    // Reached when no scene is loaded: SceneForNewObject then gives 0, which no scene has.
    if (!d) return;
    Lifecycle::SetSceneRecursive(g, d->handle);
  }
  d->roots.push_back(g);
}

void SceneRemoveRoot(int handle, GameObject* g) {
  if (SceneData* d = FindData(handle)) std::erase(d->roots, g);
}

void SceneMoveRoot(int handle, GameObject* g, int index) {
  SceneData* d = FindData(handle);
  if (!d) return;
  auto it = std::find(d->roots.begin(), d->roots.end(), g);
  if (it == d->roots.end()) return;
  d->roots.erase(it);
  // The index counts positions after g is taken out: moving A to 2 in A, B, C gives B, C, A.
  // Values out of range go to the nearest end.
  const int target = std::clamp(index, 0, static_cast<int>(d->roots.size()));
  d->roots.insert(d->roots.begin() + target, g);
}

int DontDestroyOnLoadHandle() { return S().kept->handle; }

// Passes the live lists, kept scene last, so visit must not load or unload scenes.
void ForEachSceneRoots(const std::function<void(const std::vector<GameObject*>&)>& visit) {
  auto& s = S();
  for (auto& d : s.loaded) visit(d->roots);
  visit(s.kept->roots);
}

// Drops the root lists without destroying their objects and raises no events.
void ResetScenes() {
  auto& s = S();
  s.ops.clear();
  s.builders.clear();
  s.buildTarget = 0;
  s.loadedEvent.Clear();
  s.unloadedEvent.Clear();
  s.activeChanged.Clear();
  s.Init();
}

}  // namespace detail
}  // namespace engine
