#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include "engine/core/StaticReset.h"

namespace engine {
namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllStatics(); }
  void TearDown() override { ResetAllStatics(); }
};

TEST_F(RandomTest, StartsFromTheDefaultSeed) {
  EXPECT_EQ(Random::GetState(), XorShift128(Random::kDefaultSeed).GetState());
  EXPECT_EQ(Random::NextUInt(), 1900725526u);
}

TEST_F(RandomTest, ResetReturnsToTheDefaultSeed) {
  Random::InitState(12345);
  Random::NextUInt();
  ResetAllStatics();
  EXPECT_EQ(Random::GetState(), XorShift128(Random::kDefaultSeed).GetState());
}

TEST_F(RandomTest, FacadeFollowsTheGeneratorDefinition) {
  Random::InitState(42);
  XorShift128 local(42);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(Random::Range(0, 100), local.Range(0, 100));
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), local.Range(-1.0f, 1.0f));
    EXPECT_EQ(Random::Value(), local.Value());
  }
}

TEST_F(RandomTest, SaveAndRestoreContinuesTheSequence) {
  Random::InitState(-1);
  Random::NextUInt();
  const Random::State saved = Random::GetState();
  const uint32_t a = Random::NextUInt();
  const uint32_t b = Random::NextUInt();
  Random::SetState(saved);
  EXPECT_EQ(Random::NextUInt(), a);
  EXPECT_EQ(Random::NextUInt(), b);
  EXPECT_EQ(a, 1451848272u);
}

TEST_F(RandomTest, SeparateGeneratorNeitherSeesNorMovesTheSharedOne) {
  Random::InitState(1);
  XorShift128 battle(12345);
  battle.NextUInt();
  EXPECT_EQ(Random::NextUInt(), 3690984874u);
  EXPECT_EQ(battle.NextUInt(), 3673367756u);
  EXPECT_EQ(Random::NextUInt(), 2346916618u);
}

TEST_F(RandomTest, InitStateFromTimeReportsTheSeedItUsed) {
  const int32_t seed = Random::InitStateFromTime();
  EXPECT_EQ(Random::GetState(), XorShift128(seed).GetState());
}

}  // namespace
}  // namespace engine
