/*
 * Drives downloads against a fake host and a real cache folder. The fixture's fetch function
 * answers from a map of bodies and records each URL, so the size of that record shows whether a
 * request was served from the cache or went out. Completion needs AssetOperations::Update, which
 * Run calls once and the last test calls by hand. Bundles are made with BundleBuilder, so they
 * pass the same inspection as built ones.
 */
#include "engine/assets/BundleDownload.h"

#include "engine/assets/AssetTestSupport.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/Caching.h"
#include "engine/assets/TextAsset.h"

namespace engine {
namespace {

// Builds an archive holding the single asset a.txt; value() throws if the build gave nothing.
std::vector<std::uint8_t> OneTextBundle(const std::string& name, const std::string& text) {
  BundleBuilder builder(name);
  std::string error;
  EXPECT_TRUE(builder.AddAsset("a.txt", text, &error));
  return builder.Build(&error).value();
}

class BundleDownloadTest : public testing_assets::AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    Caching::SetCacheFolder(temp / "cache");
    // Answers inside the call itself, before Start has returned. A URL without a body gets the
    // error "404".
    BundleDownload::SetFetchFunction([this](const std::string& url, BundleDownload::FetchDone done) {
      fetched.push_back(url);
      auto it = bodies.find(url);
      if (it == bodies.end()) {
        done(std::nullopt, "404");
      } else {
        done(it->second, "");
      }
    });
  }

  // Even though the fake host answers at once, the download must stay unfinished until the single
  // Update here.
  std::shared_ptr<BundleDownload> Run(const std::string& url, const Hash128& version) {
    auto download = BundleDownload::Start(url, version);
    EXPECT_FALSE(download->isDone());  // completes on a later frame
    AssetOperations::Update();
    EXPECT_TRUE(download->isDone());
    return download;
  }

  std::map<std::string, std::vector<std::uint8_t>> bodies;
  std::vector<std::string> fetched;
};

// kV1 sorts before kV2, which fixes the order expected from GetCachedVersions.
const Hash128 kV1 = *Hash128::Parse("11111111111111111111111111111111");
const Hash128 kV2 = *Hash128::Parse("22222222222222222222222222222222");

TEST_F(BundleDownloadTest, FetchesOnceThenServesFromCacheAndFetchesANewVersion) {
  const std::string url = "https://host/ab/ver_1/android_nrm/1111abc.bytes?x=1";
  bodies[url] = OneTextBundle("abc.bytes", "one");
  // The query "?x=1" is cut first, then the last segment "1111abc.bytes" loses its extension.
  EXPECT_EQ(Caching::NameFromUrl(url), "1111abc");

  auto first = Run(url, kV1);
  ASSERT_TRUE(first->Succeeded()) << first->Error();
  EXPECT_FALSE(first->ServedFromCache());
  // The count stays at 1 through the second run and reaches 2 only when kV2 is asked for.
  EXPECT_EQ(fetched.size(), 1u);
  EXPECT_TRUE(Caching::IsVersionCached("1111abc", kV1));
  EXPECT_EQ(Caching::GetCachedVersions("1111abc"), std::vector<Hash128>{kV1});
  auto bundle = first->GetBundle();
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("a.txt")->Text(), "one");
  EXPECT_EQ(first->GetBundle(), bundle);
  bundle->Unload(true);

  bodies.clear();  // the host is gone: only the cache can answer
  auto second = Run(url, kV1);
  ASSERT_TRUE(second->Succeeded()) << second->Error();
  EXPECT_TRUE(second->ServedFromCache());
  EXPECT_EQ(fetched.size(), 1u);
  ASSERT_TRUE(second->GetBundle());
  EXPECT_EQ(second->GetBundle()->LoadAsset<TextAsset>("a.txt")->Text(), "one");
  second->GetBundle()->Unload(true);

  bodies[url] = OneTextBundle("abc.bytes", "two");
  auto third = Run(url, kV2);
  ASSERT_TRUE(third->Succeeded());
  EXPECT_FALSE(third->ServedFromCache());
  EXPECT_EQ(fetched.size(), 2u);
  EXPECT_EQ(third->GetBundle()->LoadAsset<TextAsset>("a.txt")->Text(), "two");
  // Storing a new version leaves the older one in place.
  EXPECT_EQ(Caching::GetCachedVersions("1111abc"), (std::vector<Hash128>{kV1, kV2}));
}

TEST_F(BundleDownloadTest, FailuresAreReportedAndNothingBadIsCached) {
  auto missing = Run("https://host/none.bytes", kV1);
  EXPECT_FALSE(missing->Succeeded());
  EXPECT_EQ(missing->Error(), "404");
  EXPECT_EQ(missing->GetBundle(), nullptr);

  bodies["https://host/junk.bytes"] = {'n', 'o', 't'};
  auto junk = Run("https://host/junk.bytes", kV1);
  EXPECT_FALSE(junk->Succeeded());
  EXPECT_NE(junk->Error().find("not a resource bundle"), std::string::npos);
  EXPECT_FALSE(Caching::IsVersionCached("junk", kV1));

  // The last segment ".." has its last dot at index 1, so NameFromUrl cuts it to ".", which is
  // refused as a cache name.
  auto badName = Run("https://host/..", kV1);
  EXPECT_FALSE(badName->Succeeded());
  // The two fetches are those for none.bytes and junk.bytes.
  EXPECT_EQ(fetched.size(), 2u);  // a bad cache name never reaches the fetch

  // A null function leaves the fetcher empty, and x is not cached, so Begin gets as far as the
  // fetcher check.
  BundleDownload::SetFetchFunction(nullptr);
  auto noFetch = Run("https://host/x.bytes", kV1);
  EXPECT_NE(noFetch->Error().find("no fetch function"), std::string::npos);
}

TEST_F(BundleDownloadTest, DamagedCacheCopyIsDroppedAndFetchedAgain) {
  const std::string url = "https://host/abc.bytes";
  bodies[url] = OneTextBundle("abc.bytes", "one");
  // Store does not inspect what it writes, so a broken copy can be planted. IsVersionCached then
  // says yes, and only the inspection in Begin finds the damage.
  ASSERT_TRUE(Caching::Store("abc", kV1, {'b', 'a', 'd'}));
  auto download = Run(url, kV1);
  ASSERT_TRUE(download->Succeeded());
  EXPECT_FALSE(download->ServedFromCache());
  EXPECT_EQ(fetched.size(), 1u);
  // The good body has taken the place of the three planted bytes.
  EXPECT_EQ(*Caching::Read("abc", kV1), bodies[url]);
}

TEST_F(BundleDownloadTest, ZeroVersionIsNeverCached) {
  const std::string url = "https://host/abc.bytes";
  bodies[url] = OneTextBundle("abc.bytes", "one");
  Run(url, Hash128());
  Run(url, Hash128());
  // Both runs go to the host, as an invalid version skips the lookup as well as the store.
  EXPECT_EQ(fetched.size(), 2u);
  EXPECT_TRUE(Caching::GetCachedVersions("abc").empty());
}

TEST_F(BundleDownloadTest, ClearCacheDeletesEveryVersion) {
  bodies["https://host/a.bytes"] = OneTextBundle("a.bytes", "a");
  bodies["https://host/b.bytes"] = OneTextBundle("b.bytes", "b");
  Run("https://host/a.bytes", kV1);
  Run("https://host/b.bytes", kV2);
  ASSERT_TRUE(Caching::IsVersionCached("a", kV1));
  EXPECT_TRUE(Caching::ClearCache());
  EXPECT_FALSE(Caching::IsVersionCached("a", kV1));
  EXPECT_TRUE(Caching::GetCachedVersions("b").empty());
  auto again = Run("https://host/a.bytes", kV1);
  EXPECT_FALSE(again->ServedFromCache());
  // Two fetches filled the cache and the third follows the clearing.
  EXPECT_EQ(fetched.size(), 3u);
}

TEST_F(BundleDownloadTest, LaterFetchAnswerCompletesOnTheFollowingFrame) {
  // Keeps the callback so that the test decides when the host answers.
  BundleDownload::FetchDone pending;
  BundleDownload::SetFetchFunction([&](const std::string&, BundleDownload::FetchDone done) { pending = std::move(done); });
  auto download = BundleDownload::Start("https://host/abc.bytes", kV1);
  int completions = 0;
  download->OnCompleted([&](AsyncOperation&) { ++completions; });
  // A frame that passes before the answer must not complete the download.
  AssetOperations::Update();
  EXPECT_FALSE(download->isDone());
  ASSERT_TRUE(pending);
  pending(OneTextBundle("abc.bytes", "late"), "");
  // Were this answer taken, Fail would set an error and Succeeded() below would be false.
  pending(std::nullopt, "second answer is ignored");
  EXPECT_FALSE(download->isDone());
  AssetOperations::Update();
  EXPECT_TRUE(download->Succeeded());
  // Two answers still give one completion call.
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine
