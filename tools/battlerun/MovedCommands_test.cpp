// Each command of a few live records moved one tick later: every such replay must differ from the
// live run, and from the first tick whose hash is taken after the command's own tick.

#include "HeadlessBattle.h"

#include <gtest/gtest.h>

#include <functional>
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

class MovedCommands : public testing::TestWithParam<MovedCommandCase> {
 protected:
  // Plays the case live and reads its record back; the record as it stands replays equal, so
  // what a change to it makes differ is the change's doing.
  void PlayAndRead() {
    const MovedCommandCase& c = GetParam();
    HeadlessBattle live(c.setup);
    played = live.Play();
    ASSERT_TRUE(played.loaded) << played.error;
    const GameRecorderData::ImportResult read = GameRecorderData::Read(played.record);
    ASSERT_TRUE(read.ok());
    format = read.format;
    ASSERT_FALSE(format.action.empty());
    const HeadlessBattle::Result replay = ReplayOf(format);
    ASSERT_TRUE(replay.loaded) << replay.error;
    ASSERT_EQ(HeadlessBattle::FirstDifference(played.hashes, replay.hashes), std::nullopt);
  }

  HeadlessBattle::Result ReplayOf(const GameRecorderData::Format& changed) const {
    HeadlessBattle again(GetParam().setup);
    return again.Replay(GameRecorderData::Write(changed));
  }

  // Replays the record changed by `change` once per command; each replay must first differ at the
  // first hashed tick after that command.
  void ExpectEachChangeFailsAtItsTick(const char* what,
                                      const std::function<void(GameRecorderData::Format&, std::size_t)>& change) {
    const MovedCommandCase& c = GetParam();
    const std::vector<GameRecorderData::Action>& actions = format.action;
    int summons = 0, differing = 0;
    for (std::size_t i = 0; i < actions.size(); ++i) {
      GameRecorderData::Format changed = format;
      change(changed, i);
      const HeadlessBattle::Result replay = ReplayOf(changed);
      ASSERT_TRUE(replay.loaded) << replay.error;
      const std::optional<int> difference = HeadlessBattle::FirstDifference(played.hashes, replay.hashes);
      const std::optional<int> expected = FirstHashAfter(played.hashes, actions[i].frame);
      if (difference) ++differing;
      EXPECT_EQ(difference, expected) << c.name << ": command " << i << " (type " << actions[i].type << ") at tick "
                                      << actions[i].frame << " " << what;
      if (actions[i].type == static_cast<int>(eUserRecordType::Summon)) ++summons;
    }
    std::cout << c.name << ": " << differing << " of " << actions.size() << " " << what << " commands differ (" << summons
              << " summons)\n";
  }

  HeadlessBattle::Result played;
  GameRecorderData::Format format;
};

TEST_P(MovedCommands, EachCommandMovedOneTickLaterFailsItsReplayAtItsTick) {
  ASSERT_NO_FATAL_FAILURE(PlayAndRead());
  ExpectEachChangeFailsAtItsTick("moved",
                                 [](GameRecorderData::Format& changed, std::size_t i) { ++changed.action[i].frame; });
}

TEST_P(MovedCommands, EachCommandDroppedFailsItsReplayAtItsTick) {
  ASSERT_NO_FATAL_FAILURE(PlayAndRead());
  ExpectEachChangeFailsAtItsTick("dropped", [](GameRecorderData::Format& changed, std::size_t i) {
    changed.action.erase(changed.action.begin() + static_cast<std::ptrdiff_t>(i));
  });
}

INSTANTIATE_TEST_SUITE_P(Records, MovedCommands, testing::ValuesIn(MovedCommandCases()),
                         [](const testing::TestParamInfo<MovedCommandCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == '-') ch = '_';
                           return name;
                         });

}  // namespace
