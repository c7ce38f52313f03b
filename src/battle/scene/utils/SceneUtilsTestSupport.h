#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimTemplateTypes.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/core/GameObject.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"

namespace scene_utils_test {

// Templates ("name.prefab", JSON) in the loaded bundle of a folder; keep the answer alive.
inline std::shared_ptr<engine::AssetBundle> LoadTemplateBundle(
    const std::string& folder, const std::vector<std::pair<std::string, std::string>>& templates) {
  engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName(folder));
  std::string error;
  for (const auto& [name, json] : templates) {
    EXPECT_TRUE(builder.AddAsset(name + ".prefab", json, &error)) << error;
  }
  auto bytes = builder.Build(&error);
  EXPECT_TRUE(bytes) << error;
  return bytes ? engine::AssetBundle::LoadFromMemory(*bytes) : nullptr;
}

// A scene-resident resource loader with the animation component types registered.
inline engine::Ref<GeneralResourceLoader> MakeResourceLoader() {
  engine::RegisterAnimTemplateTypes();
  return engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
}

}  // namespace scene_utils_test
