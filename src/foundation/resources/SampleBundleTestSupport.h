#pragma once

// Test helper: the shipped sample templates of one folder as a loaded bundle, found by the
// general loader as a downloaded bundle would be.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/testing/SourceRoot.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"

namespace resources_test {

inline std::shared_ptr<engine::AssetBundle> SampleBundle(const std::string& folder) {
  namespace fs = std::filesystem;
  engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName(folder));
  std::string error;
  for (const auto& entry : fs::directory_iterator(engine::testing::SourceRoot() / "data/sample/assets" / folder)) {
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(builder.AddAsset(entry.path().filename().string(), text, &error)) << error;
  }
  auto bytes = builder.Build(&error);
  EXPECT_TRUE(bytes) << error;
  return bytes ? engine::AssetBundle::LoadFromMemory(*bytes) : nullptr;
}

}  // namespace resources_test
