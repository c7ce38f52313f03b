/*
 * Checks several small battle helpers: layer depths, the template cache, the flickering sprite and
 * the status panel. The factory tests share a fixture that provides a resource loader, a factory
 * and two bundles built in memory, and they step the world until a preload's runner has stopped.
 * The remaining tests create the few objects they need on the spot.
 */
#include <gtest/gtest.h>

#include "battle/core/gauges/FlickeringObject.h"
#include "battle/core/system/SortLayer.h"
#include "battle/scene/utils/GameStatusPanel.h"
#include "battle/scene/utils/GeneralObjectFactory.h"
#include "battle/scene/utils/SceneUtilsTestSupport.h"
#include "engine/testing/World.h"
#include "foundation/draw/ParticleDrawObject.h"
#include "foundation/routines/CoroutineRunner.h"
#include "masterdata/battle/cBattleActionTables.h"
#include "masterdata/unit/presentation/cPresentationTables.h"

namespace {

using scene_utils_test::LoadTemplateBundle;
using scene_utils_test::MakeResourceLoader;

// Pins the edges of the range: 900 is still a depth, while 901 and -1 give 0, as does Max.
// SetDepth may change z alone, so (1, 2, 3) becomes (1, 2, 700) for Character.
TEST(SortLayerTest, DepthsOutsideTheLayersAreZero) {
  struct Case {
    int value;
    int depth;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{600, 600}, Case{900, 900}, Case{901, 0}, Case{-1, 0}}) {
    EXPECT_EQ(SortLayer::GetDepth(c.value), c.depth) << c.value;
  }
  EXPECT_EQ(SortLayer::GetDepth(SortLayer::Type::Effect), 600);
  EXPECT_EQ(SortLayer::GetDepth(SortLayer::Type::Max), 0);
  engine::testing::World w;
  auto obj = engine::GameObject::Create("o");
  obj->transform()->SetLocalPosition({1.f, 2.f, 3.f});
  SortLayer::SetDepth(obj->transform(), SortLayer::Type::Character);
  EXPECT_EQ(obj->transform()->localPosition(), engine::Vector3(1.f, 2.f, 700.f));
  SortLayer::SetDepth(obj->transform(), SortLayer::Type::Max);
  EXPECT_EQ(obj->transform()->localPosition().z, 0.f);
}

class GeneralObjectFactoryTest : public ::testing::Test {
 protected:
  // The loader has to exist before a preload starts, because the factory looks it up as an
  // instance and only logs an error without one.
  void SetUp() override {
    loader = MakeResourceLoader();
    factory = engine::GameObject::Create("Factory")->AddComponent<GeneralObjectFactory>();
    effects = LoadTemplateBundle("Effects/ef_hit",
                                 {{"ef_hit_1", R"({"name": "ef_hit_1", "components": [{"type": "ParticleSystem"}]})"}});
    missiles = LoadTemplateBundle("Missile/ef_12", {{"ef_12", R"({"name": "ef_12"})"}});
  }
  // Accepts null, which PreLoad returns when there is nothing to load. A failed ASSERT leaves just
  // this helper, so the calling test carries on.
  void Run(const std::shared_ptr<CoroutineRunner>& running) {
    if (running == nullptr) return;
    ASSERT_TRUE(w.StepUntil([&] { return !running->IsRunning(); }, 100));
  }

  // Declared first and therefore destroyed last, after the handles and bundles below.
  engine::testing::World w;
  engine::Ref<GeneralResourceLoader> loader;
  engine::Ref<GeneralObjectFactory> factory;
  std::shared_ptr<engine::AssetBundle> effects;
  std::shared_ptr<engine::AssetBundle> missiles;
};

// No frame passes between the first two calls, so the second can meet a load still under way; the
// third comes when the template is cached. All three together must leave one entry.
TEST_F(GeneralObjectFactoryTest, ATemplateIsLoadedOnceAndKeptInactiveUnderTheFactory) {
  cEffectData row;
  row.effectId = 31;
  row.effect = "ef_hit_1";
  auto first = factory->PreLoad(row);
  auto second = factory->PreLoad(row);
  Run(first);
  Run(second);
  Run(factory->PreLoad(row));
  ASSERT_EQ(factory->CacheCount(), 1u);
  engine::Ref<GeneralDrawObject> cached = factory->GetDrawObject(eGeneralObjectType::EffectObject, 31);
  ASSERT_NE(cached, nullptr);
  // The template holds a ParticleSystem, so the object made from it is expected to be the particle
  // kind.
  EXPECT_NE(dynamic_cast<ParticleDrawObject*>(cached.get()), nullptr);
  EXPECT_EQ(cached->transform()->parent(), factory->transform());
  EXPECT_FALSE(cached->gameObject()->activeSelf());
  // The id alone is not the key: 31 is cached as an effect and must not be found as a missile.
  EXPECT_EQ(factory->GetDrawObject(eGeneralObjectType::Missile, 31), nullptr);

  cMissileData missile;
  missile.drawIndex = 12;
  // Only the draw index is set, so the path to the ef_12 template has to be derived from the
  // number 12.
  Run(factory->PreLoad(missile));
  EXPECT_NE(factory->GetDrawObject(eGeneralObjectType::Missile, 12), nullptr);
}

// These ids must be passed over quietly: nothing is cached, and no error about a template that is
// not found may appear.
TEST_F(GeneralObjectFactoryTest, ReservedIdsLoadNothing) {
  for (const int id : {0, 999999}) {
    cMissileData missile;
    missile.drawIndex = id;
    Run(factory->PreLoad(missile));
  }
  EXPECT_EQ(factory->CacheCount(), 0u);
  EXPECT_FALSE(w.HasLog(engine::LogType::Error, "is not found"));
}

// Each name breaks the allowed character set in its own way: a parent folder, a slash, a space and
// bytes outside ASCII.
TEST_F(GeneralObjectFactoryTest, ANameThatIsNoSafePathIsRefusedAndLogged) {
  for (const char* name : {"../ef_hit_1", "ef/hit", "ef_hit 1", "ef_\xe3\x81\x82"}) {
    cEffectData row;
    row.effectId = 40;
    row.effect = name;
    // Without this, the message logged for the first name would satisfy the check for the later
    // ones.
    w.ClearLogs();
    Run(factory->PreLoad(row));
    EXPECT_TRUE(w.HasLog(engine::LogType::Error, "refused")) << name;
  }
  EXPECT_EQ(factory->CacheCount(), 0u);
}

TEST_F(GeneralObjectFactoryTest, AMissingTemplateLeavesNoEntryAndClearDestroysTheCache) {
  // A template outside the loaded bundles would be fetched from the asset host; none is set.
  cEffectData row;
  row.effectId = 50;
  row.effect = "ef_none_1";
  factory->PreLoad(row);
  w.Step(5);
  EXPECT_EQ(factory->GetDrawObject(eGeneralObjectType::EffectObject, 50), nullptr);
  // A null object must add no entry, or the cache would count something that cannot be cloned.
  factory->AddCache(eGeneralObjectType::Missile, 3, nullptr);
  EXPECT_EQ(factory->CacheCount(), 0u);
  factory->AddCache(eGeneralObjectType::Missile, 3, engine::GameObject::Create("m"));
  engine::Ref<GeneralDrawObject> cached = factory->GetDrawObject(eGeneralObjectType::Missile, 3);
  ASSERT_NE(cached, nullptr);
  factory->Clear();
  // Destruction gets one frame to take effect before the handle is expected to read as null.
  w.Step(1);
  EXPECT_EQ(cached, nullptr);
  EXPECT_EQ(factory->CacheCount(), 0u);
}

// Switching on and then off must both leave the sprite's own material in place.
TEST(FlickeringObjectTest, WithoutTheMaterialNothingChanges) {
  engine::testing::World w;
  auto obj = engine::GameObject::Create("bar");
  auto sprite = obj->AddComponent<engine::SpriteRenderer>();
  sprite->SetMaterial("own");
  auto flicker = obj->AddComponent<FlickeringObject>();
  flicker->Setup(sprite);
  flicker->SetEnable(true);
  EXPECT_EQ(sprite->material(), "own");
  flicker->SetEnable(false);
  EXPECT_EQ(sprite->material(), "own");
}

// Two lines equal the limit of 2 and stay in one column; the third line causes the split, with the
// overflow on the right.
TEST(GameStatusPanelTest, MoreLinesThanTheLimitSplitIntoTwoColumns) {
  engine::testing::World w;
  auto root = engine::GameObject::Create("panel");
  auto panel = root->AddComponent<GameStatusPanel>();
  panel->m_oneColumnText = engine::GameObject::Create("one", root->transform())->AddComponent<engine::Text>();
  panel->m_twoColumnLeftText = engine::GameObject::Create("left", root->transform())->AddComponent<engine::Text>();
  panel->m_twoColumnRightText = engine::GameObject::Create("right", root->transform())->AddComponent<engine::Text>();
  panel->m_limitLine = 2;
  panel->SetStatusText({"a", "b"});
  EXPECT_TRUE(panel->m_oneColumnText->gameObject()->activeSelf());
  EXPECT_FALSE(panel->m_twoColumnLeftText->gameObject()->activeSelf());
  EXPECT_EQ(panel->m_oneColumnText->text(), "a\nb");
  panel->SetStatusText({"a", "b", "c"});
  EXPECT_FALSE(panel->m_oneColumnText->gameObject()->activeSelf());
  EXPECT_TRUE(panel->m_twoColumnRightText->gameObject()->activeSelf());
  EXPECT_EQ(panel->m_twoColumnLeftText->text(), "a\nb");
  EXPECT_EQ(panel->m_twoColumnRightText->text(), "c");
  // An empty list takes the one-column path and must wipe the text that the first call left there.
  panel->SetStatusText({});
  EXPECT_EQ(panel->m_oneColumnText->text(), "");
}

}  // namespace
