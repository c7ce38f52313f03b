// The sample quest and the reference battle run headless through the command layer: won and lost
// by the player's deploys, recorded, exported, imported and replayed with equal state on every tick.

#include "HeadlessBattle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "HeadlessHost.h"
#include "battle/core/cost/SortieCostManager.h"
#include "battle/core/random/GameRandom.h"
#include "battle/core/system/GameSystem.h"
#include "battle/core/timers/InGameTimerManager.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/replay/GameRecorder.h"
#include "battle/stage/waves/MapStageEntryController.h"
#include "battle/stage/weather/WeatherManager.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/lifecycle/TalentData.h"
#include "battle/talents/skills/Skill.h"
#include "battle/units/buffs/BuffBase.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/fields/DamageField.h"
#include "battle/units/fields/DamageFieldManager.h"
#include "battle/units/missiles/Missile.h"
#include "battle/units/missiles/MissileManager.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/units/tokens/TokenManager.h"
#include "engine/json/Json.h"

namespace {

using Deploy = HeadlessBattle::Deploy;

HeadlessBattle::Result PlayLive(HeadlessBattle::Setup setup) {
  HeadlessBattle battle(std::move(setup));
  return battle.Play();
}

HeadlessBattle::Result PlayReplay(HeadlessBattle::Setup setup, const std::string& record,
                                  const std::optional<GameRecorder::ExpectedOutcome>& expected = std::nullopt) {
  HeadlessBattle battle(std::move(setup));
  return battle.Replay(record, expected);
}

// The actions of a record of one kind.
int CountActions(const std::string& record, eUserRecordType type) {
  int n = 0;
  const auto doc = engine::json::Json::parse(record);
  for (const auto& action : doc.at("action"))
    if (action.at("type").get<int>() == static_cast<int>(type)) ++n;
  return n;
}

// The record with its first command one tick later.
std::string MoveFirstCommand(const std::string& record) {
  auto doc = engine::json::Json::parse(record);
  auto& actions = doc.at("action");
  if (!actions.empty()) actions[0]["frame"] = actions[0].at("frame").get<int>() + 1;
  return doc.dump();
}

struct QuestCase {
  const char* name;
  int coreLife;
  std::vector<Deploy> script;
  eGamePhase end;
};

class SampleQuestByDeploys : public ::testing::TestWithParam<QuestCase> {};

TEST_P(SampleQuestByDeploys, EndsAsTheDeploysDecideAndReplaysTickForTick) {
  const QuestCase& c = GetParam();
  HeadlessBattle::Setup setup;
  setup.coreLife = c.coreLife;
  setup.script = c.script;
  const HeadlessBattle::Result live = PlayLive(setup);
  ASSERT_TRUE(live.loaded) << live.error;
  ASSERT_TRUE(live.end) << HeadlessBattle::Outcome(live);
  EXPECT_EQ(*live.end, c.end) << HeadlessBattle::Outcome(live);
  EXPECT_EQ(live.commands, static_cast<int>(c.script.size()));  // each deploy went through the command layer
  ASSERT_FALSE(live.record.empty());

  const HeadlessBattle::Result replay = PlayReplay(setup, live.record);
  ASSERT_TRUE(replay.loaded) << replay.error;
  EXPECT_EQ(HeadlessBattle::FirstDifference(live.hashes, replay.hashes), std::nullopt);
  EXPECT_EQ(replay.digest, live.digest);
  EXPECT_EQ(HeadlessBattle::Outcome(replay), HeadlessBattle::Outcome(live));
  EXPECT_EQ(replay.seed, live.seed);

  // Without hashes the log entry's end is what a replay is held to.
  const auto logged = HeadlessBattle::ReadLogEntry(HeadlessBattle::WriteLogEntry(live, "sample"));
  ASSERT_TRUE(logged);
  EXPECT_EQ(logged->victory, c.end == eGamePhase::Victory);
  const HeadlessBattle::Result checked = PlayReplay(setup, live.record, logged);
  EXPECT_EQ(checked.outcomeDifference, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, SampleQuestByDeploys,
                         ::testing::Values(
                             // The far card deployed early shoots all three down before the core falls.
                             QuestCase{"HeldByTwoDeploys", 2, {{30, 0, 1}, {120, 1, 2}}, eGamePhase::Victory},
                             // The same core with the far card deployed late falls.
                             QuestCase{"LostWithOneLateDeploy", 2, {{2500, 1, 2}}, eGamePhase::Defeat}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeadlessBattleReplay, AMovedCommandIsFoundAtTheTickItChanges) {
  HeadlessBattle::Setup setup;
  setup.coreLife = 2;
  setup.script = {{30, 0, 1}, {120, 1, 2}};
  const HeadlessBattle::Result live = PlayLive(setup);
  ASSERT_TRUE(live.loaded) << live.error;
  ASSERT_GT(live.commands, 0);
  const HeadlessBattle::Result moved = PlayReplay(setup, MoveFirstCommand(live.record));
  ASSERT_TRUE(moved.loaded) << moved.error;
  const int frame = engine::json::Json::parse(live.record).at("action").at(0).at("frame").get<int>();
  ASSERT_GE(frame, 30);  // the deploy waited for the pool
  const auto tick = HeadlessBattle::FirstDifference(live.hashes, moved.hashes);
  ASSERT_TRUE(tick);
  EXPECT_GE(*tick, frame);
  EXPECT_LE(*tick, frame + 2);
}

TEST(HeadlessBattleReplay, AnEndOtherThanTheLogEntrysIsNamed) {
  HeadlessBattle::Setup setup;
  setup.coreLife = 2;
  setup.script = {{30, 0, 1}, {120, 1, 2}};
  const HeadlessBattle::Result live = PlayLive(setup);
  ASSERT_TRUE(live.loaded) << live.error;
  ASSERT_EQ(live.end, eGamePhase::Victory);
  GameRecorder::ExpectedOutcome other;
  other.victory = false;
  other.rating = live.rating + 1;
  other.defeat = live.kills;
  const HeadlessBattle::Result replay = PlayReplay(setup, live.record, other);
  ASSERT_TRUE(replay.loaded) << replay.error;
  EXPECT_NE(replay.outcomeDifference.find("result defeat in the log, victory in the replay"), std::string::npos)
      << replay.outcomeDifference;
  EXPECT_NE(replay.outcomeDifference.find("rating"), std::string::npos) << replay.outcomeDifference;
  EXPECT_EQ(replay.outcomeDifference.find("defeat count"), std::string::npos) << replay.outcomeDifference;

  EXPECT_EQ(HeadlessBattle::ReadLogEntry("not json"), std::nullopt);
  // A run cut before its end knows no result.
  HeadlessBattle::Result cut = live;
  cut.end.reset();
  const auto entry = HeadlessBattle::ReadLogEntry(HeadlessBattle::WriteLogEntry(cut, "cut"));
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->victory, std::nullopt);
  EXPECT_EQ(entry->rating, live.rating);
  EXPECT_EQ(entry->defeat, live.kills);
}

TEST(HeadlessBattleReplay, HashesRoundTripAndDifferencesAreNamed) {
  HeadlessBattle::Result r;
  r.end = eGamePhase::Victory;
  r.rating = 3;
  r.kills = 3;
  r.ticks = 2;
  r.hashes = {{0, 0xabcdef0123456789ull}, {1, 7}, {2, 0}};
  std::string outcome;
  const auto read = HeadlessBattle::ReadHashes(HeadlessBattle::WriteHashes(r), &outcome);
  ASSERT_TRUE(read);
  EXPECT_EQ(HeadlessBattle::FirstDifference(*read, r.hashes), std::nullopt);
  EXPECT_EQ(outcome, HeadlessBattle::Outcome(r));
  EXPECT_EQ(HeadlessBattle::ReadHashes("0 1\nnot a line\n"), std::nullopt);

  struct Case {
    std::vector<HeadlessBattle::TickHash> other;
    std::optional<int> first;
  };
  for (const Case& c : std::vector<Case>{{{{0, 0xabcdef0123456789ull}, {1, 8}, {2, 0}}, 1},
                                         {{{0, 0xabcdef0123456789ull}, {1, 7}}, 2},
                                         {{{0, 1}}, 0},
                                         {r.hashes, std::nullopt}}) {
    EXPECT_EQ(HeadlessBattle::FirstDifference(r.hashes, c.other), c.first);
    EXPECT_EQ(HeadlessBattle::FirstDifference(c.other, r.hashes), c.first);
  }
}

// The hashes file names the reference size, so a replay needs no --enemies; files written before
// it did still read, and a damaged size line is refused.
TEST(HeadlessBattleReplay, TheHashesFileCarriesTheBattlesSize) {
  HeadlessBattle::Result r;
  r.end = eGamePhase::Victory;
  r.ticks = 1;
  r.hashes = {{0, 5}, {1, 6}};
  r.enemies = 150;
  const std::string written = HeadlessBattle::WriteHashes(r);
  std::string outcome;
  int enemies = -1;
  const auto read = HeadlessBattle::ReadHashes(written, &outcome, &enemies);
  ASSERT_TRUE(read);
  EXPECT_EQ(enemies, 150);
  EXPECT_EQ(outcome, HeadlessBattle::Outcome(r));
  EXPECT_EQ(HeadlessBattle::FirstDifference(*read, r.hashes), std::nullopt);
  // The result stays the last "#" line, as readers without the size take it.
  EXPECT_LT(written.find("# enemies 150\n"), written.find("# result"));

  struct Case {
    const char* text;
    bool readable;
    int enemies;
  };
  for (const Case& c : std::vector<Case>{{"# result none rating 0 kills 0 ticks 1\n0 5\n1 6\n", true, 0},
                                         {"# enemies 600\n# result none rating 0 kills 0 ticks 1\n0 5\n", true, 600},
                                         {"# enemies many\n0 5\n", false, 0},
                                         {"# enemies 0\n0 5\n", false, 0},
                                         {"# enemies -50\n0 5\n", false, 0},
                                         {"# enemies 150 300\n0 5\n", false, 0}}) {
    enemies = -1;
    const auto hashes = HeadlessBattle::ReadHashes(c.text, nullptr, &enemies);
    EXPECT_EQ(hashes.has_value(), c.readable) << c.text;
    if (c.readable) {
      EXPECT_EQ(enemies, c.enemies) << c.text;
    }
  }
  // Another battle than the reference one writes no size.
  r.enemies = 0;
  EXPECT_EQ(HeadlessBattle::WriteHashes(r).find("enemies"), std::string::npos);
}

// A hashes file names how many ticks it holds and the options the battle ran with: a file cut
// short reads as cut, never as a replay that differs.
TEST(HeadlessBattleReplay, AHashesFileCutShortIsNamedAsSuchAndKeepsTheRunsOptions) {
  HeadlessBattle::Result r;
  r.end = eGamePhase::Victory;
  r.ticks = 2;
  r.hashes = {{0, 0xabcdef0123456789ull}, {1, 0x1234}, {2, 0x99}};
  const std::string written =
      HeadlessBattle::WriteHashes(r, {{"--core-life", "2"}, {"--map", "3"}, {"--overlay", "/tmp/a folder"}});
  HeadlessBattle::RunOptions options;
  std::string error;
  const auto whole = HeadlessBattle::ReadHashes(written, nullptr, nullptr, &options, &error);
  ASSERT_TRUE(whole) << error;
  EXPECT_EQ(HeadlessBattle::FirstDifference(*whole, r.hashes), std::nullopt);
  EXPECT_EQ(options, (HeadlessBattle::RunOptions{{"--core-life", "2"}, {"--map", "3"}, {"--overlay", "/tmp/a folder"}}));

  struct Case {
    std::string text;
    const char* error;
  };
  const std::string lastLine = "2 99\n";
  for (const Case& c :
       std::vector<Case>{{written.substr(0, written.size() - lastLine.size()), "cut short: 2 of its 3 ticks are there"},
                         {written.substr(0, written.size() - 2), "cut short: its last line"},
                         {written.substr(0, written.size() - 1), "cut short: its last line"},
                         {written + "3 5\n", "damaged: 4 ticks, not the 3 it names"},
                         {"# hashes 1\n0 xyz\n", "damaged at line 2"},
                         {"# hashes 1\n0 5 6\n", "damaged at line 2"},
                         {"# hashes 1\n# option core-life 2\n0 5\n", "damaged at line 2"},
                         {"# hashes 1\n# option --core-life\n0 5\n", "damaged at line 2"}}) {
    error.clear();
    EXPECT_FALSE(HeadlessBattle::ReadHashes(c.text, nullptr, nullptr, nullptr, &error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(HeadlessBattleReplay, TheReplaySizeComesFromTheRecordUnlessAnotherIsGiven) {
  struct Case {
    int recorded;
    int given;
    std::optional<int> size;
  };
  for (const Case& c : std::vector<Case>{{150, 0, 150},
                                         {0, 300, 300},  // an old hashes file: the given size holds
                                         {0, 0, 0},
                                         {600, 600, 600},
                                         {150, 200, 200},  // 200 runs the 150 battle
                                         {50, 10, 10},
                                         {150, 600, std::nullopt},
                                         {600, 50, std::nullopt}}) {
    std::string error;
    EXPECT_EQ(HeadlessBattle::ReplaySize(c.recorded, c.given, &error), c.size) << c.recorded << " " << c.given;
    if (c.size) {
      EXPECT_EQ(error, "");
    } else {
      EXPECT_NE(error.find("--enemies " + std::to_string(c.recorded)), std::string::npos) << error;
      EXPECT_NE(error.find("--enemies " + std::to_string(c.given)), std::string::npos) << error;
    }
  }
  for (int size : HeadlessBattle::ReferenceSizes) EXPECT_EQ(HeadlessBattle::Reference(size).enemies, size);
  EXPECT_EQ(HeadlessBattle::Reference(299).enemies, 150);
  EXPECT_EQ(HeadlessBattle::Reference(10).enemies, 50);
}

TEST(HeadlessBattleReplay, AShortReferenceBattleReplaysTickForTick) {
  HeadlessBattle::Setup setup = HeadlessBattle::Reference(150);
  setup.maxTicks = 900;
  // What the battle holds near the cut: the weather, area buffs and the range shapes.
  std::size_t areaBuffs = 0;
  int weather = 0;
  std::set<eRangeShape> shapes;
  std::size_t attackTokens = 0;
  std::size_t liveEnemies = 0;
  setup.onTick = [&](int tick) {
    if (tick != 890) return;
    std::vector<BattleObject*> tokens;
    attackTokens = TokenManager::Instance()->GetAttackTokens(tokens).size();
    liveEnemies = EnemyManager::Instance()->GetBattleObjects().size();
    areaBuffs = BuffManager::Instance()->AreaBuffList().size();
    weather = WeatherManager::Instance()->NowWeatherId();
    for (const auto& unit : PlayerManager::Instance()->GetBattleObjects())
      if (unit != nullptr) shapes.insert(unit->RangeShape());
  };
  const HeadlessBattle::Result live = PlayLive(setup);
  ASSERT_TRUE(live.loaded) << live.error;
  EXPECT_EQ(CountActions(live.record, eUserRecordType::Summon), 12);     // all twelve cards deployed
  EXPECT_GT(CountActions(live.record, eUserRecordType::SkillStart), 0);  // the auto skill fired
  EXPECT_GE(areaBuffs, 4u);
  EXPECT_EQ(weather, 1);
  EXPECT_EQ(attackTokens, 4u);  // laid by the four near cards' token summons on deploy
  // The wave entry opened itself again at 300 and 600: three waves of 50 are on the field.
  EXPECT_GT(liveEnemies, 100u);
  EXPECT_EQ(shapes, (std::set<eRangeShape>{eRangeShape::Circle, eRangeShape::Square, eRangeShape::Cross}));
  EXPECT_FALSE(live.end) << HeadlessBattle::Outcome(live);  // the waves go on past the cut
  EXPECT_EQ(live.ticks, 900);
  // Replayed at the size its hashes file names.
  int recorded = 0;
  ASSERT_TRUE(HeadlessBattle::ReadHashes(HeadlessBattle::WriteHashes(live), nullptr, &recorded));
  EXPECT_EQ(recorded, 150);
  const auto size = HeadlessBattle::ReplaySize(recorded, 0, nullptr);
  ASSERT_TRUE(size);
  HeadlessBattle::Setup again = HeadlessBattle::Reference(*size);
  again.maxTicks = setup.maxTicks;
  const HeadlessBattle::Result replay = PlayReplay(again, live.record);
  ASSERT_TRUE(replay.loaded) << replay.error;
  EXPECT_EQ(HeadlessBattle::FirstDifference(live.hashes, replay.hashes), std::nullopt);
  EXPECT_EQ(replay.digest, live.digest);
}

// Random legal commands (deploys, skills, evacuations) over many battle seeds: every replay is
// exact. The sample quest keeps this quick under the sanitizers; the benchmark runs the full
// reference battle over many more seeds.
TEST(HeadlessBattleReplay, RandomCommandsOverManySeedsReplayExactly) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    HeadlessBattle::Setup setup;
    setup.coreLife = 10;
    setup.commandSeed = seed;
    setup.clockTicks += static_cast<int64_t>(seed) * 104729;
    setup.maxTicks = 2000;
    const HeadlessBattle::Result live = PlayLive(setup);
    ASSERT_TRUE(live.loaded) << live.error;
    const HeadlessBattle::Result replay = PlayReplay(setup, live.record);
    ASSERT_TRUE(replay.loaded) << replay.error;
    EXPECT_EQ(HeadlessBattle::FirstDifference(live.hashes, replay.hashes), std::nullopt)
        << "seed " << seed << ", " << live.commands << " commands";
    EXPECT_EQ(replay.seed, live.seed);
  }
}

// The reference battle with random legal commands over many battle seeds, cut short to stay
// quick under the sanitizers: the first wave, the twelve deploys and the first random commands and
// auto skills. The benchmark runs whole battles over many more seeds.
TEST(HeadlessBattleReplay, RandomCommandsInTheReferenceBattleReplayExactly) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    const HeadlessBattle::SeedCheck check = HeadlessBattle::CheckSeed(HeadlessBattle::RandomReference(50, seed, 400));
    ASSERT_EQ(check.error, "") << "seed " << seed;
    EXPECT_EQ(check.firstDifference, std::nullopt) << "seed " << seed << ", " << check.commands << " commands";
    EXPECT_EQ(check.replayOutcome, check.outcome) << "seed " << seed;
    EXPECT_TRUE(check.Passed()) << "seed " << seed;
  }
}

// The per-tick hash sees the battle's time, core life and kills, each random word, and the index,
// life and position of the first, a middle and the last object of each list: a change gives another
// hash, and undoing it gives the same hash back.
// A timed buff that changes nothing: only its count is looked at.
class HashTestBuff : public BuffBase {
 public:
  using BuffBase::BuffBase;
  void BuffAction(BattleObject*, BuffParamData&) override {}
};

TEST(HeadlessBattleStateHash, EachCoveredFieldChangesTheHash) {
  HeadlessBattle::Setup setup = HeadlessBattle::Reference(50);
  setup.maxTicks = 400;
  struct Change {
    std::string name;
    std::function<void(bool)> apply;  // true changes, false undoes
  };
  std::vector<std::string> unseen, notUndone;
  std::size_t tried = 0;
  setup.onTick = [&](int tick) {
    if (tick != 390) return;
    std::vector<Change> changes;
    const auto objectChanges = [&](const std::string& list, const auto& objects) {
      if (objects.empty()) return;
      for (const std::size_t i : {std::size_t{0}, objects.size() / 2, objects.size() - 1}) {
        BattleObject* object = objects[i].get();
        if (object == nullptr) continue;
        const std::string name = list + " " + std::to_string(i);
        changes.push_back({name + " index", [object](bool on) { object->AppIndex += on ? 1 : -1; }});
        changes.push_back(
            {name + " life", [object](bool on) { object->LifePoint->SetPoint(object->Life() + (on ? -1 : 1), true); }});
        engine::Transform* transform = object->transform();
        const engine::Vector3 local = transform->localPosition();
        for (const int axis : {0, 1}) {
          changes.push_back({name + (axis == 0 ? " x" : " y"), [transform, local, axis](bool on) {
                               engine::Vector3 moved = transform->position();
                               (axis == 0 ? moved.x : moved.y) += 1.f;
                               if (on)
                                 transform->SetPosition(moved);
                               else
                                 transform->SetLocalPosition(local);
                             }});
        }
      }
    };
    objectChanges("unit", PlayerManager::Instance()->GetBattleObjects());
    objectChanges("enemy", EnemyManager::Instance()->GetBattleObjects());
    objectChanges("token", TokenManager::Instance()->GetBattleObjects());
    GameSystem& system = *GameSystem::Instance();
    changes.push_back({"core life", [&system](bool on) { system.SetCoreLife(system.CoreLife() + (on ? -1 : 1)); }});
    changes.push_back({"time", [&system](bool on) { system.CountupGameTime(on ? 1 : -1); }});
    for (const int word : {0, 1, 2, 3}) {
      changes.push_back({"random word " + std::to_string(word), [word](bool) {
                           engine::XorShift128::State state = GameRandom::GetState();
                           uint32_t* const words[] = {&state.x, &state.y, &state.z, &state.w};
                           *words[word] ^= 1u << 31;
                           GameRandom::SetState(state);
                         }});
    }
    // The wider rule state: one of each kind, where the battle has one at this tick.
    for (const auto& unit : PlayerManager::Instance()->GetBattleObjects()) {
      Skill* skill = unit != nullptr ? unit->GetSkill().get() : nullptr;
      if (skill == nullptr) continue;
      const float wait = skill->GetWaitTime();
      changes.push_back({"skill wait", [skill, wait](bool on) { skill->SetRemainTime(on ? wait + 1.f : wait); }});
      break;
    }
    // A held buff's priority, read after the hash kept its holder's buff words.
    for (const auto& enemy : EnemyManager::Instance()->GetBattleObjects()) {
      const std::shared_ptr<BuffBase> held =
          enemy != nullptr && !enemy->BuffList().empty() ? enemy->BuffList().front() : nullptr;
      if (held == nullptr) continue;
      const int priority = held->Priority();
      changes.push_back(
          {"held buff priority", [held, priority](bool on) { held->SetPriority(on ? priority + 1 : priority); }});
      break;
    }
    SortieCostManager& cost = *SortieCostManager::Instance();
    const int points = cost.GetPoint();
    changes.push_back({"cost points", [&cost, points](bool on) { cost.SetPoint(on ? points + 1 : points); }});
    for (const auto& entry : PlayerManager::Instance()->StandbyPlayerController.StandbyDataList()) {
      // Setting a count also makes a spent entry whole again: a live one is taken.
      if (entry == nullptr || entry->IsExhausted()) continue;
      const int count = entry->StandbyCount();
      changes.push_back({"standby count", [entry, count](bool on) { entry->SetStandbyCount(on ? count + 1 : count); }});
      break;
    }
    // The battle's own talents are hashed by their counters; every other talent's counters come in
    // through the activations counted (a kept row below).
    for (const auto& ability : system.PossessionAbilityList()) {
      bool found = false;
      for (const auto& talent : ability != nullptr ? ability->Talents() : std::vector<std::shared_ptr<Talent>>{}) {
        TalentData* data = talent != nullptr ? talent->GetTalentData().get() : nullptr;
        if (data == nullptr) continue;
        changes.push_back({"battle's own talent count", [data](bool on) { data->ActivateCount += on ? 1 : -1; }});
        found = true;
        break;
      }
      if (found) break;
    }
    for (const auto& ref : MissileManager::Instance()->Missiles()) {
      Missile* missile = ref.get();
      if (missile == nullptr) continue;
      const int elapsed = missile->ElapsedTime();
      changes.push_back(
          {"missile time", [missile, elapsed](bool on) { missile->SetElapsedTime(on ? elapsed + 1 : elapsed); }});
      break;
    }
    for (const auto& ref : DamageFieldManager::Instance()->DamageFields()) {
      DamageField* field = ref.get();
      if (field == nullptr) continue;
      const int elapsed = field->ElapsedTime();
      changes.push_back(
          {"damage field time", [field, elapsed](bool on) { field->SetElapsedTime(on ? elapsed + 1 : elapsed); }});
      break;
    }
    if (const MapManager* map = system.MapManager().get(); map != nullptr && map->GetEntryController() != nullptr) {
      const auto& open = map->GetEntryController()->OpenEntryStates();
      if (!open.empty()) {
        // The test's own reach into the waves' bookkeeping: the controller only reads it out.
        auto& state = const_cast<MapStageEntryController::EntryState&>(open.front());
        changes.push_back({"entry deploys", [&state](bool on) { state.deployIndex += on ? 1 : -1; }});
      }
    }
    const uint64_t before = HeadlessBattle::StateHash();
    for (const Change& change : changes) {
      change.apply(true);
      if (HeadlessBattle::StateHash() == before) unseen.push_back(change.name);
      change.apply(false);
      if (HeadlessBattle::StateHash() != before) notUndone.push_back(change.name);
    }
    // What cannot be taken back (a kill, a command applied, a timer added, a buff's count) is
    // changed last and kept, each against the hash before it; the few ticks left assert nothing.
    std::vector<std::pair<std::string, std::function<bool()>>> kept;
    kept.emplace_back("kills", [&system] {
      system.AddKillCount();
      return true;
    });
    // A command applied is in the hash, with its outcome.
    kept.emplace_back("applied command", [] {
      GameRecorder::Instance()->NoteApplied(eUserRecordType::Evacuate, {"1"}, false);
      return true;
    });
    kept.emplace_back("tick timer", [] {
      InGameTimerManager::Instance()->AddTimer(std::make_shared<InGameTimerBase>(1000));
      return true;
    });
    // A buff's count only moves forward; the first whose count moves counts.
    // A timed buff of the test's own, laid on an enemy; then its count moves by one.
    auto buff = std::make_shared<HashTestBuff>(eBuffType::LifeRatePlus, 50);
    BattleObject* bearer = nullptr;
    for (const auto& enemy : EnemyManager::Instance()->GetBattleObjects())
      if (bearer == nullptr && enemy != nullptr) bearer = enemy.get();
    kept.emplace_back("buff laid", [bearer, buff] {
      if (bearer == nullptr) return false;
      bearer->AddBuff(buff);
      return true;
    });
    // A counted activation of a talent (one that only counts its runs), as any unit's would be.
    BattleObject* activator = nullptr;
    for (const auto& enemy : EnemyManager::Instance()->GetBattleObjects())
      if (activator == nullptr && enemy != nullptr) activator = enemy.get();
    kept.emplace_back("talent activation", [activator] {
      auto data = talents_test::RecordingData(std::make_shared<talents_test::RecordingAction>(),
                                              TalentDefine::TriggerTiming::Passive);
      return activator != nullptr && data->Action(data->ActsAt(), activator, nullptr, nullptr);
    });
    kept.emplace_back("buff counter", [bearer, buff] {
      if (bearer == nullptr) return false;
      // Counted through its holder's passes, it counts by itself once it leaves it.
      buff->LeaveHolder(*bearer);
      const int counter = buff->Counter();
      buff->UpdateTime();
      return buff->Counter() != counter;
    });
    for (const auto& [name, change] : kept) {
      const uint64_t last = HeadlessBattle::StateHash();
      if (!change()) {
        unseen.push_back(name + " (nothing to change)");
        continue;
      }
      if (HeadlessBattle::StateHash() == last) unseen.push_back(name);
    }
    tried = changes.size() + kept.size();
  };
  const HeadlessBattle::Result live = PlayLive(setup);
  ASSERT_TRUE(live.loaded) << live.error;
  // units, enemies and tokens all on the field, and the wider rows that are always there
  EXPECT_GE(tried, 3u * 3u * 4u + 8u + 4u + 4u);
  EXPECT_EQ(unseen, std::vector<std::string>{});
  EXPECT_EQ(notUndone, std::vector<std::string>{});
}

// The hash keeps each list's buff words while none can change unseen: a hash with the words kept
// is the hash summed afresh, also after a buff held by one list joins a second one and after a
// held buff's priority changes.
void ForgetEveryKeptBuffWords() {
  const auto forget = [](const auto& objects) {
    for (const auto& object : objects)
      if (object != nullptr) object->ForgetBuffWords();
  };
  forget(PlayerManager::Instance()->GetBattleObjects());
  forget(EnemyManager::Instance()->GetBattleObjects());
  forget(TokenManager::Instance()->GetBattleObjects());
}

uint64_t FreshStateHash() {
  ForgetEveryKeptBuffWords();
  return HeadlessBattle::StateHash();
}

TEST(HeadlessBattleStateHash, KeptBuffWordsGiveTheHashOfAFreshSum) {
  HeadlessBattle::Setup setup = HeadlessBattle::RandomReference(50, 3, 400);
  std::vector<std::string> differences;
  int steps = 0;
  setup.onTick = [&](int tick) {
    // Now and then: the words kept over the ticks before against a fresh sum.
    if (tick % 50 == 0 && HeadlessBattle::StateHash() != FreshStateHash())
      differences.push_back("tick " + std::to_string(tick));
    if (tick != 390) return;
    // Enemies whose first buff their list alone holds, with their words kept.
    HeadlessBattle::StateHash();
    std::vector<BattleObject*> bearers;
    for (const auto& enemy : EnemyManager::Instance()->GetBattleObjects()) {
      if (enemy == nullptr || enemy->BuffList().empty() || !enemy->KeptBuffWords().kept) continue;
      if (enemy->BuffList().front()->IsHeldBy(*enemy)) bearers.push_back(enemy.get());
    }
    if (bearers.size() < 3) return;
    const auto step = [&](const std::string& name, const std::function<void()>& change) {
      HeadlessBattle::StateHash();  // keeps the words of every list that can be kept
      const uint64_t before = HeadlessBattle::StateHash();
      change();
      const uint64_t after = HeadlessBattle::StateHash();
      if (after != FreshStateHash()) differences.push_back(name);
      if (after == before) differences.push_back(name + " (unseen)");
      ++steps;
    };
    const std::shared_ptr<BuffBase> own = bearers[0]->BuffList().front();
    step("held buff priority", [own] { own->SetPriority(own->Priority() + 1); });
    // Held by the second bearer, then in the third's list too: the first holder's words can no
    // longer be kept, as its priority now changes unseen by either.
    const std::shared_ptr<BuffBase> shared = bearers[1]->BuffList().front();
    step("buff joins a second list, then its priority changes", [&bearers, shared] {
      bearers[2]->AddBuff(shared);
      HeadlessBattle::StateHash();
      shared->SetPriority(shared->Priority() + 1);
    });
    step("shared buff leaves the second list", [&bearers, shared] { bearers[2]->RemoveBuff(shared); });
  };
  const HeadlessBattle::Result live = PlayLive(setup);
  ASSERT_TRUE(live.loaded) << live.error;
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(differences, std::vector<std::string>{});
}

// The committed digests were written by the release build: this build must give the same ones.
TEST(HeadlessBattleDigests, EveryBuildGivesTheDigestsTheReleaseBuildWrote) {
  const auto path = HeadlessHost::SourceRoot() / "tools/battlerun/digests.txt";
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  const auto kept = HeadlessBattle::ReadDigests(text.str());
  ASSERT_TRUE(kept) << path;
  const auto battles = HeadlessBattle::DigestBattles();
  EXPECT_EQ(kept->size(), battles.size()) << "regenerate " << path << " (see its header)";
  for (const HeadlessBattle::NamedBattle& named : battles) {
    const HeadlessBattle::Result r = PlayLive(named.setup);
    ASSERT_TRUE(r.loaded) << r.error;
    const auto found = kept->find(named.name);
    ASSERT_NE(found, kept->end()) << named.name << " is missing from " << path;
    EXPECT_EQ(found->second, r.digest) << named.name << ": " << HeadlessBattle::Outcome(r)
                                       << "; after a deliberate change of the battle, regenerate " << path;
  }
}

TEST(HeadlessBattleDigests, DigestFilesRoundTrip) {
  const std::map<std::string, uint64_t> digests = {{"a", 0xfedcba9876543210ull}, {"b", 1}};
  EXPECT_EQ(HeadlessBattle::ReadDigests(HeadlessBattle::WriteDigests(digests)), digests);
  EXPECT_EQ(HeadlessBattle::ReadDigests("a\n"), std::nullopt);
}

}  // namespace
