/*
 * Drives the particle loader inside a small simulated scene: a hand-made effect table, bundles
 * built in memory and the draw maker installed in global slots. The fixture builds that scene, its
 * helpers run load routines to their end by stepping the world, and the cases then look at where
 * the created pictures hang, how large they are and what was logged. A counting maker stands in
 * for the normal one where a case has to show which calls the loader makes. Most cases preload
 * first, because an effect whose template was not loaded comes out as a placeholder.
 */
#include "battle/talents/effects/ParticleResourceLoader.h"

#include <gtest/gtest.h>

#include "account/battle/EnemyData.h"
#include "account/units/GameDataFactory.h"
#include "battle/scene/draw/DrawObjectArtFactory.h"
#include "battle/scene/utils/GeneralObjectFactory.h"
#include "battle/scene/utils/SceneUtilsTestSupport.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "engine/testing/World.h"
#include "foundation/draw/ParticleDrawObject.h"
#include "foundation/draw/TimelineDrawObject.h"
#include "foundation/routines/CoroutineRunner.h"

namespace {

using scene_utils_test::LoadTemplateBundle;

// The scene's maker, counting what it is asked for.
class CountingEffectArtFactory : public DrawObjectArtFactory {
 public:
  // Held through a shared pointer because the maker itself is handed over to BattleArtFactory; the
  // test keeps its own reference and can still read the numbers afterwards.
  struct Counts {
    int dressed = 0;
    int kept = 0;
    int preloaded = 0;
    int copied = 0;
  };
  explicit CountingEffectArtFactory(std::shared_ptr<Counts> counts) : m_counts(std::move(counts)) {}

  // Like the other overrides, this adds to its count and then forwards to the base class, so a
  // case using this maker sees the normal results as well as the counts.
  engine::Ref<BattleArt> Dress(engine::Ref<engine::GameObject> object, Kind kind) const override {
    ++m_counts->dressed;
    return DrawObjectArtFactory::Dress(std::move(object), kind);
  }
  engine::Ref<BattleArt> KeptTemplate(Kept kind, int id) const override {
    ++m_counts->kept;
    return DrawObjectArtFactory::KeptTemplate(kind, id);
  }
  std::shared_ptr<CoroutineRunner> PreLoadEffect(const cEffectData& effect) const override {
    ++m_counts->preloaded;
    return DrawObjectArtFactory::PreLoadEffect(effect);
  }
  engine::Ref<BattleArt> CopyEffect(const engine::Ref<BattleArt>& art) const override {
    ++m_counts->copied;
    return DrawObjectArtFactory::CopyEffect(art);
  }

 private:
  std::shared_ptr<Counts> m_counts;
};

// Fields not set here keep the defaults of cEffectData; SetUp changes attach, drawSize and preload
// on single rows afterwards.
cEffectData Row(int id, int effectId, const std::string& name) {
  cEffectData row;
  row.id = id;
  row.effectId = effectId;
  row.effect = name;
  return row;
}

class ParticleResourceLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resources = scene_utils_test::MakeResourceLoader();
    DrawObjectArtFactory::Install();
    factory = engine::GameObject::Create("Factory")->AddComponent<GeneralObjectFactory>();
    loader = engine::GameObject::Create("Particles")->AddComponent<ParticleResourceLoader>();
    auto table = std::make_shared<cEffectDataTable>();
    // Row ids run from 1 to 5 and differ from the effect ids, so a lookup by the wrong key would
    // show. Row 3 carries the reserved id of a unit's own effect, and row 4 names an effect that
    // none of the bundles below contains.
    table->table = {Row(1, 101, "ef_spark_1"), Row(2, 102, "ef_ring_1"), Row(3, 999999, "ef_own"), Row(4, 104, "ef_gone_1"),
                    Row(5, 105, "ef_seq_1")};
    // The vector counts from 0, so table[1] is the row with id 2: it attaches and has draw size
    // 50, while row 1 has draw size 200 and stays free.
    table->table[1].attach = true;
    table->table[1].drawSize = 50;
    table->table[0].drawSize = 200;
    table->table[0].preload = true;
    table->table[1].preload = true;
    // Rows 1, 2 and 5 are now marked for the common preload, which is where the expected count of
    // three preloads further down comes from.
    table->table[4].preload = true;
    GameDataFactory::Instance()->EffectInfoTable = table;
    // The effect bundles are named without the trailing number, so ef_spark_1 lies in
    // Effects/ef_spark. The unit bundles carry the resource index and then the skin id:
    // particle_7_0 answers PreLoad(3, 7, 0). Keeping them in a member holds them for the whole
    // test.
    bundles = {LoadTemplateBundle("Effects/ef_spark",
                                  {{"ef_spark_1", R"({"name": "ef_spark_1", "components": [{"type": "ParticleSystem"}]})"}}),
               LoadTemplateBundle("Effects/ef_ring",
                                  {{"ef_ring_1", R"({"name": "ef_ring_1", "components": [{"type": "ParticleSystem"}]})"}}),
               LoadTemplateBundle("Effects/ef_seq",
                                  {{"ef_seq_1", R"({"name": "ef_seq_1", "components": [{"type": "PlayableDirector"}]})"}}),
               LoadTemplateBundle("Character/particle_7_0", {{"own_a", R"({"name": "own_seven"})"}}),
               LoadTemplateBundle("Character/particle_8_0", {{"own_b", R"({"name": "own_eight"})"}})};
  }
  // The table and the maker live in globals that outlast the fixture, so both are emptied to keep
  // one test's setup from reaching the next.
  void TearDown() override {
    GameDataFactory::Instance()->EffectInfoTable = nullptr;
    BattleArtFactory::Set(nullptr);
  }

  // A null handle means there was nothing to load and counts as done. Otherwise the world is
  // stepped up to 100 times until the routine ends. The ASSERT leaves just this helper on failure;
  // the calling test carries on.
  void Run(const std::shared_ptr<CoroutineRunner>& running) {
    if (running == nullptr) return;
    ASSERT_TRUE(w.StepUntil([&] { return !running->IsRunning(); }, 100));
  }
  void PreloadCommon() {
    auto running = CoroutineRunner::Run(loader->PreLoadCommon());
    Run(running);
  }
  // A unit of the given resource index at (3, 4).
  engine::Ref<battle_test::TestBattleObject> Unit(int resource) {
    auto unit = battle_test::MakeObject(eBattleObjectType::Player, "unit");
    // The resource index in this row is what selects the unit's own effect when one is generated
    // on it.
    cEnemyData row;
    row.resource = resource;
    unit->Data = std::make_shared<EnemyData>(std::make_shared<cEnemyData>(row), 100);
    unit->SetPosition({3.f, 4.f, 0.f}, false);
    return unit;
  }
  // Counts what hangs directly under the effect canvas; attached effects are parented below their
  // unit and do not appear here.
  std::size_t FreeEffects() { return loader->GetEffectCanvas()->children().size(); }

  engine::testing::World w;
  engine::Ref<GeneralResourceLoader> resources;
  engine::Ref<GeneralObjectFactory> factory;
  engine::Ref<ParticleResourceLoader> loader;
  std::vector<std::shared_ptr<engine::AssetBundle>> bundles;
};

TEST_F(ParticleResourceLoaderTest, RowsAreFoundByIndexNameAndEffectId) {
  EXPECT_EQ(ParticleResourceLoader::GetLoadData(2)->effect, "ef_ring_1");
  EXPECT_EQ(ParticleResourceLoader::GetLoadData(std::string("ef_own"))->id, 3);
  EXPECT_EQ(ParticleResourceLoader::GetLoadDataFromEffectId(104)->id, 4);
  EXPECT_EQ(ParticleResourceLoader::GetAllDataIdArray(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(ParticleResourceLoader::GetLoadData(9), nullptr);
  // The lookup by index also writes an error naming the index that was not found.
  EXPECT_TRUE(w.HasLog(engine::LogType::Error, "not found effectdata:9"));
  EXPECT_EQ(ParticleResourceLoader::GetLoadData(std::string("nothing")), nullptr);
}

TEST_F(ParticleResourceLoaderTest, CommonEffectsArePreloadedAndPlacedFree) {
  PreloadCommon();
  EXPECT_NE(factory->GetDrawObject(eGeneralObjectType::EffectObject, 101), nullptr);
  EXPECT_NE(factory->GetDrawObject(eGeneralObjectType::EffectObject, 102), nullptr);
  // Row 4 is not marked for preload, so the common pass leaves no template for its effect id.
  EXPECT_EQ(factory->GetDrawObject(eGeneralObjectType::EffectObject, 104), nullptr);
  engine::Ref<BattleArt> spark = loader->Generate(1, engine::Vector3{1.f, 2.f, 0.f});
  ASSERT_NE(spark, nullptr);
  EXPECT_NE(dynamic_cast<ParticleDrawObject*>(spark.get()), nullptr);
  EXPECT_TRUE(spark->gameObject()->activeSelf());
  EXPECT_EQ(spark->transform()->parent(), loader->GetEffectCanvas());
  EXPECT_EQ(spark->transform()->localPosition(), engine::Vector3(1.f, 2.f, 0.f));
  EXPECT_EQ(loader->GetEffectCanvas()->gameObject()->name(), "Effect");
  EXPECT_EQ(loader->GetEffectCanvas()->localPosition().z, 600.f);
}

TEST_F(ParticleResourceLoaderTest, TheDrawSizeFallsBackToTheRowOnlyWhenNoneIsGiven) {
  PreloadCommon();
  struct Case {
    std::optional<int> size;
    float scale;
  };
  // Sizes are percentages of the scale. Without a size the row's 200 gives 2.0, and an explicit 50
  // gives 0.5. An explicit 0 or -5 gives 1.0 and not 2.0: a given size that is not positive means
  // natural scale, not a return to the row.
  for (const Case c : {Case{std::nullopt, 2.f}, Case{0, 1.f}, Case{50, 0.5f}, Case{-5, 1.f}}) {
    engine::Ref<BattleArt> spark = loader->Generate(1, engine::Vector3{}, c.size);
    ASSERT_NE(spark, nullptr);
    // The streamed value appears in a failure message, where -1 stands for no size given.
    EXPECT_EQ(spark->transform()->localScale().x, c.scale) << (c.size ? *c.size : -1);
  }
}

TEST_F(ParticleResourceLoaderTest, AnUnknownNameCreatesNothingAndAMissingTemplateAPlaceholder) {
  PreloadCommon();
  // Taken before the call so that the comparison shows that an unknown name leaves no empty object
  // behind on the canvas.
  const std::size_t before = FreeEffects();
  EXPECT_EQ(loader->Generate(std::string("nothing"), engine::Vector3{}), nullptr);
  EXPECT_EQ(FreeEffects(), before);
  // Here the row exists but its template does not, so the caller still gets an object,
  // recognisable by its name, together with an error in the log.
  engine::Ref<BattleArt> gone = loader->Generate(std::string("ef_gone_1"), engine::Vector3{});
  ASSERT_NE(gone, nullptr);
  EXPECT_EQ(gone->gameObject()->name(), "MissingEffectObject");
  EXPECT_TRUE(w.HasLog(engine::LogType::Error, "not found effectId:104"));
}

TEST_F(ParticleResourceLoaderTest, AttachingEffectsFollowTheTargetAndOthersSitAtItsPosition) {
  PreloadCommon();
  auto unit = Unit(7);
  // Row 1 does not attach: the target's position is added and the effect stays free.
  engine::Ref<BattleArt> free = loader->Generate(1, unit.get(), engine::Vector3{1.f, 0.f, 0.f});
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->transform()->parent(), loader->GetEffectCanvas());
  // The unit stands at (3, 4, 0) and the offset is (1, 0, 0), which add up to (4, 4, 0).
  EXPECT_EQ(free->transform()->localPosition(), engine::Vector3(4.f, 4.f, 0.f));
  // Row 2 attaches: an offset in the holder that does not fade with the unit.
  engine::Ref<BattleArt> ring = loader->Generate(std::string("ef_ring_1"), unit.get());
  ASSERT_NE(ring, nullptr);
  ASSERT_NE(ring->transform()->parent(), nullptr);
  EXPECT_EQ(ring->transform()->parent()->gameObject()->name(), "FloatUnaffectedLostSeparation");
  EXPECT_TRUE(ring->transform()->IsChildOf(unit->transform()));
  // No offset was passed, so the effect sits at the holder's origin; the scale of 0.5 comes from
  // the draw size of 50 in row 2.
  EXPECT_EQ(ring->transform()->localPosition(), engine::Vector3());
  EXPECT_EQ(ring->transform()->localScale().x, 0.5f);
}

TEST_F(ParticleResourceLoaderTest, PausingReachesOnlyFreeEffects) {
  PreloadCommon();
  auto unit = Unit(7);
  auto free = loader->Generate(1, engine::Vector3{});
  auto attached = loader->Generate(2, unit.get());
  loader->PauseAnimAllPerformer();
  EXPECT_TRUE(dynamic_cast<ParticleDrawObject*>(free.get())->IsTimeScaleStop());
  // The attached effect hangs below the unit and not on the canvas, so its time scale is left
  // running.
  EXPECT_FALSE(dynamic_cast<ParticleDrawObject*>(attached.get())->IsTimeScaleStop());
  loader->ResumeAnimAllPerformer();
  EXPECT_FALSE(dynamic_cast<ParticleDrawObject*>(free.get())->IsTimeScaleStop());
}

TEST_F(ParticleResourceLoaderTest, AUnitsOwnEffectComesFromThatUnitsPreload) {
  // The first call names the row by its index and the second by the reserved effect id. Both reach
  // row 3, but each fills the entry of a different unit, 7 and 8.
  Run(loader->PreLoad(3, 7, 0));
  Run(loader->PreLoadFromEffectId(999999, 8, 0));
  ASSERT_NE(loader->UniqueEffect(7), nullptr);
  // The kept template is inactive and sits under the loader; what Generate returns is a copy of
  // it.
  EXPECT_FALSE(loader->UniqueEffect(7)->gameObject()->activeSelf());
  EXPECT_EQ(loader->UniqueEffect(7)->transform()->parent(), loader->transform());
  engine::Ref<BattleArt> own = loader->Generate(3, Unit(7).get());
  ASSERT_NE(own, nullptr);
  // rfind with position 0 tests for a prefix, so whatever follows the template's name in the
  // copy's name does not matter.
  EXPECT_EQ(own->gameObject()->name().rfind("own_seven", 0), 0u);
  engine::Ref<BattleArt> other = loader->Generate(3, Unit(8).get());
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->gameObject()->name().rfind("own_eight", 0), 0u);
  // A free creation names the unit by its resource index; a unit never preloaded has none.
  EXPECT_EQ(loader->Generate(3, engine::Vector3{}, std::nullopt, 8)->gameObject()->name().rfind("own_eight", 0), 0u);
  EXPECT_EQ(loader->Generate(3, Unit(9).get())->gameObject()->name(), "MissingEffectObject");
}

TEST_F(ParticleResourceLoaderTest, ATimelineEffectEndsItselfAndClearRemovesEverything) {
  PreloadCommon();
  auto sequence = loader->Generate(5, engine::Vector3{});
  auto* timeline = dynamic_cast<TimelineDrawObject*>(sequence.get());
  ASSERT_NE(timeline, nullptr);
  EXPECT_TRUE(timeline->HasMode(TimelineDrawObject::AutoDestroy));
  Run(loader->PreLoad(3, 7, 0));
  auto free = loader->Generate(1, engine::Vector3{});
  loader->Clear();
  // Removal takes effect as the world steps. After that the reference held in free compares equal
  // to null although the test never reset it.
  w.Step(1);
  EXPECT_EQ(free, nullptr);
  EXPECT_EQ(loader->UniqueEffect(7), nullptr);
  EXPECT_EQ(loader->transform()->childCount(), 0);
}

TEST_F(ParticleResourceLoaderTest, TheMakerLoadsTheTemplatesAndDrawsEveryEffect) {
  auto counts = std::make_shared<CountingEffectArtFactory::Counts>();
  // Replaces the maker that SetUp installed, before any template has been loaded, so the counts
  // cover the complete run.
  BattleArtFactory::Set(std::make_unique<CountingEffectArtFactory>(counts));
  PreloadCommon();
  EXPECT_EQ(counts->preloaded, 3);
  auto spark = loader->Generate(1, engine::Vector3{});
  EXPECT_NE(dynamic_cast<ParticleDrawObject*>(spark.get()), nullptr);
  // One Generate call asks for the kept template once and copies it once.
  EXPECT_EQ(counts->kept, 1);
  EXPECT_EQ(counts->copied, 1);
  // A template that never loaded is a placeholder the maker dresses.
  auto gone = loader->Generate(4, engine::Vector3{});
  ASSERT_NE(gone, nullptr);
  EXPECT_EQ(gone->gameObject()->name(), "MissingEffectObject");
  // The three common preloads did not raise this count, so the 1 belongs to the placeholder alone.
  EXPECT_EQ(counts->dressed, 1);
  // A unit's own effect is dressed when it arrives and copied like the others.
  Run(loader->PreLoad(3, 7, 0));
  EXPECT_EQ(counts->dressed, 2);
  ASSERT_NE(loader->Generate(3, Unit(7).get()), nullptr);
  // The copies are the spark and the unit's own effect; the placeholder was dressed but not
  // copied.
  EXPECT_EQ(counts->copied, 2);
}

TEST_F(ParticleResourceLoaderTest, WithoutAMakerNothingIsLoadedOrDrawnAndTheLogSaysWhy) {
  BattleArtFactory::Set(nullptr);
  PreloadCommon();
  EXPECT_EQ(factory->CacheCount(), 0u);
  EXPECT_TRUE(w.HasLog(engine::LogType::Error, "effect not preloaded, no draw maker: ef_spark_1"));
  const std::size_t before = FreeEffects();
  EXPECT_EQ(loader->Generate(1, engine::Vector3{}), nullptr);
  EXPECT_EQ(loader->Generate(2, Unit(7).get()), nullptr);
  EXPECT_EQ(FreeEffects(), before);
  // The three messages identify the effect differently: preloading logs the name, drawing logs the
  // effect id, and keeping a unit's own effect logs the resource index.
  EXPECT_TRUE(w.HasLog(engine::LogType::Error, "effect not drawn, no draw maker: 101"));
  Run(loader->PreLoad(3, 7, 0));
  EXPECT_EQ(loader->UniqueEffect(7), nullptr);
  EXPECT_TRUE(w.HasLog(engine::LogType::Error, "unit effect not kept, no draw maker: 7"));
  // Pausing and clearing a loader that drew nothing is quiet.
  loader->PauseAnimAllPerformer();
  loader->ResumeAnimAllPerformer();
  loader->Clear();
}

TEST_F(ParticleResourceLoaderTest, NoRowNoLoad) {
  // Without a row the caller gets null and not an already finished handle, so it has to check
  // before waiting on the result.
  EXPECT_EQ(loader->PreLoad(42, 0, 0), nullptr);
  EXPECT_EQ(loader->PreLoad(std::string("nothing"), 0, 0), nullptr);
  EXPECT_EQ(loader->Generate(42, engine::Vector3{}), nullptr);
}

}  // namespace
