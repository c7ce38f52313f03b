// The table manager against the real general resource loader.
#include <gtest/gtest.h>

#include "foundation/resources/GeneralResourceLoader.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/messages/cMessageDataTable.h"

namespace {

using masterdata_test::MasterDataWorld;
using pav::database::DataBaseManager;

cMessageDataTable OneMessage() {
  cMessageDataTable t;
  t.table.push_back({eMessage::GAME_TITLE, "", "x"});
  return t;
}

// The table cache is filled before a loader exists, so this covers the order in which the manager
// must connect to a loader created afterwards.
TEST(DataBaseManagerLoader, LoaderCacheClearEmptiesTheTableCacheEvenWhenTheLoaderCameLater) {
  MasterDataWorld w;
  w.source->AddTable("message_data.asset", OneMessage());
  ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
  w.world.Step(2);  // no loader yet: the manager keeps looking
  auto loaderObject = engine::GameObject::Create("Loader");
  auto loader = loaderObject->AddComponent<GeneralResourceLoader>();
  // These frames give the manager time to find the new loader; CacheClear below can only reach the
  // table cache once that has happened.
  w.world.Step(2);
  auto table = w.manager->LoadFromCache<cMessageDataTable>("message_data.asset");
  // Shows that the table is still cached just before the clear, so the null read afterwards comes
  // from CacheClear and not from the loader's arrival.
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(w.Run(loader->CacheClear(nullptr)));
  EXPECT_EQ(w.manager->LoadFromCache<cMessageDataTable>("message_data.asset"), nullptr);
  EXPECT_EQ(table->table.size(), 1u);  // taken earlier, still readable
}

TEST(DataBaseManagerLoader, ADestroyedManagerLeavesTheLoaderCacheClearAlone) {
  MasterDataWorld w;
  auto loaderObject = engine::GameObject::Create("Loader");
  auto loader = loaderObject->AddComponent<GeneralResourceLoader>();
  // The manager gets frames to find the loader first, so it is destroyed after having had the
  // chance to connect.
  w.world.Step(2);
  engine::Destroy(w.host.get());
  w.world.Step(1);
  ASSERT_EQ(DataBaseManager::Instance(), nullptr);
  EXPECT_TRUE(w.Run(loader->CacheClear(nullptr)));
}

TEST(DataBaseManagerLoader, WithoutALoaderTheDefaultSourceAnswersNone) {
  MasterDataWorld w;
  // Drops the world's test source, so the load falls back to the default one, which needs a loader
  // that this test never creates.
  DataBaseManager::SetSource(nullptr);
  bool called = false;
  // Starts non-null so that the null check below proves the callback delivered null.
  std::shared_ptr<const cMessageDataTable> got = std::make_shared<cMessageDataTable>();
  ASSERT_TRUE(
      w.Run(w.manager->LoadAsync<cMessageDataTable>("message_data.asset", [&](std::shared_ptr<const cMessageDataTable> t) {
        called = true;
        got = std::move(t);
      })));
  EXPECT_TRUE(called);
  EXPECT_EQ(got, nullptr);
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "no resource loader"));
}

}  // namespace
