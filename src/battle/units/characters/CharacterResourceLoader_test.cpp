/*
 * Tests how the resource loader hands out character figures. A cached figure stays behind as a
 * hidden master while users get active clones, and a key that is not cached gives a named
 * placeholder instead of null. The rest checks the animation a figure starts in and the resource
 * paths for each type.
 */
#include "account/battle/CharacterResourceLoader.h"

#include <gtest/gtest.h>

#include "battle/scene/draw/CharacterStateFigure.h"
#include "battle/units/BattleUnitsTestSupport.h"

namespace {

using DI = CharacterType::DrawIllust;
using Type = CharacterResourceLoader::Type;

class CharacterResourceLoaderTest : public ::testing::Test {
 protected:
  // Caches a skeleton figure as if its load had arrived.
  engine::Ref<GeneralDrawObject> CacheFigure(int id) {
    auto art = battle_test::MakeSkeletonArt("figure");
    return loader->AddCache(id, Type::DrawObject, DI::Normal, engine::Ref<engine::GameObject>(art->gameObject()));
  }
  // Only for skeleton figures, as the cast is unchecked. Reads track 0 and gives an empty string
  // when nothing plays there.
  static std::string NowPlaying(const engine::Ref<GeneralDrawObject>& obj) {
    auto* skeleton = static_cast<SkeletonDrawObject*>(obj.get())->m_skeletonAnimation();
    auto entry = skeleton->state()->GetCurrent(0);
    return entry != nullptr ? entry->animation()->name : "";
  }

  // Members are made in the order of declaration, so the world exists before the loader instance
  // is fetched and outlives the fixture's hold on it.
  engine::testing::World w;
  std::shared_ptr<CharacterResourceLoader> loader = CharacterResourceLoader::Instance();
};

// Two loads of one key must give two different objects, neither of them the master, so that users
// cannot change each other's figure.
TEST_F(CharacterResourceLoaderTest, UsersGetShownClonesOfAHiddenMaster) {
  auto master = CacheFigure(7);
  EXPECT_FALSE(master->gameObject()->activeSelf());
  auto a = loader->LoadDataFromCache(Type::DrawObject, 7, DI::Normal);
  auto b = loader->LoadDataFromCache(Type::DrawObject, 7, DI::Normal);
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  EXPECT_NE(a, master);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_NE(dynamic_cast<SkeletonDrawObject*>(a.get()), nullptr);
  // A cached key calls back at once and starts no task.
  engine::Ref<GeneralDrawObject> got;
  const auto task =
      loader->LoadDataAsync(Type::DrawObject, 7, DI::Normal, [&](engine::Ref<GeneralDrawObject> o) { got = o; });
  EXPECT_NE(got, nullptr);
  EXPECT_FALSE(static_cast<bool>(task));
  // Another outfit is another key.
  auto missing = loader->LoadDataFromCache(Type::DrawObject, 7, DI::Casual);
  EXPECT_EQ(missing->gameObject()->name(), CharacterResourceLoader::MissingObjectName);
}

// A miss is reported twice: by the name of the returned object and by an error log with the id.
TEST_F(CharacterResourceLoaderTest, AfterClearTheKeyGivesThePlaceholder) {
  CacheFigure(7);
  loader->Clear();
  EXPECT_EQ(loader->CacheCount(), 0);
  auto obj = loader->LoadDataFromCache(Type::DrawObject, 7, DI::Normal);
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->gameObject()->name(), CharacterResourceLoader::MissingObjectName);
  EXPECT_TRUE(w.HasLog(engine::LogType::Error, "not found 7"));
}

TEST_F(CharacterResourceLoaderTest, FiguresStartInTheirStateAnimation) {
  CacheFigure(7);
  EXPECT_EQ(NowPlaying(CharacterStateFigure::LoadSDFromCache(*loader, 7, DI::Normal, CharacterState::Type::Wait)), "wait");
  EXPECT_EQ(NowPlaying(CharacterStateFigure::LoadSDFromCache(*loader, 7, DI::Normal, CharacterState::Type::Victory)), "win");
  // Neither None nor Max has a row in the state table, so playing them must leave the running
  // "wait" alone.
  for (auto state : {CharacterState::Type::None, CharacterState::Type::Max}) {
    auto obj = CharacterStateFigure::LoadSDFromCache(*loader, 7, DI::Normal, CharacterState::Type::Wait);
    CharacterStateFigure::PlaySDAnimation(obj, state);
    EXPECT_EQ(NowPlaying(obj), "wait");
  }
}

// The outfit goes into the path as a number: Casual of character 12 ends in "12_1", Normal in
// "12_0". Stand has no path and gives an empty string.
TEST_F(CharacterResourceLoaderTest, PathsByType) {
  EXPECT_EQ(CharacterResourceLoader::GetPath(Type::DrawObject, 12, DI::Casual), "Character/ch_12/ch_12_1/ch_12_1.prefab");
  EXPECT_EQ(CharacterResourceLoader::GetPath(Type::Cutin, 12, DI::Normal), "Character/ch_12/cutin_12_0/cutin_12_0.png");
  EXPECT_EQ(CharacterResourceLoader::GetPath(Type::Stand, 12, DI::Normal), "");
}

}  // namespace
