#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/core/Debug.h"
#include "engine/tasks/Routine.h"

// How the sound manager gets its clips and its two sound tables: asynchronous loads that hand the
// asset, or none, to a callback on a later frame and never raise. Clips come by asset path
// ("SE/se_1/se_1.wav"), tables by asset name under "MdF_Output/Data/". Both read the built-in
// resources until the general resource loader and the table manager take this over.
class cSoundAssetLoader {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  static engine::Routine LoadClip(std::string path, std::function<void(Clip)> onLoaded);

  template <class T>
  static engine::Routine LoadTable(std::string assetName, std::function<void(std::shared_ptr<const T>)> onLoaded) {
    const std::string path = "MdF_Output/Data/" + WithoutExtension(assetName);
    std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAsync<engine::ScriptableAsset>(path);
    while (!request->isDone()) co_yield nullptr;
    std::shared_ptr<const T> table;
    if (auto asset = request->GetAssetAs<engine::ScriptableAsset>()) table = asset->As<T>();
    if (table == nullptr) engine::Debug::LogError("error : cannot load. " + assetName + " . type is table");
    if (onLoaded) onLoaded(std::move(table));
  }

  // The path with the extension of its last segment removed (built-in resources go by stem).
  static std::string WithoutExtension(std::string_view path);
};
