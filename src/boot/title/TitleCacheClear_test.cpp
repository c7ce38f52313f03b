/*
 * Runs the folder check and the full clear on real files in the test world's data directory. Each
 * test starts from an app folder with a save file and one cached bundle, and a folder beside it
 * that must survive. The clear tests run the routine on a host object until it ends, then look at
 * the reported result and at what is left on disk.
 */
#include "boot/title/TitleCacheClear.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "engine/assets/Caching.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/testing/World.h"
#include "foundation/resources/GeneralResourceLoader.h"

namespace {

namespace fs = std::filesystem;

// Run starts its routines on this component, which needs no behaviour of its own.
class Host : public engine::Behaviour {};

class TitleCacheClearTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = world_.dataDir() / "app";
    // A sibling of the app folder, so app/../elsewhere reaches it and the ".." case has a real
    // target.
    outside_ = world_.dataDir() / "elsewhere";
    fs::create_directories(data_ / "BundleCache" / "bundle_a" / "0123");
    fs::create_directories(outside_ / "keep");
    std::ofstream(data_ / "save.dat") << "save";
    std::ofstream(data_ / "BundleCache" / "bundle_a" / "0123" / "__data") << "bundle";
    std::ofstream(outside_ / "keep" / "file.txt") << "not ours";
    engine::Application::SetPersistentDataPath(data_.string());
    engine::EngineRuntime::Install();
    host_ = engine::GameObject::Create("Host")->AddComponent<Host>();
  }
  bool Run(engine::Routine routine) {
    engine::RoutineHandle handle = host_->StartRoutine(std::move(routine));
    // The limit of 500 keeps a routine that does not end from hanging the test; the world's logs
    // are then printed to show how far it got.
    const bool ended = world_.StepUntil([&] { return !handle.IsRunning(); }, 500);
    if (!ended)
      for (const auto& l : world_.Logs()) std::printf("log: %s\n", l.message.c_str());
    return ended;
  }

  engine::testing::World world_;
  fs::path data_;
  fs::path outside_;
  engine::Ref<Host> host_;
};

TEST_F(TitleCacheClearTest, OnlyAFolderStrictlyInsideTheDataDirectoryAndNotThroughALinkIsAccepted) {
  // One link sits directly in the data directory and one under a real folder, so the check has to
  // look at each step and not just the first.
  fs::create_symlink(outside_, data_ / "linked");
  fs::create_directories(data_ / "real");
  fs::create_symlink(outside_, data_ / "real" / "inner");
  struct Case {
    const char* what;
    fs::path root;
    bool accepted;
  };
  for (const Case& c :
       {Case{"the cache folder", data_ / "BundleCache", true},
        Case{"a folder not made yet", data_ / "BundleCache" / "later", true},
        Case{"the data directory itself", data_, false}, Case{"outside", outside_, false},
        Case{"escaping with ..", data_ / ".." / "elsewhere", false}, Case{"a link to outside", data_ / "linked", false},
        Case{"below a link", data_ / "linked" / "keep", false}, Case{"a link deeper down", data_ / "real" / "inner", false},
        Case{"empty", fs::path(), false}}) {
    SCOPED_TRACE(c.what);
    const auto refused = TitleCacheClear::CheckCacheRoot(c.root, data_);
    EXPECT_EQ(!refused.has_value(), c.accepted) << refused.value_or("");
  }
  // Without a data directory nothing can be inside it, so a folder that passes above is refused.
  EXPECT_TRUE(TitleCacheClear::CheckCacheRoot(data_ / "BundleCache", fs::path()).has_value());
}

TEST_F(TitleCacheClearTest, ARefusedFolderIsLeftWholeAndTheClearReportsFailure) {
  engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
  engine::Caching::SetCacheFolder(outside_);
  // Starts as true, so the false below proves that the callback ran.
  bool cleared = true;
  ASSERT_TRUE(Run(TitleCacheClear::ClearCache([&](bool ok) { cleared = ok; })));
  EXPECT_FALSE(cleared);
  EXPECT_TRUE(fs::exists(outside_ / "keep" / "file.txt"));
  EXPECT_TRUE(world_.HasLog("the cache clear is refused"));
}

TEST_F(TitleCacheClearTest, TheBundleCacheIsEmptiedAndTheSaveFileBesideItKept) {
  engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
  engine::Caching::SetCacheFolder(data_ / "BundleCache");
  // A link inside the cache goes, but what it points at stays.
  fs::create_symlink(outside_ / "keep", data_ / "BundleCache" / "link");
  bool cleared = false;
  ASSERT_TRUE(Run(TitleCacheClear::ClearCache([&](bool ok) { cleared = ok; })));
  EXPECT_TRUE(cleared);
  EXPECT_FALSE(fs::exists(data_ / "BundleCache" / "bundle_a"));
  // symlink_status looks at the link itself; a check that follows it would also report a link with
  // a lost target as gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(data_ / "BundleCache" / "link")));
  EXPECT_TRUE(fs::exists(outside_ / "keep" / "file.txt"));
  EXPECT_TRUE(fs::exists(data_ / "save.dat"));
  EXPECT_FALSE(TitleCacheClear::IsClearing());
}

TEST_F(TitleCacheClearTest, WithoutTheLoaderNothingIsDeleted) {
  // This folder would pass the check, so the failure comes from the missing loader.
  engine::Caching::SetCacheFolder(data_ / "BundleCache");
  bool cleared = true;
  ASSERT_TRUE(Run(TitleCacheClear::ClearCache([&](bool ok) { cleared = ok; })));
  EXPECT_FALSE(cleared);
  EXPECT_TRUE(fs::exists(data_ / "BundleCache" / "bundle_a" / "0123" / "__data"));
}

}  // namespace
