#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AsyncOperation.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <typeindex>

namespace engine {

// Built-in resources: files under the resource folder (start state "data/resources"), found by path
// without extension. Which file answers depends on the type asked for: "OnMemoryData/AppConfig"
// as a TextAsset finds AppConfig.json, .txt, .bytes (or any other text file); as a ScriptableAsset
// it finds AppConfig.asset or a JSON text; as a Texture2D or Sprite a picture's metadata
// (.png/.jpg/.jpeg); as an AudioClip a clip's metadata (.wav/.ogg/.mp3); as a TemplateAsset or a Template a .prefab.
// Several candidates: .asset, .prefab, .json, .txt, .bytes, pictures, sounds, then by file name.
class Resources {
 public:
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();

  // None (logged) for a bad path, a missing file or a damaged one. Loading again gives the same
  // object while it lives.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(LoadOfType(path, typeid(T)));
  }
  // Completes on a later frame; GetAsset() is none when the load failed.
  template <class T>
  static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
    return LoadAsyncOfType(path, typeid(T));
  }

  // Frees, on a later frame, every loaded asset (built-in or from a bundle) that nobody holds.
  static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
  // Destroys one loaded asset now; it is loaded afresh when asked for again.
  static void UnloadAsset(const std::shared_ptr<Asset>& asset);

  static std::shared_ptr<Asset> LoadOfType(std::string_view path, std::type_index wanted);
  static std::shared_ptr<ResourceRequest> LoadAsyncOfType(std::string_view path, std::type_index wanted);
};

}  // namespace engine
