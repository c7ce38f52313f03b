/*
 * Forwards master data requests to the general resource loader and waits for the task it starts.
 * Without a loader the callback still runs once with null, so a caller counting on an answer is
 * not left waiting.
 */
#include "masterdata/cGeneralResourceLoaderSource.h"

#include "engine/core/Debug.h"
#include "foundation/resources/GeneralResourceLoader.h"

// The path and callback are taken by value because the coroutine may outlive the caller's
// arguments.
engine::Routine cGeneralResourceLoaderSource::LoadAsset(std::string path, Callback callback) {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("no resource loader for " + path);
    if (callback) callback(nullptr);
    co_return;
  }
  // A stocked asset calls back before the call returns and gives no task to wait for.
  engine::RoutineHandle task = loader->LoadAssetAsync<engine::ScriptableAsset>(std::move(path), std::move(callback));
  if (task.IsRunning()) co_yield task;
}

engine::Routine cGeneralResourceLoaderSource::LoadAssetAll(std::string folder, Callback callback) {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("no resource loader for " + folder);
    if (callback) callback(nullptr);
    co_return;
  }
  engine::RoutineHandle task = loader->LoadAssetAll<engine::ScriptableAsset>(std::move(folder), std::move(callback));
  // Waits only while the folder load is still running, so a load that is already finished costs no
  // extra yield.
  if (task.IsRunning()) co_yield task;
}
