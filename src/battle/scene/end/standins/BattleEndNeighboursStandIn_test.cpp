#include "battle/scene/end/standins/BattleEndNeighboursStandIn.h"

#include <gtest/gtest.h>

#include "battle/scene/talk/TalkTestSupport.h"
#include "engine/testing/World.h"
#include "foundation/core/ServiceLocator.h"

namespace {

// The closing story of a battle is looked up in the story tables and played in the full story
// scene; the battle end goes on once it has played, or at once when no story scene is there.
TEST(BattleEndStoryTest, TheClosingStoryPlaysThroughTheStoryScene) {
  engine::testing::World world;
  BattleEndNeighboursStandIn end;
  int ended = 0;
  end.PlayStory({"ch1"}, [&] { ++ended; });
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(end.NextStoryList("ch1", "s1").empty());

  auto talk = std::make_shared<talk_test::ProbeTalkNeighbours>();
  talk->nextList = {"s2", "s3"};
  ServiceLocator::Bind<IBattleTalkNeighbours>(talk);
  std::vector<std::string> list = end.NextStoryList("ch1", "s1");
  EXPECT_EQ(list, (std::vector<std::string>{"s2", "s3"}));
  list.insert(list.begin(), "ch1");
  end.PlayStory(list, [&] { ++ended; });
  ASSERT_EQ(talk->gameAdvCalls.size(), 1u);
  EXPECT_EQ(talk->gameAdvCalls[0], (std::vector<std::string>{"ch1", "s2", "s3"}));
  EXPECT_EQ(ended, 1);  // not before the story has played
  talk->gameAdvEnd();
  EXPECT_EQ(ended, 2);
}

}  // namespace
