/*
 * Tests bundles end to end: BundleBuilder or a hand-made zip produces the bytes, LoadFromMemory
 * reads them, and assets are then loaded, unloaded and collected. The demo tables stand for game
 * data stored in a serialised asset. The tests share the fixture's recorded errors and warnings,
 * which is how refusals are told apart, since most failures return the same null pointer.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/AssetTestSupport.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/LoadedAssets.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/ZipArchive.h"

#include <cmath>

namespace demo {

// The values are not consecutive, so the round trip of SR checks an enum value that differs from
// its position.
enum class eRare : int { N = 1, SR = 3 };

struct QuestRow {
  int id = 0;
  std::string name;
  eRare rare = eRare::N;
  float rate = 1.0f;
  std::vector<int> drops;
};
ENGINE_JSON_FIELDS(QuestRow, id, name, rare, rate, drops)

struct QuestTable {
  // The type name written with the data; the test expects it back from TypeName, and As gives none
  // for a table with another name.
  static constexpr std::string_view kSerializedType = "cQuestDataTable";
  std::vector<QuestRow> table;
};
ENGINE_JSON_FIELDS(QuestTable, table)

struct OtherTable {
  static constexpr std::string_view kSerializedType = "cOtherTable";
  std::vector<int> table;
};
ENGINE_JSON_FIELDS(OtherTable, table)

}  // namespace demo

namespace engine {
namespace {

// Builds the same six assets for a given name and dependency list. The pictures and the sound are
// JSON metadata rather than real media, and icon_a has a pivot while icon_b leaves it out. A
// builder failure is recorded at its own line, and the empty vector returned then fails to load as
// well.
std::vector<std::uint8_t> MakeBundle(const std::string& name, std::vector<std::string> dependencies = {}) {
  BundleBuilder builder(name);
  for (auto& d : dependencies) builder.AddDependency(d);
  demo::QuestTable table;
  // NaN has no JSON number form, so this row checks that such a rate survives serialising; the
  // empty drops list covers the other edge.
  table.table = {{1, "first", demo::eRare::SR, std::nanf(""), {4, 5}}, {2, "second", demo::eRare::N, 2.5f, {}}};
  std::string error;
  EXPECT_TRUE(builder.AddAsset("quest_data.asset", ScriptableAsset::Serialize(table), &error)) << error;
  EXPECT_TRUE(builder.AddAsset("Icon_Base.prefab", R"({"name": "Icon_Base", "children": [{"name": "Frame"}]})", &error))
      << error;
  EXPECT_TRUE(builder.AddAsset("icon_a.png", R"({"width": 64, "height": 32, "pivot": {"x": 0, "y": 1}})", &error)) << error;
  EXPECT_TRUE(builder.AddAsset("icon_b.png", R"({"width": 16, "height": 16})", &error)) << error;
  EXPECT_TRUE(builder.AddAsset("se_1.wav", R"({"length": 1.25, "frequency": 22050, "channels": 2})", &error)) << error;
  EXPECT_TRUE(builder.AddAsset("notes.txt", "hello", &error)) << error;
  auto bytes = builder.Build(&error);
  EXPECT_TRUE(bytes.has_value()) << error;
  return bytes.value_or(std::vector<std::uint8_t>{});
}

class AssetBundleTest : public testing_assets::AssetTest {};

// Follows one bundle through each kind of asset and ends by checking that no error was logged on
// the way.
TEST_F(AssetBundleTest, LoadsFromBytesListsAndLoadsByNameAndType) {
  auto bytes = MakeBundle("abc.bytes", {"dep.bytes"});
  EXPECT_EQ(bytes, MakeBundle("abc.bytes", {"dep.bytes"}));  // builds are reproducible
  auto bundle = AssetBundle::LoadFromMemory(bytes);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Name(), "abc.bytes");
  EXPECT_EQ(bundle->Dependencies(), std::vector<std::string>{"dep.bytes"});
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"quest_data.asset", "Icon_Base.prefab", "icon_a.png",
                                                                  "icon_b.png", "se_1.wav", "notes.txt"}));
  EXPECT_TRUE(bundle->Contains("icon_a.png"));
  EXPECT_FALSE(bundle->Contains("icon_c.png"));
  ASSERT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
  EXPECT_EQ(AssetBundle::GetLoaded("abc.bytes"), bundle);

  auto sheet = bundle->LoadAsset<ScriptableAsset>("quest_data.asset");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->TypeName(), "cQuestDataTable");
  auto table = sheet->As<demo::QuestTable>();
  ASSERT_TRUE(table);
  ASSERT_EQ(table->table.size(), 2u);
  EXPECT_EQ(table->table[0].rare, demo::eRare::SR);
  // NaN compares unequal to itself, so EXPECT_EQ could not be used here.
  EXPECT_TRUE(std::isnan(table->table[0].rate));
  EXPECT_EQ(table->table[0].drops, (std::vector<int>{4, 5}));
  EXPECT_EQ(table->table[1].name, "second");
  EXPECT_EQ(sheet->As<demo::QuestTable>(), table);    // read once, shared
  EXPECT_EQ(sheet->As<demo::OtherTable>(), nullptr);  // another table type reads as none

  auto prefab = bundle->LoadAsset<TemplateAsset>("Icon_Base.prefab");
  ASSERT_TRUE(prefab);
  EXPECT_EQ(prefab->Document()["children"][0]["name"], "Frame");
  EXPECT_EQ(prefab->Name(), "Icon_Base");

  auto texture = bundle->LoadAsset<Texture2D>("icon_a.png");
  auto sprite = bundle->LoadAsset<Sprite>("icon_a.png");
  ASSERT_TRUE(texture && sprite);
  EXPECT_EQ(texture->Width(), 64);
  EXPECT_EQ(sprite->Texture(), texture);  // one picture
  // The metadata gives no rectangle, so the sprite covers the whole 64 by 32 picture.
  EXPECT_EQ(sprite->Rect(), (PixelRect{0, 0, 64, 32}));
  EXPECT_EQ(sprite->Pivot(), (PivotPoint{0, 1}));

  auto clip = bundle->LoadAsset<AudioClip>("se_1.wav");
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->Length(), 1.25f);
  EXPECT_EQ(clip->Frequency(), 22050);
  EXPECT_EQ(clip->Channels(), 2);
  // 1.25 s at 22050 Hz is 27562.5, and the half sample is not counted. The two channels do not
  // double the figure.
  EXPECT_EQ(clip->Samples(), 27562);

  EXPECT_EQ(bundle->LoadAsset<TextAsset>("notes.txt")->Text(), "hello");
  // Asking for the base type loads the asset as its own type, so both calls share one object.
  EXPECT_EQ(bundle->LoadAsset<Asset>("notes.txt"), bundle->LoadAsset<TextAsset>("notes.txt"));
  EXPECT_TRUE(errors.empty());
}

// Three different refusals: the type check, the name lookup, which logs a warning, and the path
// check, which runs before any lookup.
TEST_F(AssetBundleTest, WrongTypeMissingNameAndBadNameAreNoneAndLogged) {
  auto bundle = AssetBundle::LoadFromMemory(MakeBundle("abc.bytes"));
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->LoadAsset<TemplateAsset>("icon_a.png"), nullptr);
  EXPECT_TRUE(ErrorMentions("icon_a.png is a Texture2D, not a TemplateAsset"));
  EXPECT_EQ(bundle->LoadAsset<Sprite>("nothing.png"), nullptr);
  EXPECT_FALSE(warnings.empty());
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("../notes.txt"), nullptr);
  EXPECT_TRUE(ErrorMentions("invalid asset path"));
}

TEST_F(AssetBundleTest, ANameWithoutItsExtensionFindsTheAssetOfThatStem) {
  auto bundle = AssetBundle::LoadFromMemory(MakeBundle("abc.bytes"));
  ASSERT_TRUE(bundle);
  auto byStem = bundle->LoadAsset<TemplateAsset>("Icon_Base");
  ASSERT_NE(byStem, nullptr);
  EXPECT_EQ(byStem, bundle->LoadAsset<TemplateAsset>("Icon_Base.prefab")) << "one asset, one object";
  EXPECT_TRUE(bundle->Contains("notes"));
  EXPECT_FALSE(bundle->Contains("Icon")) << "a stem matches whole, never a prefix";
}

TEST_F(AssetBundleTest, LoadAllAssetsOfATypeInManifestOrder) {
  auto bundle = AssetBundle::LoadFromMemory(MakeBundle("abc.bytes"));
  ASSERT_TRUE(bundle);
  auto sprites = bundle->LoadAllAssets<Sprite>();
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0]->Name(), "icon_a");
  EXPECT_EQ(sprites[1]->Name(), "icon_b");
  // Loading as Asset takes each of the six entries once; a picture is not counted again as a
  // sprite.
  EXPECT_EQ(bundle->LoadAllAssets<Asset>().size(), 6u);
  EXPECT_TRUE(bundle->LoadAllAssets<AudioClip>().size() == 1u);
}

TEST_F(AssetBundleTest, SameNameTwiceIsRefusedUntilUnloaded) {
  auto first = AssetBundle::LoadFromMemory(MakeBundle("abc.bytes"));
  ASSERT_TRUE(first);
  EXPECT_EQ(AssetBundle::LoadFromMemory(MakeBundle("abc.bytes")), nullptr);
  EXPECT_TRUE(ErrorMentions("already loaded"));
  first->Unload(false);
  EXPECT_TRUE(first->IsUnloaded());
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
  // The pointer still owns the bundle object, but an unloaded bundle hands out nothing.
  EXPECT_EQ(first->LoadAsset<TextAsset>("notes.txt"), nullptr);
  // The name is free again although the first bundle object is still held.
  EXPECT_TRUE(AssetBundle::LoadFromMemory(MakeBundle("abc.bytes")));
}

// The two bundles need different names, since a second one of the same name would be refused. The
// text from b stays readable because the caller's pointer owns it, even after the bundle's slots
// are gone.
TEST_F(AssetBundleTest, UnloadWithObjectsDestroysThemWithoutKeepsThem) {
  auto a = AssetBundle::LoadFromMemory(MakeBundle("a.bytes"));
  auto b = AssetBundle::LoadFromMemory(MakeBundle("b.bytes"));
  auto fromA = a->LoadAsset<TextAsset>("notes.txt");
  auto fromB = b->LoadAsset<TextAsset>("notes.txt");
  a->Unload(true);
  b->Unload(false);
  EXPECT_TRUE(fromA->IsDestroyed());
  EXPECT_FALSE(fromB->IsDestroyed());
  EXPECT_EQ(fromB->Text(), "hello");
}

TEST_F(AssetBundleTest, UnloadUnusedAssetsFreesOnlyWhatNobodyHolds) {
  auto bundle = AssetBundle::LoadFromMemory(MakeBundle("abc.bytes"));
  auto held = bundle->LoadAsset<Sprite>("icon_a.png");  // holds its texture too
  // The returned pointer dies with this statement, yet the asset lives on because the engine keeps
  // what it loaded.
  std::weak_ptr<Asset> dropped = bundle->LoadAsset<TextAsset>("notes.txt");
  // Three objects: the sprite, the texture it was made from, and the text.
  EXPECT_EQ(detail::LoadedAssetCount(), 3u);
  auto operation = Resources::UnloadUnusedAssets();
  bool called = false;
  operation->OnCompleted([&](AsyncOperation&) { called = true; });
  // The call only queues the work; AssetOperations::Update below carries it out and fires the
  // callback.
  EXPECT_FALSE(operation->isDone());
  EXPECT_FALSE(dropped.expired());  // nothing happens before the next frame
  AssetOperations::Update();
  EXPECT_TRUE(operation->isDone());
  EXPECT_TRUE(called);
  EXPECT_TRUE(dropped.expired());
  // Only the text goes, 3 - 1 = 2: the held sprite keeps its texture in use.
  EXPECT_EQ(detail::LoadedAssetCount(), 2u);
  EXPECT_FALSE(held->IsDestroyed());
  auto again = bundle->LoadAsset<TextAsset>("notes.txt");  // loaded afresh from the bundle
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Text(), "hello");
}

// reason is a fragment expected within the logged message, so a case must fail at the intended
// check and not merely fail.
struct NotBundleCase {
  const char* label;
  std::vector<std::uint8_t> bytes;
  const char* reason;
};

// Writes entries without the bundle checks of BundleBuilder, which would refuse several of these
// archives.
std::vector<std::uint8_t> Zip(detail::ZipEntries entries) {
  std::string error;
  auto bytes = detail::WriteZip(entries, &error);
  EXPECT_TRUE(bytes.has_value()) << error;
  return bytes.value_or(std::vector<std::uint8_t>{});
}

// Cases run roughly in the order of the parser's checks, so each input has to be valid up to the
// check it targets. The escaping name, for instance, has its entry in the archive, leaving the
// name itself as the reason for refusal.
TEST_F(AssetBundleTest, BytesThatAreNotABundleAreNoneWithAClearLog) {
  std::vector<NotBundleCase> cases = {
      {"empty", {}, "no bytes"},
      {"text", {'h', 'e', 'l', 'l', 'o'}, "not a zip archive"},
      {"zip without manifest", Zip({{"assets/a.txt", "x"}}), "no manifest"},
      {"manifest not JSON", Zip({{"manifest.json", "{"}}), "manifest:"},
      {"duplicate key", Zip({{"manifest.json", R"({"name": "a", "name": "b", "assets": []})"}}), "duplicate key"},
      {"missing asset", Zip({{"manifest.json", R"({"name": "a", "assets": [{"name": "x.txt", "type": "TextAsset"}]})"}}),
       "missing"},
      {"escaping name",
       Zip({{"manifest.json", R"({"name": "a", "assets": [{"name": "../x.txt", "type": "TextAsset"}]})"},
            {"assets/../x.txt", "x"}}),
       "bad asset name"},
      {"unknown type",
       Zip({{"manifest.json", R"({"name": "a", "assets": [{"name": "x.txt", "type": "Mesh"}]})"}, {"assets/x.txt", "x"}}),
       "unknown type"},
      {"bad bundle name", Zip({{"manifest.json", R"({"name": "/abs", "assets": []})"}}), "bad bundle name"},
  };
  auto truncated = MakeBundle("abc.bytes");
  // A zip keeps its directory at the end, so the first half has lost it and no longer reads as an
  // archive.
  truncated.resize(truncated.size() / 2);
  cases.push_back({"truncated", truncated, "not a zip archive"});
  for (const auto& c : cases) {
    errors.clear();
    EXPECT_EQ(AssetBundle::LoadFromMemory(c.bytes), nullptr) << c.label;
    // Exactly one error per load; ASSERT also guards the errors[0] accesses that follow.
    ASSERT_EQ(errors.size(), 1u) << c.label;
    EXPECT_NE(errors[0].find("not a resource bundle"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << c.label << ": " << errors[0];
  }
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

// The builder checks content by file extension when an asset is added. Text is taken as it is,
// while metadata and serialised content must have the right shape.
TEST_F(AssetBundleTest, BuilderRejectsBadAssets) {
  BundleBuilder builder("x.bytes");
  std::string error;
  EXPECT_FALSE(builder.AddAsset("a.png", "not json", &error));
  EXPECT_NE(error.find("metadata is not JSON"), std::string::npos) << error;
  // Valid JSON this time, but the width is not a number.
  EXPECT_FALSE(builder.AddAsset("a.png", R"({"width": "wide"})", &error));
  EXPECT_FALSE(builder.AddAsset("b.wav", R"({"length": -1})", &error));
  EXPECT_FALSE(builder.AddAsset("c.asset", R"({"type": "T"})", &error));
  EXPECT_FALSE(builder.AddAsset("d.prefab", "[1]", &error));
  EXPECT_FALSE(builder.AddAsset("e/../f.txt", "x", &error));
  // Succeeds on the same builder, so the earlier refusals do not spoil it. The next call differs
  // in content only, which shows that the name alone decides a duplicate.
  EXPECT_TRUE(builder.AddAsset("g.txt", "x", &error));
  EXPECT_FALSE(builder.AddAsset("g.txt", "y", &error));
  EXPECT_NE(error.find("twice"), std::string::npos);
  // The constructor returns no error, so a bad bundle name comes out at Build.
  EXPECT_FALSE(BundleBuilder("../x").Build(&error).has_value());
}

}  // namespace
}  // namespace engine
