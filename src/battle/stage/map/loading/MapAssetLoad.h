#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/tasks/Routine.h"
#include "foundation/resources/GeneralResourceLoader.h"

// Loads one map record file: filePath with "{0}" replaced by the id, plus ".asset", inside the
// pack. The callback gets none when the file is missing (the loader has logged it); a fault the
// callback raises is logged with the file name and ends the load normally.
class MapAssetLoad {
 public:
  static std::string FileName(int id, std::string filePath) {
    const std::string key = "{0}";
    for (std::size_t at = filePath.find(key); at != std::string::npos; at = filePath.find(key, at))
      filePath.replace(at, key.size(), std::to_string(id));
    return filePath + ".asset";
  }

  template <class T>
  static engine::Routine Load(int id, std::string packName, std::string filePath,
                              std::function<void(std::shared_ptr<const T>)> callback) {
    const std::string fileName = FileName(id, std::move(filePath));
    auto loaded = std::make_shared<std::shared_ptr<const T>>();
    if (engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance()) {
      engine::RoutineHandle load = loader->LoadAssetAsync<T>(
          packName, fileName, [loaded](std::shared_ptr<const T> asset) { *loaded = std::move(asset); });
      while (load.IsRunning()) co_yield nullptr;
    } else {
      engine::Debug::LogError("map: no resource loader for " + fileName);
    }
    try {
      if (callback) callback(*loaded);
    } catch (const std::exception& e) {
      engine::Debug::LogError(fileName + " : " + e.what());
    }
  }
};
