/*
 * Tests the set-up and loading of unit figures. Sort orders and scale are checked on small objects
 * built by hand, without a load. The load tests put one figure into an in-memory bundle, start the
 * load and step the world until the callback arrives or a step limit is reached. The failure test
 * expects a log entry and no callback, both for a figure that is not in a bundle and for a card
 * that does not exist.
 */
#include "account/battle/GameDataDrawCharacter.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/units/CharacterDataBase.h"
#include "account/units/UnitTablesTestSupport.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/core/Renderer.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"

namespace {

class DrawCharacterTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(tables.Load()); }

  // The figure template of card 101's art set (resource 1010, outfit 0) in its bundle.
  void AddFigure() {
    loader = engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    // The bundle name comes from the load executer's own function, so it matches the name used
    // when the figure is requested.
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName("Character/ch_1010_0"));
    std::string error;
    ASSERT_TRUE(builder.AddAsset("ch_1010_0.prefab", R"({"name": "ch_1010_0", "children": [{"name": "0"}]})", &error))
        << error;
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    bundle = engine::AssetBundle::LoadFromMemory(*bytes);
    ASSERT_NE(bundle, nullptr);
  }

  account_test::UnitTablesWorld tables;
  engine::Ref<GeneralResourceLoader> loader;
  // Kept in the fixture so that the bundle lives as long as the test that loads from it.
  std::shared_ptr<engine::AssetBundle> bundle;
};

TEST_F(DrawCharacterTest, SortOrdersOfTheFigureRenderers) {
  struct Case {
    bool increment;
    int zero, one, other;
  };
  // With base 10 the child named "0" gets 11, while "1" and "shadow" both get 12: no other name is
  // special. With the increment off, all three get 10.
  for (const Case& c : {Case{true, 11, 12, 12}, Case{false, 10, 10, 10}}) {
    auto figure = engine::GameObject::Create("figure");
    auto zero = engine::GameObject::Create("0", figure->transform())->AddComponent<engine::Renderer>();
    auto one = engine::GameObject::Create("1", figure->transform())->AddComponent<engine::Renderer>();
    auto other = engine::GameObject::Create("shadow", figure->transform())->AddComponent<engine::Renderer>();
    GameDataDrawCharacter::AdjustOderInLayer(figure, 10, c.increment);
    EXPECT_EQ(zero->sortingOrder(), c.zero) << c.increment;
    EXPECT_EQ(one->sortingOrder(), c.one) << c.increment;
    EXPECT_EQ(other->sortingOrder(), c.other) << c.increment;
  }
}

TEST_F(DrawCharacterTest, SetupScalesByDrawSizeAndMirrorsAReversedUnit) {
  // The card is copied, so changing its draw size and direction does not alter the shared table
  // row.
  auto card = *GameDataFactory::Instance()->GetPlayerUnitCard(101);
  card.drawSize = 150;
  card.lookReversed = true;
  const cJobData* job = GameDataFactory::Instance()->GetJobData(card.classId, 0);
  const PlayerData unit(std::make_shared<const cUnitCard>(card), *job, 0, 0, 1, 0, 0, 0, nullptr, nullptr, nullptr,
                        CharacterType::DrawIllust::Normal, CharacterType::DrawIllust::Normal,
                        CharacterType::DrawIllust::Normal, nullptr, std::nullopt, false, false);
  auto figure = engine::GameObject::Create("figure");
  auto zero = engine::GameObject::Create("0", figure->transform())->AddComponent<engine::Renderer>();
  GameDataDrawCharacter::SetupDrawCharacter(unit, figure, true);
  // A draw size of 150 gives 1.5, and the reversed look turns x negative. These values are exact
  // in a float, so plain equality works.
  EXPECT_EQ(figure->transform()->localScale().x, -1.5f);
  EXPECT_EQ(figure->transform()->localScale().y, 1.5f);
  EXPECT_EQ(figure->transform()->localScale().z, 0.f);
  // The set-up uses base order 0, so the child named "0" ends at 0 + 1.
  EXPECT_EQ(zero->sortingOrder(), 1);
}

TEST_F(DrawCharacterTest, APlayerUnitFigureArrivesScaledAndParented) {
  AddFigure();
  auto parent = engine::GameObject::Create("parent");
  struct Case {
    std::optional<UnitDrawSizeOption> option;
    float scale;
  };
  // Card 101 has draw size 0: an option with default 30 shrinks only when shrinking is on.
  for (const Case& c : {Case{std::nullopt, 20.f}, Case{UnitDrawSizeOption(45.f, false, true, 30.f), 20.f}}) {
    engine::Ref<engine::GameObject> got;
    // The callback writes to a local by reference, so the world has to be stepped before this
    // round of the loop ends.
    GameDataDrawCharacter::LoadPlayerUnitSDAsyncToUI(
        101, parent->transform(), 5, [&](engine::Ref<engine::GameObject> f) { got = f; }, c.option);
    ASSERT_TRUE(tables.w.world.StepUntil([&] { return got != nullptr; }, 30));
    EXPECT_EQ(got->transform()->parent(), parent->transform());
    // With draw size 0 the set-up leaves x at 0, which is not negative, so the screen scaling
    // turns the figure to -20.
    EXPECT_EQ(got->transform()->localScale().x, -c.scale);
    EXPECT_EQ(got->transform()->localScale().y, c.scale);
  }
  // The template is kept: a later figure comes from it at once.
  const auto unit = GameDataBuilders::CreatePlayerData(101);
  // This call starts no load, so it succeeds because the loop above has already brought the
  // template in.
  EXPECT_NE(GameDataDrawCharacter::GetLoadObjectDrawCharacter(*unit, "Wait", false), nullptr);
}

TEST_F(DrawCharacterTest, AMissingFigureIsLoggedAndNeverCallsBack) {
  AddFigure();
  bool called = false;
  // The bundle holds the figure of card 101, so card 104 builds as a unit but its figure cannot be
  // found. That failure shows up during the load, which is why the world is stepped before
  // checking.
  GameDataDrawCharacter::LoadPlayerUnitSDAsyncToUI(104, engine::Ref<engine::Transform>(), 0,
                                                   [&](engine::Ref<engine::GameObject>) { called = true; });
  tables.w.world.Step(20);
  EXPECT_FALSE(called);
  EXPECT_TRUE(
      tables.w.world.HasLog(engine::LogType::Error, "figure not found: Character/ch_1040/ch_1040_0/ch_1040_0.prefab"));
  // Card 999 fails earlier, while the unit is being built. The error is logged inside the call
  // itself, so no stepping is needed.
  GameDataDrawCharacter::LoadPlayerUnitSDAsyncToUI(999, engine::Ref<engine::Transform>(), 0,
                                                   [&](engine::Ref<engine::GameObject>) { called = true; });
  EXPECT_FALSE(called);
  EXPECT_TRUE(tables.w.world.HasLog(engine::LogType::Error, "figure of unit card not built: 999"));
  // The cached path stays empty after the failed load: a missing figure leaves no template behind.
  EXPECT_EQ(GameDataDrawCharacter::GetLoadObjectDrawCharacter(*GameDataBuilders::CreatePlayerData(104), "Wait", false),
            nullptr);
}

}  // namespace
