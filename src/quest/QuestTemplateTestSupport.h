#pragma once

// Test helpers of the quest screens' shipped templates: a page world with the quest and equipment
// template types registered, and a figure bundle for the enemy figures the screens load.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "quest/QuestTemplateTypes.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/cPageTemplateLoader.h"
#include "unit/equip/UnitEquipTemplateTypes.h"

namespace questroad_test {

class QuestTemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterQuestTemplateTypes();
    RegisterUnitEquipTemplateTypes();
  }
  // The shipped template at `path`, instantiated; none (and a failure) when it does not load.
  engine::Ref<engine::GameObject> Load(const std::string& path) {
    auto t = cPageTemplateLoader::Preload(path);
    EXPECT_NE(t, nullptr) << path;
    return t != nullptr ? t->Instantiate(nullptr) : nullptr;
  }
  uipages_test::PageWorld pages;
};

// A loaded bundle holding an empty figure "ch_<figure>_0" where the resource loader looks for it.
inline std::shared_ptr<engine::AssetBundle> FigureBundle(int figure) {
  const std::string name = "ch_" + std::to_string(figure) + "_0";
  engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName("Character/" + name));
  std::string error;
  EXPECT_TRUE(builder.AddAsset(name + ".prefab", R"({"name": ")" + name + R"(", "children": [{"name": "0"}]})", &error))
      << error;
  auto bytes = builder.Build(&error);
  EXPECT_TRUE(bytes) << error;
  return bytes ? engine::AssetBundle::LoadFromMemory(*bytes) : nullptr;
}

}  // namespace questroad_test
