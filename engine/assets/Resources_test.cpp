/*
 * Exercises Resources against a small folder of files written afresh for each test. The cases
 * cover choosing a file by requested type, sharing loaded objects, logging failures, completing
 * asynchronous loads on AssetOperations::Update, and reloading after an unload.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AssetTestSupport.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"

namespace demo {
struct AppConfig {
  int netVersion = 0;
  int abVersion = 0;
};
ENGINE_JSON_FIELDS(AppConfig, netVersion, abVersion)
}  // namespace demo

namespace engine {
namespace {

class ResourcesTest : public testing_assets::AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    // Besides pointing at the temporary folder, this drops the cached slots, so no file content
    // carries over from an earlier test.
    Resources::SetRoot(temp);
    WriteText(temp / "OnMemoryData/AppConfig.json", R"({"netVersion": 3, "abVersion": 12})");
    WriteText(temp / "OnMemoryData/Readme.txt", "plain");
    // The picture is stored as JSON with its size, and shares its stem with logo.txt so that only
    // the requested type can decide between them.
    WriteText(temp / "Textures/logo.png", R"({"width": 100, "height": 50})");
    WriteText(temp / "Textures/logo.txt", "a text beside the picture");
    WriteText(temp / "Data/sheet.asset", R"({"type": "Sheet", "data": {"netVersion": 1}})");
    WriteText(temp / "OnMemoryData/EF_Tap/EF_Tap.prefab", R"({"name": "EF_Tap"})");
    // Truncated JSON makes decoding fail after the file itself has been found and read.
    WriteText(temp / "Textures/broken.png", "{");
  }
};

TEST_F(ResourcesTest, LoadsByPathWithoutExtensionAsTheTypeAsked) {
  auto text = Resources::Load<TextAsset>("OnMemoryData/AppConfig");
  ASSERT_TRUE(text);
  EXPECT_NE(text->Text().find("abVersion"), std::string::npos);
  // The same JSON file now serves a second type, kept as a separate view beside the TextAsset.
  auto record = Resources::Load<ScriptableAsset>("OnMemoryData/AppConfig");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->As<demo::AppConfig>()->abVersion, 12);
  EXPECT_EQ(Resources::Load<TextAsset>("OnMemoryData/Readme")->Text(), "plain");

  auto sprite = Resources::Load<Sprite>("Textures/logo");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Texture()->Height(), 50);
  EXPECT_EQ(Resources::Load<TextAsset>("Textures/logo")->Text(), "a text beside the picture");
  // Compares pointers: loading the sprite also registered its texture under Texture2D, so asking
  // for the texture returns that very object.
  EXPECT_EQ(Resources::Load<Texture2D>("Textures/logo"), sprite->Texture());
  EXPECT_EQ(Resources::Load<ScriptableAsset>("Data/sheet")->TypeName(), "Sheet");
  EXPECT_EQ(Resources::Load<TemplateAsset>("OnMemoryData/EF_Tap/EF_Tap")->Document()["name"], "EF_Tap");
  EXPECT_EQ(Resources::Load<TextAsset>("OnMemoryData/Readme"), Resources::Load<TextAsset>("OnMemoryData/Readme"));
  EXPECT_TRUE(errors.empty());
}

TEST_F(ResourcesTest, MissingBadAndDamagedAreNoneAndLogged) {
  EXPECT_EQ(Resources::Load<TextAsset>("OnMemoryData/Nothing"), nullptr);
  EXPECT_FALSE(warnings.empty());
  // AppConfig exists only as .json, which does not serve a TemplateAsset, so the candidate list
  // stays empty.
  EXPECT_EQ(Resources::Load<TemplateAsset>("OnMemoryData/AppConfig"), nullptr);  // no template of that name
  EXPECT_EQ(Resources::Load<TextAsset>("../etc/passwd"), nullptr);
  EXPECT_EQ(Resources::Load<TextAsset>("/etc/passwd"), nullptr);
  EXPECT_TRUE(ErrorMentions("invalid asset path"));
  EXPECT_EQ(Resources::Load<Sprite>("Textures/broken"), nullptr);
  EXPECT_TRUE(ErrorMentions("broken.png is damaged"));
}

TEST_F(ResourcesTest, LoadAsyncCompletesOnALaterFrame) {
  auto request = Resources::LoadAsync<Sprite>("Textures/logo");
  std::shared_ptr<Sprite> delivered;
  request->OnCompleted([&](AsyncOperation& op) { delivered = static_cast<ResourceRequest&>(op).GetAssetAs<Sprite>(); });
  // Nothing is loaded when the request is made; the file is looked up and decoded inside Update,
  // which also fires the callback.
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(request->GetAsset(), nullptr);
  AssetOperations::Update();
  EXPECT_TRUE(request->isDone());
  ASSERT_TRUE(delivered);
  EXPECT_EQ(delivered->Texture()->Width(), 100);

  auto missing = Resources::LoadAsync<Sprite>("Textures/none");
  AssetOperations::Update();
  // A failed load still completes, so callers must check the asset and not just isDone.
  EXPECT_TRUE(missing->isDone());
  EXPECT_EQ(missing->GetAsset(), nullptr);
}

TEST_F(ResourcesTest, UnloadAssetDestroysItAndTheNextLoadIsFresh) {
  auto first = Resources::Load<TextAsset>("OnMemoryData/Readme");
  Resources::UnloadAsset(first);
  EXPECT_TRUE(first->IsDestroyed());
  auto second = Resources::Load<TextAsset>("OnMemoryData/Readme");
  ASSERT_TRUE(second);
  // Holding first keeps its address in use, so a different pointer proves that a new object was
  // made.
  EXPECT_NE(second, first);
  EXPECT_FALSE(second->IsDestroyed());
}

}  // namespace
}  // namespace engine
