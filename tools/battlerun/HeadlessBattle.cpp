#include "HeadlessBattle.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <climits>
#include <fstream>
#include <sstream>
#include <string_view>

#include "account/battle/CharacterResourceLoader.h"
#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/GameDataFactory.h"
#include "battle/hud/cost/SortieCostManager.h"
#include "battle/hud/points/SummonPoint.h"
#include "battle/hud/points/SummonPointManager.h"
#include "battle/scene/commands/GameCmdExecuter.h"
#include "battle/scene/end/standins/BattleEndNeighboursStandIn.h"
#include "battle/scene/game/GameScene.h"
#include "battle/hud/relocation/CharacterMovement.h"
#include "battle/scene/input/BattleInput.h"
#include "battle/scene/random/GameRandom.h"
#include "engine/core/Time.h"
#include "battle/scene/replay/GameRecorder.h"
#include "battle/hud/BattleSceneParts.h"
#include "battle/scene/system/GameSystem.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/characters/CharacterTestSupport.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/units/tokens/TokenManager.h"
#include "boot/BootTestSupport.h"
#include "home/tutorial/TutorialManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/json/Record.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/time/DateTime.h"
#include "engine/ui/UiTemplateTypes.h"
#include "foundation/core/TemporaryData.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/ExtraDefineManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/quest/QuestDataBase.h"
#include "server/api/records/game/BattleLogEndpoints.h"
#include "story/battle/BattleEntryNeighbours.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The real battle parts, with the end-of-battle report noted instead of sent and, when asked,
// each tick step timed.
class HeadlessParts : public BattleSceneParts {
 public:
  using Base = BattleSceneParts;
  void FinishServerFunc(eGamePhase phase) override { reports.push_back(phase); }
  std::vector<eGamePhase> reports;
  HeadlessBattle::StepTimes* times = nullptr;

  void UpdateAutoSkill() override { Timed("auto_skill", [] (Base& b) { b.Base::UpdateAutoSkill(); }); }
  void BeforeAction(eBattleManager m) override { Timed("talent_offers", [m](Base& b) { b.Base::BeforeAction(m); }); }
  void BuffAction() override { Timed("area_buffs", [](Base& b) { b.Base::BuffAction(); }); }
  void CollisionAction() override { Timed("grid", [](Base& b) { b.Base::CollisionAction(); }); }
  void Action(eBattleManager m) override { Timed("actions", [m](Base& b) { b.Base::Action(m); }); }
  void MissileAction() override { Timed("missiles", [](Base& b) { b.Base::MissileAction(); }); }
  void DamageCalcAction() override { Timed("damage_queue", [](Base& b) { b.Base::DamageCalcAction(); }); }
  void DamageFieldAction() override { Timed("damage_fields", [](Base& b) { b.Base::DamageFieldAction(); }); }
  void WeatherAction() override { Timed("weather", [](Base& b) { b.Base::WeatherAction(); }); }
  // No one drags a unit icon or scrolls the camera here; each would search the whole scene per tick.
  bool IsCharacterGraspIconShowing() const override { return false; }
  void SetScrollActive(bool) override {}

 private:
  template <class F>
  void Timed(const char* step, F&& f) {
    if (times == nullptr) {
      f(*this);
      return;
    }
    const uint64_t allocated = times->AllocationsNow();
    const auto begin = std::chrono::steady_clock::now();
    f(*this);
    const auto end = std::chrono::steady_clock::now();
    times->Add(step, std::chrono::duration<double, std::nano>(end - begin).count(), times->AllocationsNow() - allocated);
  }
};

// The way home goes nowhere: the run ends when the battle reports.
class HeadlessEndNeighbours : public BattleEndNeighboursStandIn {
 public:
  void MoveHomeScene() override {}
};

// The per-tick state hash takes two 32-bit fields as one word and an object's two words at once.
// Each object's words are mixed apart from the running value, so only one add and one multiply
// lie between one object and the next on the hash's chain. Every step is invertible in what it
// takes: any one field changed changes the hash.
struct StateMix {
  static constexpr uint64_t K1 = 0x9e3779b97f4a7c15ull;
  static constexpr uint64_t K2 = 0xc2b2ae3d27d4eb4full;
  static constexpr uint64_t K3 = 0xff51afd7ed558ccdull;
  static_assert((K1 & K2 & K3 & 1u) == 1u, "odd multipliers are invertible");

  uint64_t h = 0x243f6a8885a308d3ull;

  static constexpr uint64_t Word(int64_t low, int64_t high) {
    return static_cast<uint32_t>(low) | static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32;
  }
  static constexpr uint64_t Place(float x, float y) { return Word(std::bit_cast<uint32_t>(x), std::bit_cast<uint32_t>(y)); }
  // No object, or an object without a place: two all-ones floats, a NaN no position holds.
  static constexpr uint64_t NoObject = ~0ull;

  static constexpr uint64_t Pair(uint64_t a, uint64_t b) {
    const uint64_t x = a * K1 ^ std::rotl(b * K2, 31);
    return x ^ (x >> 29);
  }
  constexpr void Add(uint64_t a, uint64_t b) { h = (h + Pair(a, b)) * K3; }
  // The running value's high bits spread into its low ones, so that both halves of the printed
  // hash depend on everything; invertible like the rest.
  constexpr uint64_t Value() const {
    const uint64_t x = (h ^ (h >> 32)) * K1;
    return x ^ (x >> 29);
  }
};

// How many objects ahead the hash asks for what it reads (objects first, then their gauges and
// transforms, which lie elsewhere): the misses of several objects overlap instead of queueing.
constexpr std::size_t kHashAhead = 4;

template <class Manager>
void HashObjects(StateMix& into, const Manager& manager) {
  // A copy of its own: the hash then stays in a register across the calls below.
  StateMix mix = into;
  const auto& objects = manager.GetBattleObjects();
  const std::size_t count = objects.size();
  mix.Add(count, 0);
  // Each object and each gauge is looked up once, when first asked for, and kept until it is
  // hashed: nothing changes while the hash runs. A power of two past the farthest look ahead.
  constexpr std::size_t kKept = 16;
  static_assert(kKept > 3 * kHashAhead && (kKept & (kKept - 1)) == 0);
  decltype(objects[0].get()) found[kKept]{};
  const PointManagementObject* gauges[kKept]{};
  for (std::size_t j = 0; j < std::min(count, 3 * kHashAhead); ++j) found[j] = objects[j].get();
  for (std::size_t j = 0; j < std::min(count, kHashAhead); ++j)
    gauges[j] = found[j] != nullptr ? found[j]->LifePoint.get() : nullptr;
  for (std::size_t i = 0; i < count; ++i) {
    // The object's slot, the object, its gauge's slot, then the gauge: each step reads what the
    // one before asked for.
    if (i + 4 * kHashAhead < count) objects[i + 4 * kHashAhead].PrefetchSlot();
    if (i + 3 * kHashAhead < count) {
      const auto* far = found[(i + 3 * kHashAhead) % kKept] = objects[i + 3 * kHashAhead].get();
      if (far != nullptr) {
        // The transform's link lies among the component's own fields, past the object's base
        // part: their first and last bytes name the (at most two) lines they span, whatever the
        // object's alignment. Nothing is read from the head itself.
        const auto* component = reinterpret_cast<const char*>(static_cast<const engine::Component*>(far));
        __builtin_prefetch(component + sizeof(engine::Object));
        __builtin_prefetch(component + sizeof(engine::Component) - 1);
        __builtin_prefetch(&far->AppIndex);
        __builtin_prefetch(&far->LifePoint);
      }
    }
    if (i + 2 * kHashAhead < count) {
      if (const auto* mid = found[(i + 2 * kHashAhead) % kKept]) mid->LifePoint.PrefetchSlot();
    }
    if (i + kHashAhead < count) {
      // The transform's placement, which position() reads, is not its first line.
      if (const auto* near = found[(i + kHashAhead) % kKept]) {
        // The points and the slot count, not the gauge's head.
        const PointManagementObject* gauge = gauges[(i + kHashAhead) % kKept] = near->LifePoint.get();
        if (gauge != nullptr) gauge->PrefetchPoints();
        if (const engine::Transform* transform = near->transform()) transform->PrefetchPlacement();
      }
    }
    const auto* object = found[i % kKept];
    if (object == nullptr) {
      mix.Add(StateMix::NoObject, StateMix::NoObject);
      continue;
    }
    // The position is read first: no call then lies between the hash's steps, whose value would
    // otherwise be kept in memory across it.
    const engine::Transform* transform = object->transform();
    const engine::Vector3 pos = transform != nullptr ? transform->position() : engine::Vector3{};
    // Life() as it reads, with the gauge looked up once.
    const PointManagementObject* life = gauges[i % kKept];
    mix.Add(StateMix::Word(object->AppIndex, life != nullptr ? life->Point() : 0),
            transform != nullptr ? StateMix::Place(pos.x, pos.y) : StateMix::NoObject);
  }
  into = mix;
}

const char* PhaseName(std::optional<eGamePhase> phase) {
  if (!phase) return "none";
  switch (*phase) {
    case eGamePhase::Victory: return "victory";
    case eGamePhase::Defeat: return "defeat";
    default: return "other";
  }
}

}  // namespace

// Everything one battle needs around it, made fresh and torn down whole.
class HeadlessBattle::World {
 public:
  boot_test::SceneWorld sw;
  std::shared_ptr<masterdata_test::MemorySource> source = std::make_shared<masterdata_test::MemorySource>();
  engine::Ref<pav::database::DataBaseManager> db;
  engine::Ref<GeneralResourceLoader> loader;
  std::vector<std::shared_ptr<engine::AssetBundle>> bundles;
  std::shared_ptr<HeadlessParts> parts = std::make_shared<HeadlessParts>();
  std::shared_ptr<HeadlessEndNeighbours> home = std::make_shared<HeadlessEndNeighbours>();

  bool Run(engine::Routine routine) {
    auto runner = CoroutineRunner::Run(std::move(routine));
    return runner == nullptr || sw.world.StepUntil([&] { return !runner->IsRunning(); }, 2000);
  }
};

HeadlessBattle::HeadlessBattle(Setup setup) : m_setup(std::move(setup)) {
  // The sample data with the battle tables the reference battle adds to it.
  if (m_setup.dataDir.empty()) {
    m_setup.dataDir = engine::testing::SourceRoot() / "data/sample/assets";
    if (m_setup.overlayDir.empty()) m_setup.overlayDir = engine::testing::SourceRoot() / "data/sample/reference";
  }
}

HeadlessBattle::~HeadlessBattle() = default;

bool HeadlessBattle::Load(std::string* error) {
  m_world = std::make_unique<World>();
  World& w = *m_world;
  const fs::path settings = engine::testing::SourceRoot() / "data/settings/local.json";
  engine::Settings current = engine::Settings::LoadFile(settings.string());
  // Nothing is downloaded here: a bundle the packs lack fails at once instead of asking the
  // network (or whatever server listens on the local port) for its list, frame after frame.
  current.Overlay(engine::Settings::Parse(R"({"assets": {"baseUrl": "none://headless/"}})"));
  engine::Settings::SetCurrent(std::move(current));
  engine::RegisterUiTemplateTypes();
  engine::EngineRuntime::Install();
  const int64_t clock = m_setup.clockTicks;
  engine::DateTime::SetClockSource([clock] {
    return engine::DateTime::TryFromTicks(clock).value_or(engine::DateTime::UnixEpoch);
  });

  // Master data.
  pav::database::DataBaseManager::SetSource(w.source);
  w.db = engine::GameObject::Create("DataBaseManager")->AddComponent<pav::database::DataBaseManager>();
  if (!LoadTables(m_setup.dataDir / "MdF_Output", error)) return false;
  if (!m_setup.overlayDir.empty() && !LoadTables(m_setup.overlayDir / "MdF_Output", error)) return false;
  if (!w.Run(w.db->PreloadBeforeTitle()) || !w.Run(w.db->Preload())) {
    *error = "the master data did not load";
    return false;
  }
  ExtraDefineManager::Instance()->Init();
  GameDataFactory::Instance()->Init();

  // Map packs: the stage names its layout, the layout its ground.
  w.loader = engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
  const std::string stage = std::to_string(m_setup.mapId);
  const auto field = [this](const std::string& rel, const char* key) {
    const auto doc = engine::json::Json::parse(ReadText(Find(rel)), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("data")) return 0;
    return doc.at("data").value(key, 0);
  };
  const std::string layout = std::to_string(field("MapStage/mapStage_" + stage + "/stage_" + stage + ".asset", "m_layoutId"));
  const std::string ground = std::to_string(field("MapLayout/mapLayout_" + layout + "/layout_" + layout + ".asset", "m_groundId"));
  for (const std::string& pack : {"MapStage/mapStage_" + stage, "MapLayout/mapLayout_" + layout, "MapGround/mapGround_" + ground}) {
    if (!LoadPack(pack, error)) return false;
  }
  // Floating texts, where the data has them: nothing is downloaded here, and a template that
  // cannot load would leave its load waiting for ever, one more each time a text shows.
  for (const char* pack : {"Battle/Btl_FlyText", "Battle/Btl_Damage", "Battle/Btl_Heal", "Battle/Btl_Status"}) {
    std::error_code ec;
    const bool present = fs::is_directory(m_setup.dataDir / pack, ec) ||
                         (!m_setup.overlayDir.empty() && fs::is_directory(m_setup.overlayDir / pack, ec));
    if (present && !LoadPack(pack, error)) return false;
  }

  // Figures: one skeleton serves every unit and enemy of the sample data.
  for (int resource : {10001, 10002, 30001}) {
    auto figure = engine::GameObject::Create("figure");
    figure->AddComponent<engine::SkeletonAnimation>()->Load(chara_test::kCharacterSkeletonJson);
    CharacterResourceLoader::Instance()->AddCache(resource, CharacterResourceLoader::Type::DrawObject,
                                                  CharacterType::DrawIllust::Normal, figure);
  }

  // The quest and the player's deck of the two sample cards.
  cQuestData q;
  q.id = 1;
  q.mapDataIndex = m_setup.mapId;
  q.enemyRevision = 100;
  q.coreLife = m_setup.coreLife;
  q.sortieCost = m_setup.sortieCost;
  q.sortieCount = m_setup.sortieCount;
  q.isEndless = m_setup.endless;
  auto training = std::make_shared<cQuestTrainingDataTable>();
  training->table = m_setup.trainingEvents;
  for (const cQuestTrainingData& row : m_setup.trainingEvents) q.trainingIds.push_back(row.trainingId);
  QuestDataBase::Instance()->SetTables(std::make_shared<cQuestDataTable>(std::vector<cQuestData>{q}),
                                       std::make_shared<cQuestChapterTable>(), std::move(training),
                                       std::make_shared<cQuestReleaseConditionDataTable>());
  std::vector<ServerData::PlayerUnit> units;
  ServerData::PlayerTeam team;
  team.teamId = 1;
  team.teamName = "";
  for (std::size_t i = 0; i < m_setup.deck.size() && i < ServerData::PlayerTeamSlot::kSlotCount; ++i) {
    const int invId = 11 + static_cast<int>(i);
    units.push_back(account_test::Unit(invId, m_setup.deck[i]));
    team.slots.slot[i] = ServerData::PlayerTeamSlot::Slot(invId, true, 0, {0, 0, 0, 0});
  }
  UserData::Instance()->SetUnitData(units);
  team.enableBomStaticBuff = false;
  UserData::Instance()->SetFormationData({team});
  cSaveUtl::Save<int>(1, cSaveUtl::SaveKind::SelectDeck);

  w.parts->times = m_setup.stepTimes;
  ServiceLocator::Bind<IBattleSceneParts>(w.parts);
  // The client's entry neighbours, for a player past the tutorial.
  UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-headless");
  UserData::Instance()->MetaData->TutorialProgress = TutorialManager::EndProgress;
  engine::GameObject::Create("TemporaryData")->AddComponent<TemporaryData>();
  ServiceLocator::Bind<IBattleEntryNeighbours>(std::make_shared<BattleEntryNeighbours>());
  ServiceLocator::Bind<IBattleEndNeighbours>(w.home);
  GameScene::RegisterScene();
  return true;
}

fs::path HeadlessBattle::Find(const std::string& rel) const {
  std::error_code ec;
  if (!m_setup.overlayDir.empty() && fs::exists(m_setup.overlayDir / rel, ec)) return m_setup.overlayDir / rel;
  return m_setup.dataDir / rel;
}

bool HeadlessBattle::LoadTables(const fs::path& tables, std::string* error) {
  World& w = *m_world;
  std::error_code ec;
  if (!fs::is_directory(tables, ec)) {
    *error = "no master data in " + tables.string();
    return false;
  }
  for (const auto& folder : fs::directory_iterator(tables)) {
    if (!folder.is_directory()) continue;
    const std::string key = folder.path().filename().string();
    for (const auto& file : fs::directory_iterator(folder.path())) {
      const auto doc = engine::json::Json::parse(ReadText(file.path()), nullptr, false);
      if (doc.is_discarded() || !doc.is_object() || !doc.contains("data")) {
        *error = "unreadable table " + file.path().string();
        return false;
      }
      const std::string name = file.path().filename().string();
      auto asset = std::make_shared<engine::ScriptableAsset>(name, doc.value("type", std::string()), doc.at("data"));
      if (key == "Data") {
        w.source->assets[pav::database::DataBaseManager::DataPath(name)] = asset;
        continue;
      }
      auto& list = w.source->folders[pav::database::DataBaseManager::FolderPath(key)];
      // An overlay's asset of the same name replaces the base one.
      std::erase_if(list, [&](const auto& a) { return a != nullptr && a->Name() == name; });
      list.push_back(asset);
    }
  }
  return true;
}

bool HeadlessBattle::LoadPack(const std::string& pack, std::string* error) {
  World& w = *m_world;
  std::error_code ec;
  fs::path folder = m_setup.dataDir / pack;
  if (!m_setup.overlayDir.empty() && fs::is_directory(m_setup.overlayDir / pack, ec)) folder = m_setup.overlayDir / pack;
  if (!fs::is_directory(folder, ec)) {
    *error = "no pack " + folder.string();
    return false;
  }
  engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName(pack));
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!builder.AddAsset(entry.path().filename().string(), ReadText(entry.path()), error)) return false;
  }
  auto bytes = builder.Build(error);
  if (!bytes) return false;
  w.bundles.push_back(engine::AssetBundle::LoadFromMemory(*bytes));
  return true;
}

HeadlessBattle::Setup HeadlessBattle::Reference(int enemies) {
  Setup setup;
  int stage = 2;
  setup.enemies = ReferenceSizes[0];
  for (int size : ReferenceSizes) {
    if (enemies >= size) {
      setup.mapId = stage;
      setup.enemies = size;
    }
    ++stage;
  }
  if (setup.mapId == 1) setup.mapId = 2;
  setup.coreLife = 100000;
  setup.sortieCost = 200;
  setup.sortieCount = 12;
  setup.deck.clear();
  for (int id = 10101; id <= 10112; ++id) setup.deck.push_back(id);
  setup.maxTicks = 20000;
  setup.autoSkill = true;
  // Near cards on the road points of each lane, far cards beside them.
  const int points[] = {1, 6, 11, 16, 3, 8, 2, 7, 12, 17, 4, 9};
  for (int i = 0; i < 12; ++i) setup.script.push_back({1 + i, i, points[i]});
  return setup;
}

std::optional<int> HeadlessBattle::ReplaySize(int recorded, int given, std::string* error) {
  if (given <= 0 || recorded <= 0) return given > 0 ? given : recorded;
  // Sizes between the reference ones run the nearest below: compare the battles they give.
  if (Reference(given).enemies == Reference(recorded).enemies) return given;
  if (error != nullptr)
    *error = "the record was made with --enemies " + std::to_string(recorded) + ", not --enemies " + std::to_string(given);
  return std::nullopt;
}

HeadlessBattle::Setup HeadlessBattle::RandomReference(int enemies, uint32_t seed, int maxTicks) {
  Setup setup = Reference(enemies);
  setup.commandSeed = seed;
  setup.clockTicks += static_cast<int64_t>(seed) * 104729;
  setup.maxTicks = maxTicks;
  return setup;
}

HeadlessBattle::SeedCheck HeadlessBattle::CheckSeed(const Setup& setup) {
  SeedCheck check;
  check.seed = setup.commandSeed.value_or(0);
  const auto begin = std::chrono::steady_clock::now();
  Result live;
  {
    HeadlessBattle battle(setup);
    live = battle.Play();
  }
  Result replay;
  if (live.loaded) {
    HeadlessBattle battle(setup);
    replay = battle.Replay(live.record);
  }
  check.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  if (!live.loaded || !replay.loaded) {
    check.error = !live.loaded ? live.error : replay.error;
    return check;
  }
  check.firstDifference = FirstDifference(live.hashes, replay.hashes);
  check.outcome = Outcome(live);
  check.replayOutcome = Outcome(replay);
  check.commands = live.commands;
  return check;
}

HeadlessBattle::Result HeadlessBattle::Play() { return Run(false, {}, std::nullopt); }

HeadlessBattle::Result HeadlessBattle::Replay(const std::string& record,
                                              const std::optional<GameRecorder::ExpectedOutcome>& expected) {
  return Run(true, record, expected);
}

HeadlessBattle::Result HeadlessBattle::Run(bool replay, const std::string& record,
                                           const std::optional<GameRecorder::ExpectedOutcome>& expected) {
  Result result;
  if (!Load(&result.error)) return result;
  World& w = *m_world;
  if (replay) {
    if (!GameScene::PlayReplay(1, record, "battlerun", -1, false)) {
      result.error = "the record cannot be replayed";
      return result;
    }
    // After the import, which forgets any earlier expectation.
    if (expected) GameRecorder::Instance()->SetExpectedOutcome(*expected);
  } else {
    GameScene::CallGameScene(1, false, "", nullptr, false, false, false, 0, nullptr);
  }
  if (!w.sw.SettleMove() || GameScene::Find() == nullptr) {
    result.error = "the battle scene did not start";
    return result;
  }
  result.loaded = true;
  m_nextDeploy = 0;
  m_commandState = m_setup.commandSeed.value_or(0) * 2654435761ull + 1;
  GameSystem& system = *GameSystem::Instance();
  int last = INT_MIN;
  int issued = INT_MIN;
  // Loading and the start presentation take frames too; enough for any start.
  const int maxFrames = m_setup.maxTicks * 4 + 3000;
  // Found once: a search per frame would cost more than a tick.
  const engine::Ref<GameScene> scene = GameScene::Find();
  bool autoSkillOn = false;
  for (int frame = 0; frame < maxFrames && w.parts->reports.empty(); ++frame) {
    if (scene == nullptr) break;
    // A replay reports nothing: the phase tells the end alike in both.
    if (scene->Phase() == eGamePhase::Victory || scene->Phase() == eGamePhase::Defeat) {
      result.end = scene->Phase();
      break;
    }
    const int now = system.GameTime();
    // The start presentation switches the toggle off; the player turns it on once the battle runs.
    if (!replay && m_setup.autoSkill && !autoSkillOn && scene->Phase() == eGamePhase::Main) {
      scene->SetAutoSkill(true);
      autoSkillOn = true;
    }
    if (!replay && scene->Phase() == eGamePhase::Main && now != issued) {
      issued = now;
      IssueScript(now);
      if (m_setup.commandSeed) IssueRandom(now);
    }
    // One battle tick a frame whatever the game speed: a faster battle gets shorter frames, so that a
    // live run at a raised speed steps as its replay, which plays at the normal speed.
    const float scale = engine::Time::timeScale();
    w.sw.world.Step(1, scale > 1.f ? 1.f / (30.f * scale) : 1.f / 30.f);
    const int time = system.GameTime();
    if (time != last && time >= 0) {
      last = time;
      result.hashes.push_back({time, StateHash()});
      if (m_setup.onTick) m_setup.onTick(time);
      if (time >= m_setup.maxTicks) break;
    }
  }
  // A run cut at the tick its battle ended on still has that end.
  if (!result.end && scene != nullptr && (scene->Phase() == eGamePhase::Victory || scene->Phase() == eGamePhase::Defeat))
    result.end = scene->Phase();
  if (!result.end && !w.parts->reports.empty()) result.end = w.parts->reports.front();
  result.rating = system.GetEvaluation();
  result.kills = system.KillCount();
  result.ticks = std::max(0, last);
  result.coreLife = system.CoreLife();
  result.liveEnemies = static_cast<int>(EnemyManager::Instance()->GetBattleObjects().size());
  result.tokens = static_cast<int>(TokenManager::Instance()->GetBattleObjects().size());
  result.areaBuffs = static_cast<int>(BuffManager::Instance()->AreaBuffList().size());
  result.seed = GameRecorder::Instance()->Seed();
  result.enemies = m_setup.enemies;
  result.digest = Digest(result.hashes);
  if (replay && expected) {
    result.outcomeDifference =
        GameRecorder::Instance()->CompareOutcome(result.end == eGamePhase::Victory, result.rating, result.kills);
  }
  if (!replay) {
    result.commands = static_cast<int>(GameRecorder::Instance()->RecordDataList().size());
    result.record = GameRecorder::Instance()->Export();
  }
  return result;
}

void HeadlessBattle::IssueScript(int tick) { IssueDeploys(m_setup.script, &m_nextDeploy, tick); }

std::optional<std::vector<HeadlessBattle::Deploy>> HeadlessBattle::ParseScript(const std::string& text) {
  std::vector<Deploy> script;
  std::istringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    Deploy d;
    char c1 = 0, c2 = 0;
    std::istringstream fields(item);
    if (!(fields >> d.tick >> c1 >> d.slot >> c2 >> d.pointId) || c1 != ':' || c2 != ':') return std::nullopt;
    script.push_back(d);
  }
  return script;
}

void HeadlessBattle::IssueDeploys(const std::vector<Deploy>& script, std::size_t* next, int tick) {
  while (*next < script.size() && script[*next].tick <= tick) {
    const Deploy& deploy = script[*next];
    const auto& bar = PlayerManager::Instance()->StandbyPlayerController.StandbyDataList();
    const auto& points = GameSystem::Instance()->SummonPointManager();
    if (deploy.slot < 0 || deploy.slot >= static_cast<int>(bar.size()) || bar[deploy.slot] == nullptr ||
        points == nullptr) {
      ++*next;
      continue;
    }
    const auto& entry = bar[deploy.slot];
    if (entry->StandbyCount() > 0 || entry->SummonCost() > SortieCostManager::Instance()->GetPoint()) return;
    ++*next;
    GameCmdExecuter::Instance()->CallSummonAction(entry->Index(), points->GetPoint(deploy.pointId), {}, false);
  }
}

// A player who acts now and then: deploys what the pool can pay for on a free point, uses a
// deployed unit's skill, takes a unit back, moves one to a point it can reach (each card moves its
// own way: walk, rush, warp, shoot or fly), or presses the speed button. Its own generator: the
// battle's stays untouched.
void HeadlessBattle::IssueRandom(int) {
  const auto next = [this](uint32_t bound) {
    m_commandState ^= m_commandState << 13;
    m_commandState ^= m_commandState >> 7;
    m_commandState ^= m_commandState << 17;
    return bound == 0 ? 0u : static_cast<uint32_t>(m_commandState % bound);
  };
  if (next(20) != 0) return;
  const uint32_t kind = next(12);
  const auto& units = PlayerManager::Instance()->GetBattleObjects();
  if (kind < 6) {
    const auto& bar = PlayerManager::Instance()->StandbyPlayerController.StandbyDataList();
    const auto& points = GameSystem::Instance()->SummonPointManager();
    if (bar.empty() || points == nullptr || points->Points().empty()) return;
    const auto& entry = bar[next(static_cast<uint32_t>(bar.size()))];
    if (entry == nullptr || entry->SummonCost() > SortieCostManager::Instance()->GetPoint()) return;
    std::vector<std::shared_ptr<SummonPoint>> free;
    for (const auto& [id, point] : points->Points())
      if (point != nullptr && !point->IsSummoned()) free.push_back(point);
    if (free.empty()) return;
    GameCmdExecuter::Instance()->CallSummonAction(entry->Index(), free[next(static_cast<uint32_t>(free.size()))], {},
                                                  false);
  } else if (kind == 11) {
    if (const engine::Ref<GameScene> scene = GameScene::Find()) scene->Input().OnSpeedButton();
  } else if (!units.empty()) {
    Player* unit = units[next(static_cast<uint32_t>(units.size()))].get();
    if (unit == nullptr) return;
    if (kind < 9) {
      GameCmdExecuter::Instance()->ActExecutePlayerSkill(unit, false);
    } else if (kind == 9) {
      GameCmdExecuter::Instance()->ActEvacuate(unit);
    } else {
      MoveToReachablePoint(unit, next(1u << 16));
    }
  }
}

bool HeadlessBattle::MoveToReachablePoint(Player* unit, uint32_t pick) {
  if (unit == nullptr || !unit->IsMovePossible()) return false;
  // As the player's long press does: the reachable points first, then the one chosen.
  std::vector<std::shared_ptr<SummonPoint>> free;
  for (const auto& point : CharacterMovement::GetPickupableConnectPoint(unit))
    if (point != nullptr && !point->IsSummoned() && point != unit->GetSummonPoint()) free.push_back(point);
  if (free.empty()) return false;
  return GameCmdExecuter::Instance()->ActMoveTargetPoint(unit, free[pick % free.size()], false);
}

uint64_t HeadlessBattle::StateHash() {
  StateMix mix;
  const GameSystem& system = *GameSystem::Instance();
  const engine::XorShift128::State random = GameRandom::GetState();
  mix.Add(StateMix::Word(system.GameTime(), system.CoreLife()), StateMix::Word(system.KillCount(), 0));
  mix.Add(StateMix::Word(random.x, random.y), StateMix::Word(random.z, random.w));
  HashObjects(mix, *PlayerManager::Instance());
  HashObjects(mix, *EnemyManager::Instance());
  HashObjects(mix, *TokenManager::Instance());
  return mix.Value();
}

uint64_t HeadlessBattle::Digest(const std::vector<TickHash>& hashes) {
  StateMix mix;
  for (const TickHash& t : hashes) mix.Add(static_cast<uint32_t>(t.tick), t.hash);
  return mix.Value();
}

std::optional<int> HeadlessBattle::FirstDifference(const std::vector<TickHash>& a, const std::vector<TickHash>& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i].tick != b[i].tick || a[i].hash != b[i].hash) return std::min(a[i].tick, b[i].tick);
  }
  if (a.size() == b.size()) return std::nullopt;
  return a.size() > n ? a[n].tick : b[n].tick;
}

std::string HeadlessBattle::Outcome(const Result& result) {
  return std::string("result ") + PhaseName(result.end) + " rating " + std::to_string(result.rating) + " kills " +
         std::to_string(result.kills) + " ticks " + std::to_string(result.ticks);
}

namespace {
// Before the result line: a reader that takes the last "#" line for the result still finds it.
constexpr std::string_view SizeLine = "# enemies ";
constexpr std::string_view CountLine = "# hashes ";
constexpr std::string_view OptionLine = "# option ";
}  // namespace

std::string HeadlessBattle::WriteHashes(const Result& result, const RunOptions& options) {
  std::ostringstream out;
  if (result.enemies > 0) out << SizeLine << result.enemies << "\n";
  out << CountLine << result.hashes.size() << "\n";
  for (const auto& [name, value] : options) out << OptionLine << name << ' ' << value << "\n";
  out << "# " << Outcome(result) << "\n";
  for (const TickHash& t : result.hashes) out << t.tick << ' ' << std::hex << t.hash << std::dec << '\n';
  return out.str();
}

std::optional<std::vector<HeadlessBattle::TickHash>> HeadlessBattle::ReadHashes(const std::string& text,
                                                                               std::string* outcome, int* enemies,
                                                                               RunOptions* options, std::string* error) {
  std::vector<TickHash> hashes;
  std::istringstream in(text);
  std::string line;
  if (enemies != nullptr) *enemies = 0;
  if (options != nullptr) options->clear();
  std::optional<std::size_t> count;
  int number = 0;
  auto refuse = [&](const std::string& why) -> std::optional<std::vector<TickHash>> {
    if (error != nullptr) *error = why;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++number;
    if (line.empty()) continue;
    if (line.starts_with(SizeLine)) {
      std::istringstream fields(line.substr(SizeLine.size()));
      int size = 0;
      std::string rest;
      if (!(fields >> size) || size <= 0 || (fields >> rest)) return refuse("damaged at line " + std::to_string(number));
      if (enemies != nullptr) *enemies = size;
      continue;
    }
    if (line.starts_with(CountLine)) {
      std::istringstream fields(line.substr(CountLine.size()));
      std::size_t n = 0;
      std::string rest;
      if (!(fields >> n) || (fields >> rest)) return refuse("damaged at line " + std::to_string(number));
      count = n;
      continue;
    }
    if (line.starts_with(OptionLine)) {
      // The value is the rest of the line: a folder's name may hold spaces.
      const std::string field = line.substr(OptionLine.size());
      const auto space = field.find(' ');
      if (space == std::string::npos || space + 1 >= field.size() || !field.starts_with("--"))
        return refuse("damaged at line " + std::to_string(number));
      if (options != nullptr) options->emplace_back(field.substr(0, space), field.substr(space + 1));
      continue;
    }
    if (line[0] == '#') {
      if (outcome != nullptr) *outcome = line.size() > 2 ? line.substr(2) : std::string();
      continue;
    }
    std::istringstream fields(line);
    TickHash t;
    std::string hash, rest;
    const bool hex = (fields >> t.tick >> hash) && !(fields >> rest) && !hash.empty() && hash.size() <= 16 &&
                     hash.find_first_not_of("0123456789abcdef") == std::string::npos;
    // A last line without its end was cut inside it (its hash may be a prefix of the real one).
    if (in.eof() && !text.ends_with('\n'))
      return refuse("cut short: its last line (" + std::to_string(number) + ") has no end");
    if (!hex) return refuse("damaged at line " + std::to_string(number));
    t.hash = std::stoull(hash, nullptr, 16);
    hashes.push_back(t);
  }
  if (count && hashes.size() != *count)
    return refuse(hashes.size() < *count ? "cut short: " + std::to_string(hashes.size()) + " of its " +
                                               std::to_string(*count) + " ticks are there"
                                         : "damaged: " + std::to_string(hashes.size()) + " ticks, not the " +
                                               std::to_string(*count) + " it names");
  return hashes;
}

std::string HeadlessBattle::WriteLogEntry(const Result& result, const std::string& logFileName) {
  pav::api::BattleLog log;
  log.log_file_name = logFileName;
  log.quest_id = 1;
  if (result.end == eGamePhase::Victory) log.result = "COMPLETE";
  if (result.end == eGamePhase::Defeat) log.result = "FAILURE";
  log.rating = result.rating;
  log.defeat = result.kills;
  return engine::json::ToText(log, 1) + "\n";
}

std::optional<GameRecorder::ExpectedOutcome> HeadlessBattle::ReadLogEntry(const std::string& text) {
  const auto log = engine::json::FromText<pav::api::BattleLog>(text);
  if (!log) return std::nullopt;
  GameRecorder::ExpectedOutcome expected;
  if (log->result == "COMPLETE") expected.victory = true;
  if (log->result == "FAILURE") expected.victory = false;
  expected.rating = log->rating;
  expected.defeat = log->defeat;
  return expected;
}

std::vector<HeadlessBattle::NamedBattle> HeadlessBattle::DigestBattles() {
  std::vector<NamedBattle> battles;
  Setup held;
  held.coreLife = 2;
  held.script = {{30, 0, 1}, {120, 1, 2}};
  battles.push_back({"sample-held", held});
  Setup lost;
  lost.coreLife = 2;
  lost.script = {{2500, 1, 2}};
  battles.push_back({"sample-lost", lost});
  Setup reference = Reference(150);
  reference.maxTicks = 900;
  battles.push_back({"reference-150", reference});
  Setup random = Reference(50);
  random.maxTicks = 1500;
  random.commandSeed = 7;
  battles.push_back({"reference-50-random-7", random});
  return battles;
}

std::string HeadlessBattle::WriteDigests(const std::map<std::string, uint64_t>& digests) {
  std::ostringstream out;
  out << "# The digests of the battles the runner names, as the release build gives them.\n"
         "# Written by: build/rel/tools/battlerun --write-digests tools/battlerun/digests.txt\n";
  for (const auto& [name, digest] : digests) out << name << ' ' << std::hex << digest << std::dec << '\n';
  return out.str();
}

std::optional<std::map<std::string, uint64_t>> HeadlessBattle::ReadDigests(const std::string& text) {
  std::map<std::string, uint64_t> digests;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    uint64_t digest = 0;
    if (!(fields >> name >> std::hex >> digest)) return std::nullopt;
    digests[name] = digest;
  }
  return digests;
}
