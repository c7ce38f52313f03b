/*
 * Tests of the handle's counting, its dependencies and its registry, using small bundles built in
 * memory. Each handle is registered under the name its bundle was built with, so the tests can
 * look it up by that plain name and see when it leaves the registry.
 */
#include "foundation/resources/AssetBundleRef.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/BundleBuilder.h"
#include "engine/testing/World.h"

namespace {

class AssetBundleRefTest : public ::testing::Test {
 protected:
  // Builds a bundle with one asset and registers a handle for it; the count starts at 0, so a test
  // retains it itself where that matters.
  std::shared_ptr<AssetBundleRef> Loaded(const std::string& name, bool isExplicit = true) {
    engine::BundleBuilder builder(name);
    std::string error;
    EXPECT_TRUE(builder.AddAsset("a.txt", "a", &error)) << error;
    auto bytes = builder.Build(&error);
    EXPECT_TRUE(bytes) << error;
    return AssetBundleRef::Create(engine::AssetBundle::LoadFromMemory(*bytes), isExplicit);
  }
  engine::testing::World world;
};

TEST_F(AssetBundleRefTest, TryUnloadWaitsForTheLastReference) {
  auto ref = Loaded("a.bytes");
  ref->RetainRef();
  ref->RetainRef();
  // With a count of 2 the call is refused and changes nothing; after two releases it goes through.
  EXPECT_FALSE(ref->TryUnload(false));
  EXPECT_FALSE(ref->IsUnloaded());
  ref->ReleaseRef();
  ref->ReleaseRef();
  EXPECT_TRUE(ref->TryUnload(false));
  EXPECT_TRUE(ref->IsUnloaded());
  EXPECT_EQ(AssetBundleRef::FindByName("a.bytes"), nullptr);
  // A finished handle reports true again, since true means the bundle is gone, not that this call
  // unloaded it.
  EXPECT_TRUE(ref->TryUnload(false));
}

TEST_F(AssetBundleRefTest, ReleaseAtZeroStaysZero) {
  auto ref = Loaded("a.bytes");
  ref->ReleaseRef();
  EXPECT_EQ(ref->RefCount(), 0);
}

TEST_F(AssetBundleRefTest, SharedDependenciesLeaveWithTheirLastHolder) {
  auto first = Loaded("first.bytes");
  auto second = Loaded("second.bytes");
  auto a = Loaded("a.bytes", false);
  auto b = Loaded("b.bytes", false);
  for (auto& holder : {first, second}) {
    // After the loop both a and b have a count of 2, one from each holder. Unloading the first
    // leaves 1 and keeps them loaded; unloading the second brings 0 and takes them along.
    holder->AddDependency(a);
    holder->AddDependency(b);
  }
  first->Unload(false);
  EXPECT_FALSE(a->IsUnloaded());
  EXPECT_FALSE(b->IsUnloaded());
  EXPECT_EQ(a->RefCount(), 1);
  EXPECT_EQ(b->RefCount(), 1);
  second->Unload(false);
  EXPECT_TRUE(a->IsUnloaded());
  EXPECT_TRUE(b->IsUnloaded());
  // Dependencies unloaded along with a holder must leave the registry too, not just the holders.
  EXPECT_TRUE(AssetBundleRef::RefDict().empty());
}

TEST_F(AssetBundleRefTest, ANewHandleReleasesTheOldOnesDependenciesWithoutUnloading) {
  auto top = Loaded("top.bytes");
  auto dependency = Loaded("dep.bytes", false);
  top->AddDependency(dependency);
  // The new handle wraps the very same bundle. Registering it clears the old one, so the
  // dependency's count falls from 1 to 0, yet neither bundle is unloaded.
  auto replacement = AssetBundleRef::Create(top->AssetBundle(), true);
  EXPECT_EQ(dependency->RefCount(), 0);
  EXPECT_FALSE(dependency->IsUnloaded());
  EXPECT_FALSE(replacement->IsUnloaded());
  EXPECT_EQ(AssetBundleRef::FindByName("top.bytes"), replacement);
  // The replaced handle is gone from the registry and no longer unloads anything.
  top->Unload(false);
  EXPECT_EQ(AssetBundleRef::FindByName("top.bytes"), replacement);
  EXPECT_FALSE(replacement->IsUnloaded());
}

TEST_F(AssetBundleRefTest, ClearUnloadedRefsForgetsHandlesOfBundlesUnloadedElsewhere) {
  auto gone = Loaded("gone.bytes");
  auto kept = Loaded("kept.bytes");
  // Unloads the bundle directly, past its handle, which therefore stays registered until
  // ClearUnloadedRefs sweeps it out.
  gone->AssetBundle()->Unload(false);
  AssetBundleRef::ClearUnloadedRefs();
  EXPECT_EQ(AssetBundleRef::FindByName("gone.bytes"), nullptr);
  EXPECT_EQ(AssetBundleRef::FindByName("kept.bytes"), kept);
}

TEST_F(AssetBundleRefTest, ToExplicitOnlyOnce) {
  auto ref = Loaded("a.bytes", false);
  // The first call changes the flag and returns true; the second finds it set and returns false.
  EXPECT_TRUE(ref->ToExplicitBundle());
  EXPECT_FALSE(ref->ToExplicitBundle());
  EXPECT_TRUE(ref->IsExplicitBundle());
}

}  // namespace
