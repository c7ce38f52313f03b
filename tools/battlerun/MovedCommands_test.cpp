// Each command of a few live records moved one tick later: every such replay must differ from the
// live run, and from the first tick whose hash is taken after the command's own tick.

#include "HeadlessBattle.h"

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/record/GameRecorderData.h"

namespace {

struct MovedCommandCase {
  std::string name;
  HeadlessBattle::Setup setup;
};

std::vector<MovedCommandCase> MovedCommandCases() {
  std::vector<MovedCommandCase> cases;
  HeadlessBattle::Setup held;
  held.coreLife = 2;
  held.script = {{30, 0, 1}, {120, 1, 2}};
  cases.push_back({"sample-held", held});
  // Deploys, skills, retreats, moves and speed changes, with refused summons among them.
  cases.push_back({"reference-50-random-7", HeadlessBattle::RandomReference(50, 7, 1500)});
  cases.push_back({"reference-50-random-3", HeadlessBattle::RandomReference(50, 3, 1200)});
  return cases;
}

// The first tick of the live hashes taken after a command stamped at that battle time.
std::optional<int> FirstHashAfter(const std::vector<BattleTickHash>& hashes, int frame) {
  for (const BattleTickHash& t : hashes)
    if (t.tick > frame) return t.tick;
  return std::nullopt;
}

class MovedCommands : public testing::TestWithParam<MovedCommandCase> {};

TEST_P(MovedCommands, EachCommandMovedOneTickLaterFailsItsReplayAtItsTick) {
  const MovedCommandCase& c = GetParam();
  HeadlessBattle live(c.setup);
  const HeadlessBattle::Result played = live.Play();
  ASSERT_TRUE(played.loaded) << played.error;
  const GameRecorderData::ImportResult read = GameRecorderData::Read(played.record);
  ASSERT_TRUE(read.ok());
  const std::vector<GameRecorderData::Action>& actions = read.format.action;
  ASSERT_FALSE(actions.empty());
  // The record as it stands replays equal: the moves below are what makes a replay differ.
  {
    HeadlessBattle again(c.setup);
    const HeadlessBattle::Result replay = again.Replay(played.record);
    ASSERT_TRUE(replay.loaded) << replay.error;
    ASSERT_EQ(HeadlessBattle::FirstDifference(played.hashes, replay.hashes), std::nullopt);
  }
  int summons = 0, differing = 0;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    GameRecorderData::Format moved = read.format;
    ++moved.action[i].frame;
    HeadlessBattle again(c.setup);
    const HeadlessBattle::Result replay = again.Replay(GameRecorderData::Write(moved));
    ASSERT_TRUE(replay.loaded) << replay.error;
    const std::optional<int> difference = HeadlessBattle::FirstDifference(played.hashes, replay.hashes);
    const std::optional<int> expected = FirstHashAfter(played.hashes, actions[i].frame);
    if (difference) ++differing;
    EXPECT_EQ(difference, expected) << c.name << ": command " << i << " (type " << actions[i].type << ") at tick "
                                    << actions[i].frame << " moved to " << actions[i].frame + 1;
    if (actions[i].type == static_cast<int>(eUserRecordType::Summon)) ++summons;
  }
  std::cout << c.name << ": " << differing << " of " << actions.size() << " moved commands differ (" << summons
            << " summons)\n";
}

INSTANTIATE_TEST_SUITE_P(Records, MovedCommands, testing::ValuesIn(MovedCommandCases()),
                         [](const testing::TestParamInfo<MovedCommandCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == '-') ch = '_';
                           return name;
                         });

}  // namespace
