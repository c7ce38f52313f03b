// The sample quest and the reference battle run headless through the command layer: won and lost
// by the player's deploys, recorded, exported, imported and replayed with equal state on every tick.

#include "HeadlessBattle.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace {

using Deploy = HeadlessBattle::Deploy;

HeadlessBattle::Result PlayLive(HeadlessBattle::Setup setup) {
  HeadlessBattle battle(std::move(setup));
  return battle.Play();
}

HeadlessBattle::Result PlayReplay(HeadlessBattle::Setup setup, const std::string& record) {
  HeadlessBattle battle(std::move(setup));
  return battle.Replay(record);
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
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SampleQuestByDeploys,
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

TEST(HeadlessBattleReplay, AShortReferenceBattleReplaysTickForTick) {
  HeadlessBattle::Setup setup = HeadlessBattle::Reference(150);
  setup.maxTicks = 900;
  const HeadlessBattle::Result live = PlayLive(setup);
  ASSERT_TRUE(live.loaded) << live.error;
  EXPECT_EQ(live.commands, 12);  // all twelve cards deployed
  EXPECT_FALSE(live.end) << HeadlessBattle::Outcome(live);  // the waves go on past the cut
  EXPECT_EQ(live.ticks, 900);
  const HeadlessBattle::Result replay = PlayReplay(setup, live.record);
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

}  // namespace
