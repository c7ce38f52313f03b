#include "foundation/resources/PreloadAssetPathList.h"

#include <utility>

#include "engine/assets/ScriptableAsset.h"
#include "engine/core/Debug.h"
#include "foundation/resources/GeneralResourceLoader.h"

namespace {

engine::Ref<GeneralResourceLoader> Loader() {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) engine::Debug::LogError("PreloadAssetPathList: no resource loader");
  return loader;
}

// Takes the paths by value: the list asset may be released while the loads run.
engine::Routine PreloadPaths(std::vector<std::string> paths, PreloadAssetPathList::Callback callBack) {
  for (const std::string& path : paths) {
    engine::Ref<GeneralResourceLoader> loader = Loader();
    if (loader == nullptr) co_return;
    engine::RoutineHandle load = loader->LoadAssetAsync<engine::Template>(
        // The load runs on the loader and may outlive this task: it holds its own copies.
        path, [callBack, path](std::shared_ptr<engine::Template> loaded) {
          if (callBack) callBack(path, std::move(loaded));
        });
    while (load.IsRunning()) co_yield nullptr;
  }
}

}  // namespace

engine::Routine PreloadAssetPathList::LoadAndPreloadAsync(std::string path, Callback callBack) {
  engine::Ref<GeneralResourceLoader> loader = Loader();
  if (loader == nullptr) co_return;
  auto list = std::make_shared<std::shared_ptr<const PreloadAssetPathList>>();
  engine::RoutineHandle load = loader->LoadAssetAsync<PreloadAssetPathList>(
      path, [list](std::shared_ptr<const PreloadAssetPathList> loaded) { *list = std::move(loaded); });
  while (load.IsRunning()) co_yield nullptr;
  if (*list == nullptr) co_return;  // the loader has logged it
  engine::Routine preload = (*list)->Preload(std::move(callBack));
  co_yield std::move(preload);
}

engine::Routine PreloadAssetPathList::Preload(Callback callBack) const {
  return PreloadPaths(m_gameObjectPathList, std::move(callBack));
}
