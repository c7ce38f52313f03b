/*
 * Runs the whole bundle build on small folders and reads back what lands on disk. Each test writes
 * its input below the fixture's temp folder, calls BuildBundleFolder with the shared options, then
 * compares the returned result, the list file and the archives with one another. The list has to
 * agree with the bytes, not only with the result struct, so every archive is hashed again and
 * loaded.
 */
#include "engine/assets/BundleBuilder.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetTestSupport.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/json/Record.h"

#include <fstream>

namespace engine {
namespace {

class BundleFolderTest : public testing_assets::AssetTest {
 protected:
  // No config path is set, so the build picks up in/bundles.json when a test writes one.
  BundleFolderOptions Options() {
    BundleFolderOptions options;
    options.input = temp / "in";
    options.output = temp / "out";
    options.version = "42";
    return options;
  }
  // Binary mode keeps the bytes unchanged, which the size and hash checks depend on. A file that
  // cannot be opened gives an empty vector.
  static std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(BundleFolderTest, BundleKeyNamingMatchesTheDocumentedRule) {
  // MD5("ui-icon")
  EXPECT_EQ(BundleFileNameForKey("UI/Icon"), BundleFileNameForKey("ui/icon"));
  std::string key = "ui-icon";
  // The expected value goes through the same Hash128, so this pins the lower-casing, the "/" to
  // "-" step and the ending, not the digest algorithm.
  EXPECT_EQ(BundleFileNameForKey("UI/Icon"),
            Hash128::Compute({reinterpret_cast<const std::uint8_t*>(key.data()), key.size()}).ToString() + ".bytes");
}

TEST_F(BundleFolderTest, BuildsBundlesAndTheListFromAFolder) {
  // This file and frame.png both give key UI/Icon (top folder UI, last folder Icon), so three
  // usable files make two bundles.
  WriteText(temp / "in/UI/Icon/Icon_Base.prefab", R"({"name": "Icon_Base"})");
  WriteText(temp / "in/UI/Other/Icon/frame.png", R"({"width": 8, "height": 8})");  // middle folders do not count
  WriteText(temp / "in/Font/Common/font.txt", "glyphs");
  WriteText(temp / "in/Top/loose.txt", "too shallow");
  WriteText(temp / "in/bundles.json",
            R"({"bundles": {"UI/Icon": {"dependencies": ["Font/Common"]}, "Font/Common": {"no_1st_dl": true}}})");

  auto result = BuildBundleFolder(Options());
  ASSERT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors.front());
  ASSERT_EQ(result.bundles.size(), 2u);
  EXPECT_EQ(result.warnings.size(), 1u);  // Top/loose.txt
  EXPECT_EQ(result.listFile, temp / "out/assetbundles/ver_42/android_nrm/ablist.json");

  auto listBytes = ReadBytes(result.listFile);
  auto list = json::FromText<BundleList>(std::string(listBytes.begin(), listBytes.end()));
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(list->baseVersion, "42");
  ASSERT_EQ(list->data.size(), 2u);
  EXPECT_LT(list->data[0].path, list->data[1].path);
  std::string icon = BundleFileNameForKey("UI/Icon"), font = BundleFileNameForKey("Font/Common");
  // The order of the two entries depends on their hashed names, so each one is recognised by its
  // path and not by its index.
  for (const auto& entry : list->data) {
    auto bytes = ReadBytes(temp / "out/assetbundles/ver_42/android_nrm" / (entry.hash + entry.path));
    EXPECT_EQ(static_cast<std::int64_t>(bytes.size()), entry.size);
    EXPECT_EQ(Hash128::Compute(bytes).ToString(), entry.hash);
    auto bundle = AssetBundle::LoadFromMemory(bytes);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Name(), entry.path);
    if (entry.path == icon) {
      // The config names the dependency by key, but the list and the manifest both carry its
      // bundle file name.
      EXPECT_EQ(entry.dependencies, std::vector<std::string>{font});
      EXPECT_EQ(bundle->Dependencies(), std::vector<std::string>{font});
      EXPECT_FALSE(entry.no_1st_dl);
      EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Icon_Base.prefab", "frame.png"}));
      EXPECT_EQ(bundle->LoadAsset<TemplateAsset>("Icon_Base.prefab")->Document()["name"], "Icon_Base");
    } else {
      EXPECT_EQ(entry.path, font);
      EXPECT_TRUE(entry.no_1st_dl);
      EXPECT_TRUE(entry.dependencies.empty());
    }
  }
}

TEST_F(BundleFolderTest, ErrorsStopTheBuild) {
  WriteText(temp / "in/UI/Icon/bad.png", "not metadata");
  // A/Icon and B/Icon both fall into UI/Icon, so the two same.txt files collide.
  WriteText(temp / "in/UI/A/Icon/same.txt", "1");
  WriteText(temp / "in/UI/B/Icon/same.txt", "2");
  WriteText(temp / "in/bundles.json", R"({"bundles": {"UI/Icon": {"dependencies": ["Nope/Nope"]}}})");
  auto result = BuildBundleFolder(Options());
  EXPECT_FALSE(result.ok);
  // Errors are joined because one run has to report both the name clash and the unknown
  // dependency, in whatever order.
  std::string all;
  for (const auto& e : result.errors) all += e + "\n";
  EXPECT_NE(all.find("two assets named same.txt"), std::string::npos) << all;
  EXPECT_NE(all.find("unknown bundle Nope/Nope"), std::string::npos) << all;
  EXPECT_FALSE(std::filesystem::exists(temp / "out/assetbundles/ver_42/android_nrm/ablist.json"));

  auto options = Options();
  options.version = "../x";
  EXPECT_FALSE(BuildBundleFolder(options).ok);
}

}  // namespace
}  // namespace engine
