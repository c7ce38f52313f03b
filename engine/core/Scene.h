#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"
#include "engine/tasks/Routine.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// A value handle to a loaded (or once loaded) scene.
class Scene {
 public:
  Scene() = default;
  explicit Scene(int handle) : handle_(handle) {}

  int handle() const { return handle_; }
  bool IsValid() const;
  bool isLoaded() const;
  const std::string& name() const;
  int rootCount() const;
  std::vector<Ref<GameObject>> GetRootGameObjects() const;

  bool operator==(const Scene&) const = default;

 private:
  int handle_ = 0;
};

// A scene load or unload in progress. Can be yielded from a routine.

// Scenes are registered builders, loaded by name. Loading Single destroys the objects of every
// loaded scene (except those kept with DontDestroyOnLoad) and makes the new scene active;
// Additive adds a scene beside the others. A builder runs with the new scene as the target of new
// root objects.
class SceneManager {
 public:
  using Builder = std::function<void(Scene)>;

  static void RegisterScene(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);

  // Loads now. False (with an error logged) for an unknown name.
  static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Loads on a later frame: progress reaches 0.9 when loaded, then activation (when allowed)
  // builds the scene and completes the operation. Operations run one after another.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Unloads a loaded scene by name on the next frame (its objects are destroyed).
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

  static Scene GetActiveScene();
  static bool SetActiveScene(Scene scene);
  static Scene GetSceneByName(const std::string& name);  // invalid when not loaded
  static int sceneCount();                               // loaded scenes (not the kept-objects one)
  static Scene GetSceneAt(int index);

  static Action<Scene, LoadSceneMode>& sceneLoaded();
  static Action<Scene>& sceneUnloaded();
  static Action<Scene, Scene>& activeSceneChanged();

  // Runs queued operations; the player loop calls this at the start of each frame.
  static void Tick();
};

}  // namespace engine
