/*
 * Builds one battle from local data, steps it without a player or a screen, and returns a state
 * hash per tick together with the outcome. Load fills a fresh World with settings, clock, tables,
 * packs, quest and deck, and binds the services the scene asks for; the scene can start once that
 * has succeeded. Run then drives the frames: a live run issues scripted and random commands and
 * exports a record, while a replay takes its commands from such a record. CheckSeed chains the two
 * and compares their hashes. Much of the state lives in process-wide singletons and service
 * bindings, so battles are run one after another.
 */
#include "HeadlessBattle.h"
#include "HeadlessHost.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <fstream>
#include <sstream>
#include <string_view>

#include "account/battle/CharacterResourceLoader.h"
#include "account/mirror/UserData.h"
#include "account/states/TemporaryData.h"
#include "account/units/GameDataFactory.h"
#include "battle/core/cost/SortieCostManager.h"
#include "battle/core/random/GameRandom.h"
#include "battle/core/system/GameSystem.h"
#include "battle/core/world/BattleWorld.h"
#include "battle/hud/BattleHudViews.h"
#include "battle/hud/BattleSceneParts.h"
#include "battle/scene/end/standins/BattleEndNeighboursStandIn.h"
#include "battle/scene/game/GameScene.h"
#include "battle/scene/input/BattleInput.h"
#include "battle/stage/commands/GameCmdExecuter.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/stage/relocation/CharacterMovement.h"
#include "battle/stage/replay/GameRecorder.h"
#include "battle/talents/abilities/BattleTalentMaker.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/units/tokens/TokenManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/core/Time.h"
#include "engine/json/Record.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "engine/time/DateTime.h"
#include "engine/ui/UiTemplateTypes.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/save/cSaveUtl.h"
#include "foundation/settings/ClientSettings.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/ExtraDefineManager.h"
#include "masterdata/cMasterDataSource.h"
#include "masterdata/quest/QuestDataBase.h"
#include "server/records/game/BattleLogRows.h"
#include "story/battle/BattleEntryNeighbours.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened yields empty text, not an error. The JSON callers then see a failed
// parse, so a missing file and a malformed one take the same path.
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
  // Run's loop stops as soon as this list is non-empty, and falls back to its first entry when the
  // scene's phase names no end.
  void FinishServerFunc(eGamePhase phase) override { reports.push_back(phase); }
  std::vector<eGamePhase> reports;
  // Not owned. Load copies it from the setup; null means the steps run untimed.
  HeadlessBattle::StepTimes* times = nullptr;

  // The Base:: qualification inside the lambda, here and in the overrides below, bypasses virtual
  // dispatch. A plain b.UpdateAutoSkill() would land in this override again and recurse without
  // end.
  void UpdateAutoSkill() override {
    Timed("auto_skill", [](Base& b) { b.Base::UpdateAutoSkill(); });
  }
  void BeforeAction(eBattleManager m) override {
    Timed("talent_offers", [m](Base& b) { b.Base::BeforeAction(m); });
  }
  void BuffAction() override {
    Timed("area_buffs", [](Base& b) { b.Base::BuffAction(); });
  }
  void CollisionAction() override {
    Timed("grid", [](Base& b) { b.Base::CollisionAction(); });
  }
  // The manager is captured for the call but is not part of the label, so the actions of different
  // managers are timed under one name.
  void Action(eBattleManager m) override {
    Timed("actions", [m](Base& b) { b.Base::Action(m); });
  }
  void MissileAction() override {
    Timed("missiles", [](Base& b) { b.Base::MissileAction(); });
  }
  void DamageCalcAction() override {
    Timed("damage_queue", [](Base& b) { b.Base::DamageCalcAction(); });
  }
  void DamageFieldAction() override {
    Timed("damage_fields", [](Base& b) { b.Base::DamageFieldAction(); });
  }
  void WeatherAction() override {
    Timed("weather", [](Base& b) { b.Base::WeatherAction(); });
  }
  // No one drags a unit icon or scrolls the camera here; each would search the whole scene per tick.
  bool IsCharacterGraspIconShowing() const override { return false; }
  void SetScrollActive(bool) override {}

 private:
  // Passes this object as the lambda's Base&, either directly or wrapped in the timer. The step
  // runs exactly once on the untimed path, so a change here must keep both paths calling the same
  // function.
  template <class F>
  void Timed(const char* step, F&& f) {
    if (times == nullptr) {
      f(*this);
      return;
    }
    times->Time(step, [&] { f(*this); });
  }
};

// The way home goes nowhere: the run ends when the battle reports.
class HeadlessEndNeighbours : public BattleEndNeighboursStandIn {
 public:
  void MoveHomeScene() override {}
};

// The master data read from the data folders, served from memory one frame per asset.
class HeadlessTables : public cMasterDataSource {
 public:
  // Single assets by DataPath and lists by FolderPath. LoadTables fills both before the preloads
  // run, and the paths must come from those same DataBaseManager helpers or the lookups below
  // miss.
  std::map<std::string, std::shared_ptr<engine::ScriptableAsset>> assets;
  std::map<std::string, std::vector<std::shared_ptr<engine::ScriptableAsset>>> folders;

  // The path is taken by value because the body goes on after the yield, when the caller's string
  // may be gone. An unknown path still calls back, with null, so a waiting loader gets an answer.
  engine::Routine LoadAsset(std::string path, Callback callback) override {
    co_yield nullptr;
    const auto it = assets.find(path);
    if (callback) callback(it == assets.end() ? nullptr : it->second);
  }

  // Calls back once per asset, all in the frame after the yield. An unknown folder calls back a
  // single time with null instead of staying silent.
  engine::Routine LoadAssetAll(std::string folder, Callback callback) override {
    co_yield nullptr;
    const auto it = folders.find(folder);
    if (it == folders.end()) {
      if (callback) callback(nullptr);
      co_return;
    }
    for (const auto& asset : it->second) {
      if (callback) callback(asset);
    }
  }
};

}  // namespace

// Everything one battle needs around it, made fresh and torn down whole.
class HeadlessBattle::World {
 public:
  // First made, last gone: the host's own reset at its end still reaches this battle's objects.
  BattleWorld battle;
  HeadlessHost host;
  std::shared_ptr<HeadlessTables> source = std::make_shared<HeadlessTables>();
  engine::Ref<pav::database::DataBaseManager> db;
  engine::Ref<GeneralResourceLoader> loader;
  // Keeps the bundles built by LoadPack alive for as long as the battle's World exists.
  std::vector<std::shared_ptr<engine::AssetBundle>> bundles;
  std::shared_ptr<HeadlessParts> parts = std::make_shared<HeadlessParts>();
  std::shared_ptr<HeadlessEndNeighbours> home = std::make_shared<HeadlessEndNeighbours>();

  // Starts the routine and steps the host until it stops running. No runner at all counts as done;
  // a false result means the wait ended with the routine unfinished, which Load reports as a
  // failure.
  bool Run(engine::Routine routine) {
    auto runner = CoroutineRunner::Run(std::move(routine));
    return runner == nullptr || host.StepUntil([&] { return !runner->IsRunning(); }, 2000);
  }
};

// The sample overlay is a default for the sample data alone: a setup that names its own data
// folder and no overlay runs without one.
HeadlessBattle::HeadlessBattle(Setup setup) : m_setup(std::move(setup)) {
  // The sample data with the battle tables the reference battle adds to it.
  if (m_setup.dataDir.empty()) {
    m_setup.dataDir = HeadlessHost::SourceRoot() / "data/sample/assets";
    if (m_setup.overlayDir.empty()) m_setup.overlayDir = HeadlessHost::SourceRoot() / "data/sample/reference";
  }
}

HeadlessBattle::~HeadlessBattle() = default;

// Stops at the first failure with the reason in error, which must not be null, and leaves the
// World partly filled. The order matters: settings and clock come before the components that may
// read them, tables before the preloads, and the scene registration last.
bool HeadlessBattle::Load(std::string* error) {
  m_world = std::make_unique<World>();
  World& w = *m_world;
  const fs::path settings = HeadlessHost::SourceRoot() / "data/settings/local.json";
  engine::Settings current = engine::Settings::LoadFile(settings.string());
  // Nothing is downloaded here: a bundle the packs lack fails at once instead of asking the
  // network (or whatever server listens on the local port) for its list, frame after frame.
  current.Overlay(engine::Settings::Parse(R"({"assets": {"baseUrl": "none://headless/"}})"));
  engine::Settings::SetCurrent(std::move(current));
  ClientSettings::Install(engine::Settings::Current());
  engine::RegisterUiTemplateTypes();
  engine::EngineRuntime::Install();
  // Copied so that the clock source does not refer to this object, since it is installed globally
  // and may outlive it. Every reading gives the same instant, which keeps a live run and its
  // replay from differing by the time of day; ticks outside the valid range fall back to the Unix
  // epoch.
  const int64_t clock = m_setup.clockTicks;
  engine::DateTime::SetClockSource(
      [clock] { return engine::DateTime::TryFromTicks(clock).value_or(engine::DateTime::UnixEpoch); });

  // Master data.
  pav::database::DataBaseManager::SetSource(w.source);
  w.db = engine::GameObject::Create("DataBaseManager")->AddComponent<pav::database::DataBaseManager>();
  // Base first, overlay second: LoadTables lets a later asset replace an earlier one of the same
  // name, so swapping these two lines would make the base data win.
  if (!LoadTables(m_setup.dataDir / "MdF_Output", error)) return false;
  if (!m_setup.overlayDir.empty() && !LoadTables(m_setup.overlayDir / "MdF_Output", error)) return false;
  // Both table sets must be in the source by now, because the preloads read from it. The second
  // preload starts only if the first one finished.
  if (!w.Run(w.db->PreloadBeforeTitle()) || !w.Run(w.db->Preload())) {
    *error = "the master data did not load";
    return false;
  }
  ExtraDefineManager::Instance()->Init();
  GameDataFactory::Instance()->Init();

  // Map packs: the stage names its layout, the layout its ground.
  w.loader = engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
  const std::string stage = std::to_string(m_setup.mapId);
  // Reads one integer from an asset's "data" object, through Find so that an overlay file wins. A
  // missing file, bad JSON or an absent key gives 0, and the pack name built from it then ends in
  // _0, which LoadPack reports if no such folder exists.
  const auto field = [this](const std::string& rel, const char* key) {
    const auto doc = engine::json::Json::parse(ReadText(Find(rel)), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("data")) return 0;
    return doc.at("data").value(key, 0);
  };
  // For map 2 this reads MapStage/mapStage_2/stage_2.asset. If its layout id were 5, the next step
  // would read MapLayout/mapLayout_5/layout_5.asset for the ground.
  const std::string layout =
      std::to_string(field("MapStage/mapStage_" + stage + "/stage_" + stage + ".asset", "m_layoutId"));
  const std::string ground =
      std::to_string(field("MapLayout/mapLayout_" + layout + "/layout_" + layout + ".asset", "m_groundId"));
  for (const std::string& pack :
       {"MapStage/mapStage_" + stage, "MapLayout/mapLayout_" + layout, "MapGround/mapGround_" + ground}) {
    if (!LoadPack(pack, error)) return false;
  }
  // Floating texts, where the data has them: nothing is downloaded here, and a template that
  // cannot load would leave its load waiting for ever, one more each time a text shows.
  for (const char* pack : {"Battle/Btl_FlyText", "Battle/Btl_Damage", "Battle/Btl_Heal", "Battle/Btl_Status"}) {
    // The error-code overloads turn an unreadable or absent folder into false instead of an
    // exception, so these optional packs are skipped quietly. One that is present but cannot be
    // built still fails the load.
    std::error_code ec;
    const bool present = fs::is_directory(m_setup.dataDir / pack, ec) ||
                         (!m_setup.overlayDir.empty() && fs::is_directory(m_setup.overlayDir / pack, ec));
    if (present && !LoadPack(pack, error)) return false;
  }

  // Figures: the sample world's one skeleton serves every unit and enemy of the sample data.
  const fs::path figurePath = HeadlessHost::SourceRoot() / "data/resources/Character/Figure/SampleFigure.json";
  const std::string figureJson = ReadText(figurePath);
  // Each resource id gets a game object of its own, built from the same text, so the cached
  // entries do not share one skeleton component.
  for (int resource : {10001, 10002, 30001}) {
    auto figure = engine::GameObject::Create("figure");
    if (!figure->AddComponent<engine::SkeletonAnimation>()->Load(figureJson)) {
      *error = "unreadable figure " + figurePath.string();
      return false;
    }
    CharacterResourceLoader::Instance()->AddCache(resource, CharacterResourceLoader::Type::DrawObject,
                                                  CharacterType::DrawIllust::Normal, figure);
  }

  // The quest and the player's deck of the two sample cards.
  cQuestData q;
  // The same number is passed to both scene starts in Run and written as quest_id by
  // WriteLogEntry; change them together.
  q.id = 1;
  q.mapDataIndex = m_setup.mapId;
  q.enemyRevision = 100;
  q.coreLife = m_setup.coreLife;
  q.sortieCost = m_setup.sortieCost;
  q.sortieCount = m_setup.sortieCount;
  q.isEndless = m_setup.endless;
  auto training = std::make_shared<cQuestTrainingDataTable>();
  training->table = m_setup.trainingEvents;
  // The rows go into the training table and their ids into the quest, which is how the quest
  // refers to them. Filling one without the other would break that link.
  for (const cQuestTrainingData& row : m_setup.trainingEvents) q.trainingIds.push_back(row.trainingId);
  QuestDataBase::Instance()->SetTables(std::make_shared<cQuestDataTable>(cQuestDataTable{{q}}),
                                       std::make_shared<cQuestChapterTable>(), std::move(training),
                                       std::make_shared<cQuestReleaseConditionDataTable>());
  std::vector<ServerData::PlayerUnit> units;
  ServerData::PlayerTeam team;
  team.teamId = 1;
  team.teamName = "";
  // Cards beyond the team's slot count are dropped without an error, so a longer deck loses its
  // tail.
  for (std::size_t i = 0; i < m_setup.deck.size() && i < ServerData::PlayerTeamSlot::kSlotCount; ++i) {
    // The inventory id ties the unit to its team slot, so both must use the same value: the third
    // card (i = 2) becomes unit 13 and sits in slot 2.
    const int invId = 11 + static_cast<int>(i);
    ServerData::PlayerUnit unit;
    unit.invId = invId;
    unit.cardId = m_setup.deck[i];
    unit.attachAbilityIds = {0, 0, 0, 0};
    units.push_back(std::move(unit));
    team.slots.slot[i] = ServerData::PlayerTeamSlot::Slot(invId, true, 0, {0, 0, 0, 0});
  }
  UserData::Instance()->SetUnitData(units);
  team.enableBomStaticBuff = false;
  UserData::Instance()->SetFormationData({team});
  // Selects the team stored just above, whose teamId is 1.
  cSaveUtl::Save<int>(1, cSaveUtl::SaveKind::SelectDeck);

  w.parts->times = m_setup.stepTimes;
  // The scene is given these parts through the locator, while the World keeps its own pointer so
  // that Run can read the reports.
  ServiceLocator::Bind<IBattleSceneParts>(w.parts);
  ServiceLocator::Bind<IBattleHudViews>(std::make_shared<BattleHudViews>());
  ServiceLocator::Bind<TalentMaker>(std::make_shared<BattleTalentMaker>());
  // The client's entry neighbours, for a player past the tutorial.
  UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-headless");
  UserData::Instance()->MetaData->TutorialProgress = TutorialManager::EndProgress;
  engine::GameObject::Create("TemporaryData")->AddComponent<TemporaryData>();
  ServiceLocator::Bind<IBattleEntryNeighbours>(std::make_shared<BattleEntryNeighbours>());
  ServiceLocator::Bind<IBattleEndNeighbours>(w.home);
  GameScene::RegisterScene();
  return true;
}

// Chooses per file, unlike LoadPack, which chooses per folder. The returned path is not checked to
// exist; ReadText turns an absent one into empty text.
fs::path HeadlessBattle::Find(const std::string& rel) const {
  std::error_code ec;
  if (!m_setup.overlayDir.empty() && fs::exists(m_setup.overlayDir / rel, ec)) return m_setup.overlayDir / rel;
  return m_setup.dataDir / rel;
}

// Expects one subfolder per table group. Files in "Data" become single assets, and those in other
// subfolders are gathered into a list per folder. It adds to what the source already holds, so it
// can be called again for the overlay. One unreadable file fails the whole load.
bool HeadlessBattle::LoadTables(const fs::path& tables, std::string* error) {
  World& w = *m_world;
  std::error_code ec;
  if (!fs::is_directory(tables, ec)) {
    *error = "no master data in " + tables.string();
    return false;
  }
  for (const auto& folder : fs::directory_iterator(tables)) {
    // Loose files beside the group folders are ignored.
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
      // Plain assignment, so here too a later load of the same name replaces the earlier one.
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

// Builds a bundle in memory from the loose files of one folder. An overlay folder replaces the
// base folder whole, with no merging, so it has to hold every file the pack needs.
bool HeadlessBattle::LoadPack(const std::string& pack, std::string* error) {
  World& w = *m_world;
  std::error_code ec;
  fs::path folder = m_setup.dataDir / pack;
  if (!m_setup.overlayDir.empty() && fs::is_directory(m_setup.overlayDir / pack, ec)) folder = m_setup.overlayDir / pack;
  if (!fs::is_directory(folder, ec)) {
    *error = "no pack " + folder.string();
    return false;
  }
  // Named by the same helper the asset loader offers for bundle file names, so that the bundle's
  // name agrees with the one derived from the pack.
  engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName(pack));
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!builder.AddAsset(entry.path().filename().string(), ReadText(entry.path()), error)) return false;
  }
  auto bytes = builder.Build(error);
  if (!bytes) return false;
  w.bundles.push_back(engine::AssetBundle::LoadFromMemory(*bytes));
  return true;
}

// Picks the largest reference size that does not exceed the request. The last match wins, so
// ReferenceSizes must stay in ascending order, and its position gives the map: the first entry is
// stage 2, the third is stage 4.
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
  // A request below the smallest size matches nothing in the loop. The enemy count is then already
  // the smallest size, and this moves a map id left at 1 to the stage belonging to it.
  if (setup.mapId == 1) setup.mapId = 2;
  setup.coreLife = 100000;
  setup.sortieCost = 200;
  setup.sortieCount = 12;
  setup.deck.clear();
  // Twelve cards, to agree with the sortie count of 12 above and the twelve points below.
  for (int id = 10101; id <= 10112; ++id) setup.deck.push_back(id);
  setup.maxTicks = 20000;
  setup.autoSkill = true;
  // Near cards on the road points of each lane, far cards beside them.
  const int points[] = {1, 6, 11, 16, 3, 8, 2, 7, 12, 17, 4, 9};
  // The entries run from {1, 0, 1} to {12, 11, 9}: one more in the first value each time, then the
  // card's position, then its point.
  for (int i = 0; i < 12; ++i) setup.script.push_back({1 + i, i, points[i]});
  return setup;
}

// Decides which size a replay should use. Equal reference sizes count as a match even when the
// numbers differ, since Reference builds the same battle for both; an empty result means that the
// two really disagree.
std::optional<int> HeadlessBattle::ReplaySize(int recorded, int given, std::string* error) {
  // With at most one usable number there is nothing to compare: a positive given size wins,
  // otherwise the recorded one is returned as it is, even if it is not positive.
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
  // Moves the fixed clock by a seed-dependent amount, so seeds differ in more than their commands:
  // seed 7 adds 733103 ticks. The cast comes before the multiplication because a large seed would
  // overflow 32 bits.
  setup.clockTicks += static_cast<int64_t>(seed) * 104729;
  setup.maxTicks = maxTicks;
  return setup;
}

// Plays the setup live, replays the record it produced, and looks for the first tick whose hashes
// differ. If either run does not load, only the seed, the time and the error are filled in.
HeadlessBattle::SeedCheck HeadlessBattle::CheckSeed(const Setup& setup) {
  SeedCheck check;
  check.seed = setup.commandSeed.value_or(0);
  const auto begin = std::chrono::steady_clock::now();
  // Declared outside the block so that the result outlives its battle. The braces destroy the live
  // battle before the replay's is built; both use the same singletons and must not overlap.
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

// Hashing has its own label so that its cost is not mistaken for battle time.
uint64_t HeadlessBattle::TimedStateHash() {
  StepTimes* times = m_setup.stepTimes;
  return times != nullptr ? times->Time("state_hash", [] { return StateHash(); }) : StateHash();
}

HeadlessBattle::Result HeadlessBattle::Play() { return Run(false, {}, std::nullopt); }

HeadlessBattle::Result HeadlessBattle::Replay(const std::string& record,
                                              const std::optional<GameRecorder::ExpectedOutcome>& expected) {
  return Run(true, record, expected);
}

// Loads, starts the scene, steps it to an end or a limit, and collects the result. When loaded
// stays false, error says why and the other fields mean nothing. Both modes share one loop so that
// their hashes are taken at the same moments.
HeadlessBattle::Result HeadlessBattle::Run(bool replay, const std::string& record,
                                           const std::optional<GameRecorder::ExpectedOutcome>& expected) {
  Result result;
  if (!Load(&result.error)) return result;
  World& w = *m_world;
  // Held until the function returns, so that the manager reads after the loop still happen inside
  // this battle's scope.
  const BattleWorld::Scope inBattle(w.battle);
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
  if (!w.host.SettleMove() || GameScene::Find() == nullptr) {
    result.error = "the battle scene did not start";
    return result;
  }
  result.loaded = true;
  m_nextDeploy = 0;
  // The generator in IssueRandom is an xorshift, which would stay at zero for ever if it started
  // there. For a 32-bit seed the product fits in 64 bits, so adding 1 guarantees a non-zero state:
  // seed 0 starts at 1, seed 7 at 18581050328.
  m_commandState = m_setup.commandSeed.value_or(0) * 2654435761ull + 1;
  GameSystem& system = *GameSystem::Instance();
  // Below any real tick, so that tick 0 counts as new both for hashing and for issuing commands.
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
    // Commands go in once per tick, before the step that plays it. Several frames can show the
    // same tick, and without the issued check the script and the random player would act again on
    // each. A replay skips this, as its commands come from the record.
    if (!replay && scene->Phase() == eGamePhase::Main && now != issued) {
      issued = now;
      IssueScript(now);
      if (m_setup.commandSeed) IssueRandom(now);
    }
    // One battle tick a frame whatever the game speed: a faster battle gets shorter frames, so that a
    // live run at a raised speed steps as its replay, which plays at the normal speed.
    const float scale = engine::Time::timeScale();
    // At time scale 2 the frame is 1/60 s, which the scale brings back to 1/30 s of battle time. A
    // scale of 1 or less keeps the 1/30 s frame.
    w.host.Step(1, scale > 1.f ? 1.f / (30.f * scale) : 1.f / 30.f);
    const int time = system.GameTime();
    // Takes one hash per new tick and skips frames where the clock stands still or is still
    // negative.
    if (time != last && time >= 0) {
      last = time;
      result.hashes.push_back({time, TimedStateHash()});
      if (m_setup.onTick) m_setup.onTick(time);
      if (time >= m_setup.maxTicks) break;
    }
  }
  // A run cut at the tick its battle ended on still has that end.
  if (!result.end && scene != nullptr && (scene->Phase() == eGamePhase::Victory || scene->Phase() == eGamePhase::Defeat))
    result.end = scene->Phase();
  // The phase has priority; the report is used when the loop ended on one and the phase shows
  // neither victory nor defeat.
  if (!result.end && !w.parts->reports.empty()) result.end = w.parts->reports.front();
  result.rating = system.GetEvaluation();
  result.kills = system.KillCount();
  // A run that never reached a tick still has INT_MIN here and reports 0.
  result.ticks = std::max(0, last);
  result.coreLife = system.CoreLife();
  result.liveEnemies = static_cast<int>(EnemyManager::Instance()->GetBattleObjects().size());
  result.tokens = static_cast<int>(TokenManager::Instance()->GetBattleObjects().size());
  result.areaBuffs = static_cast<int>(BuffManager::Instance()->AreaBuffList().size());
  result.seed = GameRecorder::Instance()->Seed();
  result.enemies = m_setup.enemies;
  result.digest = Digest(result.hashes);
  if (replay && expected) {
    // A replay cut short before its end is compared as not won.
    result.outcomeDifference =
        GameRecorder::Instance()->CompareOutcome(result.end == eGamePhase::Victory, result.rating, result.kills);
  }
  if (!replay) {
    // Exported from live runs alone; a replay leaves both fields at their defaults.
    result.commands = static_cast<int>(GameRecorder::Instance()->RecordDataList().size());
    result.record = GameRecorder::Instance()->Export();
  }
  return result;
}

// m_nextDeploy carries the position in the script from tick to tick; Run resets it before the
// first frame.
void HeadlessBattle::IssueScript(int tick) { IssueDeploys(m_setup.script, &m_nextDeploy, tick); }

// A player who acts now and then: deploys what the pool can pay for on a free point, uses a
// deployed unit's skill, takes a unit back, moves one to a point it can reach (each card moves its
// own way: walk, rush, warp, shoot or fly), or presses the speed button. Its own generator: the
// battle's stays untouched.
void HeadlessBattle::IssueRandom(int) {
  // Every call advances the state, even with a bound of 0. Adding, removing or reordering draws
  // therefore changes all later commands of a seed, and with them the digest of the random battle
  // in DigestBattles.
  const auto next = [this](uint32_t bound) {
    m_commandState ^= m_commandState << 13;
    m_commandState ^= m_commandState >> 7;
    m_commandState ^= m_commandState << 17;
    return bound == 0 ? 0u : static_cast<uint32_t>(m_commandState % bound);
  };
  // Acts on about one tick in twenty.
  if (next(20) != 0) return;
  // Of the twelve values, 0 to 5 deploy, 6 to 8 use a skill, 9 takes a unit back, 10 moves one and
  // 11 presses the speed button. Values 6 to 10 do nothing while no unit is deployed.
  const uint32_t kind = next(12);
  const auto& units = PlayerManager::Instance()->GetBattleObjects();
  if (kind < 6) {
    const auto& bar = PlayerManager::Instance()->StandbyPlayerController.StandbyDataList();
    const auto& points = GameSystem::Instance()->SummonPointManager();
    if (bar.empty() || points == nullptr || points->Points().empty()) return;
    const auto& entry = bar[next(static_cast<uint32_t>(bar.size()))];
    // A card that costs too much ends the turn; no other card is tried.
    if (entry == nullptr || entry->SummonCost() > SortieCostManager::Instance()->GetPoint()) return;
    std::vector<std::shared_ptr<SummonPoint>> free;
    for (const auto& [id, point] : points->Points())
      if (point != nullptr && !point->IsSummoned()) free.push_back(point);
    if (free.empty()) return;
    GameCmdExecuter::Instance()->QueueSummonAction(entry->Index(), free[next(static_cast<uint32_t>(free.size()))], {},
                                                   false);
  } else if (kind == 11) {
    if (const engine::Ref<GameScene> scene = GameScene::Find()) scene->Input().OnSpeedButton();
  } else if (!units.empty()) {
    Player* unit = units[next(static_cast<uint32_t>(units.size()))].get();
    if (unit == nullptr) return;
    if (kind < 9) {
      GameCmdExecuter::Instance()->QueueExecutePlayerSkill(unit);
    } else if (kind == 9) {
      GameCmdExecuter::Instance()->QueueEvacuate(unit);
    } else {
      // The number is drawn before the reachable points are known, so the generator advances
      // equally whether or not the move turns out to be possible.
      MoveToReachablePoint(unit, next(1u << 16));
    }
  }
}

// Returns false when the unit cannot move or no reachable point is free. The pick may be any
// number, as it is reduced to the list: 10 with four free points takes index 2.
bool HeadlessBattle::MoveToReachablePoint(Player* unit, uint32_t pick) {
  if (unit == nullptr || !unit->IsMovePossible()) return false;
  // As the player's long press does: the reachable points first, then the one chosen.
  std::vector<std::shared_ptr<SummonPoint>> free;
  for (const auto& point : CharacterMovement::GetPickupableConnectPoint(unit))
    if (point != nullptr && !point->IsSummoned() && point != unit->GetSummonPoint()) free.push_back(point);
  if (free.empty()) return false;
  return GameCmdExecuter::Instance()->QueueMoveTargetPoint(unit, free[pick % free.size()]);
}

// The text form of an outcome, which ReadLogEntry turns back into an expectation. A run without
// victory or defeat leaves the log's result field as constructed.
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

// Empty when the text does not parse. A result other than the two known words leaves victory
// untouched, so the rating and kill count are still carried over.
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

// The names are the keys of the digest file. They must be unique and free of spaces, since
// ReadDigests splits each line at whitespace, and a renamed battle no longer matches its stored
// line.
std::vector<HeadlessBattle::NamedBattle> HeadlessBattle::DigestBattles() {
  std::vector<NamedBattle> battles;
  Setup held;
  held.coreLife = 2;
  held.script = {{30, 0, 1}, {120, 1, 2}};
  battles.push_back({"sample-held", held});
  Setup lost;
  lost.coreLife = 2;
  // The same core life as the battle above, but a single late entry at 2500 in place of those at
  // 30 and 120.
  lost.script = {{2500, 1, 2}};
  battles.push_back({"sample-lost", lost});
  Setup reference = Reference(150);
  // Cuts the reference limit of 20000 ticks, so the digest covers the hashes up to that tick.
  reference.maxTicks = 900;
  battles.push_back({"reference-150", reference});
  Setup random = Reference(50);
  random.maxTicks = 1500;
  random.commandSeed = 7;
  battles.push_back({"reference-50-random-7", random});
  return battles;
}

// One "name hex" line per battle below the comment lines. The map keeps names sorted, so equal
// digests always give the same text.
std::string HeadlessBattle::WriteDigests(const std::map<std::string, uint64_t>& digests) {
  std::ostringstream out;
  out << "# The digests of the battles the runner names, as the release build gives them.\n"
         "# Written by: build/release/tools/battlerun --write-digests tools/battlerun/digests.txt\n";
  for (const auto& [name, digest] : digests) out << name << ' ' << std::hex << digest << std::dec << '\n';
  return out.str();
}

// Reads what WriteDigests writes; a digest of 255 is stored as ff and comes back as 255. One
// malformed line rejects the whole text, so a damaged file is not taken for a shorter one.
std::optional<std::map<std::string, uint64_t>> HeadlessBattle::ReadDigests(const std::string& text) {
  std::map<std::string, uint64_t> digests;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    uint64_t digest = 0;
    // The base is switched before the number is read; in decimal, a digest such as ff would fail.
    // A value too large for 64 bits fails too.
    if (!(fields >> name >> std::hex >> digest)) return std::nullopt;
    // If a name appears twice, the later line wins.
    digests[name] = digest;
  }
  return digests;
}
