#pragma once

// Test helpers: an in-memory asset source and a world with a table manager in it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ScriptableAsset.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/testing/World.h"
#include "foundation/routines/CoroutineRunner.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/cMasterDataSource.h"

namespace masterdata_test {

template <class T>
std::shared_ptr<engine::ScriptableAsset> MakeAsset(std::string name, const T& value) {
  std::string type;
  if constexpr (requires { T::kSerializedType; }) type = std::string(T::kSerializedType);
  return std::make_shared<engine::ScriptableAsset>(std::move(name), std::move(type),
                                                   engine::json::Json::parse(engine::json::Write(value).dump()));
}

// Serves assets from memory, one frame per asset; counts the loads it was asked for.
class MemorySource : public cMasterDataSource {
 public:
  std::map<std::string, std::shared_ptr<engine::ScriptableAsset>> assets;
  std::map<std::string, std::vector<std::shared_ptr<engine::ScriptableAsset>>> folders;
  std::vector<std::string> requested;

  template <class T>
  void AddTable(const std::string& name, const T& value) {
    assets[pav::database::DataBaseManager::DataPath(name)] = MakeAsset(name, value);
  }

  engine::Routine LoadAsset(std::string path, Callback callback) override {
    requested.push_back(path);
    co_yield nullptr;
    const auto it = assets.find(path);
    if (callback) callback(it == assets.end() ? nullptr : it->second);
  }

  engine::Routine LoadAssetAll(std::string folder, Callback callback) override {
    requested.push_back(folder);
    co_yield nullptr;
    const auto it = folders.find(folder);
    if (it == folders.end()) {
      if (callback) callback(nullptr);
      co_return;
    }
    for (const auto& asset : it->second) {
      if (callback) callback(asset);
    }
  }
};

// A fresh world with a table manager fed by a MemorySource.
class MasterDataWorld {
 public:
  MasterDataWorld() : world(), source(std::make_shared<MemorySource>()) {
    engine::EngineRuntime::Install();
    pav::database::DataBaseManager::SetSource(source);
    host = engine::GameObject::Create("DataBaseManager");
    manager = host->AddComponent<pav::database::DataBaseManager>();
  }

  // Runs the routine to its end; false when it did not end in time.
  bool Run(engine::Routine routine) {
    auto runner = CoroutineRunner::Run(std::move(routine));
    if (runner == nullptr) return false;
    return world.StepUntil([&] { return !runner->IsRunning(); }, 2000);
  }

  engine::testing::World world;  // first: it resets the statics the others set
  std::shared_ptr<MemorySource> source;
  engine::Ref<engine::GameObject> host;
  engine::Ref<pav::database::DataBaseManager> manager;
};

}  // namespace masterdata_test
