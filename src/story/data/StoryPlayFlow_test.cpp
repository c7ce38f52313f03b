/*
 * Tests the parts of the play flow that need neither a scene nor a server: the play list, the
 * chain filter, the reward popup and the shortcut for adult stories. The fixture builds a family
 * of two short chains whose keys and links are pointers into its own rows. Completion is observed
 * through local callbacks, and the popup through a recording one bound in ServiceLocator.
 */
#include "story/data/StoryPlayFlow.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "foundation/core/ServiceLocator.h"
#include "story/data/IStoryRewardPopup.h"

namespace {

StoryData Row(int id, int next, std::string scenario, bool r18 = false) {
  StoryData row;
  row.id = id;
  row.next_id = next;
  row.scenario_name = std::move(scenario);
  row.r18 = r18;
  return row;
}

class StoryPlayFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Chain 1: 10 -> 11 (adult) -> 12; chain 2: 20 -> 21.
    rows = {Row(10, 11, "s10"), Row(11, 12, "s11", true), Row(12, 0, "s12"), Row(20, 21, "s20"), Row(21, 0, "s21")};
    // Addresses are taken only after the vector is filled; adding rows later could move them and
    // leave the family's pointers dangling. The last story of a chain is a key too, with null as
    // its follower.
    StoryDataBaseTables::StoryChain first{{&rows[0], &rows[1]}, {&rows[1], &rows[2]}, {&rows[2], nullptr}};
    StoryDataBaseTables::StoryChain second{{&rows[3], &rows[4]}, {&rows[4], nullptr}};
    family.insert({&rows[0], first});
    family.insert({&rows[3], second});
  }

  engine::testing::World world;
  std::vector<StoryData> rows;
  StoryPlayFlow::StoryFamily family;
};

TEST_F(StoryPlayFlowTest, ThePlayListWalksEveryHeadFromTheChosenStoryOn) {
  EXPECT_EQ(StoryPlayFlow::BuildPlayList(&rows[0], family), (std::vector<std::string>{"s10", "s12", "s20", "s21"}))
      << "adult followers are stepped over";
  EXPECT_EQ(StoryPlayFlow::BuildPlayList(&rows[2], family), (std::vector<std::string>{"s12", "s20", "s21"}))
      << "starting inside a chain skips the stories before it";
  // Chain 1 has only ids below 21, and so has the head of chain 2, which leaves one name.
  EXPECT_EQ(StoryPlayFlow::BuildPlayList(&rows[4], family), (std::vector<std::string>{"s21"}));
}

TEST_F(StoryPlayFlowTest, TheAdultEditionFlowEndsTheChainAtItsFirstAdultFollower) {
  const auto filtered = StoryPlayFlow::WithoutAdultKeys(&rows[0], family);
  // The filter removed the key 11 but not the link 10 -> 11, so the walk gets to 11, does not list
  // it and stops before 12. The second chain is untouched.
  EXPECT_EQ(StoryPlayFlow::BuildPlayList(&rows[0], filtered), (std::vector<std::string>{"s10", "s20", "s21"}));
  EXPECT_EQ(family.at(&rows[0]).size(), 3u) << "the caller's family is not changed";
}

namespace {

// Keeps what the flow asked to show and closes at once.
class RecordingRewardPopup : public IStoryRewardPopup {
 public:
  struct Shown {
    std::vector<Entry> rewards;
    eMessage message;
    int sortingOrder = 0;
  };
  bool Open(std::vector<Entry> rewards, eMessage message, int sortingOrder, std::function<void()> onClosed) override {
    m_opened.push_back(Shown{std::move(rewards), message, sortingOrder});
    // Closing inside Open lets a test check the completion as soon as PlayStoryComplete returns.
    // The popup is recorded first, so the close callback already finds it in the list.
    if (onClosed) onClosed();
    return true;
  }
  const std::vector<Shown>& Opened() const { return m_opened; }

 private:
  std::vector<Shown> m_opened;
};

}  // namespace

TEST_F(StoryPlayFlowTest, TheRewardPopupShowsOnlyRewardsWithACount) {
  auto popup = std::make_shared<RecordingRewardPopup>();
  ServiceLocator::Bind<IStoryRewardPopup>(popup);
  std::vector<const StoryData*> completed;
  auto complete = [&](const StoryData* story) { completed.push_back(story); };

  // The only reward has a count of 0, so the flow must complete without opening the popup.
  const std::vector<cReward> none = {cReward("wallet", "stone", 0)};
  StoryPlayFlow::PlayStoryComplete(&rows[0], family, complete, nullptr, &none);
  EXPECT_TRUE(popup->Opened().empty());
  ASSERT_EQ(completed.size(), 1u);

  const std::vector<cReward> some = {cReward("wallet", "stone", 0), cReward("wallet", "gold", 50)};
  StoryPlayFlow::PlayStoryComplete(&rows[0], family, complete, nullptr, &some);
  ASSERT_EQ(popup->Opened().size(), 1u);
  // The stone reward is filtered out, which leaves gold with its 50 as the first and only entry.
  EXPECT_EQ(popup->Opened()[0].rewards.size(), 1u);
  EXPECT_EQ(popup->Opened()[0].rewards[0].second, 50);
  // The numbers are written out instead of taken from StoryPlayFlow, so a change to the message id
  // or the sorting order there shows up here.
  EXPECT_EQ(static_cast<int>(popup->Opened()[0].message), 319);
  EXPECT_EQ(popup->Opened()[0].sortingOrder, 1600);
  // The list spans both calls: one completion came directly from the empty case and one from the
  // popup's close.
  EXPECT_EQ(completed.size(), 2u);
  EXPECT_EQ(completed[1], &rows[0]);
}

TEST_F(StoryPlayFlowTest, AnAdultStoryCompletesAtOnceWithoutAScene) {
  const StoryData* got = nullptr;
  // The second row is the adult one. Completion has to come before PlayStoryAdv looks for a host,
  // so no boot object is set up here.
  StoryPlayFlow::PlayStoryAdv(&rows[1], family, [&](const StoryData* story) { got = story; });
  EXPECT_EQ(got, &rows[1]);
}

}  // namespace
