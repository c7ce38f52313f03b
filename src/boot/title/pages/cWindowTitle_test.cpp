/*
 * Tests what a touch on the title page does with a title call set, with an empty one and without a
 * sound manager. The fixture feeds the game constant through test master data and the clip through
 * a bundle built in memory. Each test calls SetCallPath first, then StartSound if it needs sound,
 * then Touch, and checks that the login callback ran exactly once.
 */
#include "boot/title/pages/cWindowTitle.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/core/GameObject.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/cSoundBgmDataTable.h"
#include "masterdata/ExtraDefineManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/Property.h"

namespace {

// Used for both the game constant and the test bundle, so the page asks for the clip that
// StartSound supplies.
constexpr const char* kCallPath = "Voice/ch_title_call/title_call.wav";

// The title page's touch: the title call from the game constant, then the login.
class TitleTouchTest : public ::testing::Test {
 protected:
  // The page gets no child objects, so Setup finds no labels and returns early at the missing
  // StartText. The touch callback is stored before that point, which is all these tests need.
  void SetUp() override {
    engine::GameObject::Create("GeneralResourceLoader")->AddComponent<GeneralResourceLoader>();
    data.source->AddTable(std::string(cSoundBgmDataTable::kAssetName), cSoundBgmDataTable{});
    page = engine::GameObject::Create("Title_Base")->AddComponent<pav::ui::title::cWindowTitle>();
  }
  // The sheet has to be added before the preload that reads it, and Init follows once the data is
  // there. An empty path leaves the constant out of the sheet altogether.
  void SetCallPath(const std::string& path) {
    Property sheet;
    if (!path.empty()) sheet.m_propertyString = {{ExtraDefine::String::Game_TitleCall_VoiceIdPath, path}};
    data.source->AddTable("property_sheet.asset", sheet);
    ASSERT_TRUE(data.Run(data.manager->PreloadBeforeTitle()));
    ExtraDefineManager::Instance()->Init();
  }
  // Builds and loads a bundle holding the clip under the names the loader derives from the path,
  // then sets up the sound manager.
  void StartSound() {
    std::string key, file;
    ASSERT_TRUE(AssetBundleLoadExecuter::TryGetAssetBundleName(kCallPath, key, file));
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName(key));
    std::string error;
    ASSERT_TRUE(builder.AddAsset(file, R"({"length": 1.5})", &error)) << error;
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    ASSERT_NE(engine::AssetBundle::LoadFromMemory(*bytes), nullptr);
    sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    ASSERT_TRUE(data.Run(sound->SetupBase()));
  }
  // Counts the slots of the voice pool that are in use.
  int VoicesInUse() const {
    int n = 0;
    for (const auto& slot : *sound->Pool(eSoundPlayerType::Voice)) n += slot->Using ? 1 : 0;
    return n;
  }
  void Touch() {
    page->Setup([this] { ++touches; }, nullptr, true, "1.0.0", "1");
    page->OnTouchTitle();
  }

  // Members are destroyed in reverse order, so the references below are released before this world
  // goes.
  masterdata_test::MasterDataWorld data;
  engine::Ref<SoundManager> sound;
  engine::Ref<pav::ui::title::cWindowTitle> page;
  int touches = 0;
};

TEST_F(TitleTouchTest, TheTitleCallPlaysOnTheVoicePlayerAndTheLoginStarts) {
  SetCallPath(kCallPath);
  StartSound();
  ASSERT_EQ(VoicesInUse(), 0);
  Touch();
  data.world.Step(3);
  EXPECT_EQ(VoicesInUse(), 1);
  EXPECT_EQ(touches, 1);
}

TEST_F(TitleTouchTest, AnEmptyTitleCallPlaysNothingAndTheLoginStillStarts) {
  SetCallPath("");
  // The sound manager is present here, so a count of zero comes from the empty path and not from
  // missing sound.
  StartSound();
  Touch();
  data.world.Step(3);
  EXPECT_EQ(VoicesInUse(), 0);
  EXPECT_EQ(touches, 1);
}

TEST_F(TitleTouchTest, WithoutASoundManagerTheCallIsLoggedAndTheLoginStillStarts) {
  // StartSound is left out on purpose: the path is set, but there is no manager to play it.
  SetCallPath(kCallPath);
  Touch();
  EXPECT_EQ(touches, 1);
  EXPECT_TRUE(data.world.HasLog("no sound manager"));
}

}  // namespace
