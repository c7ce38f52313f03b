/*
 * Drives the popular vote screen through a fake server and a view that records what it would open,
 * so choices, posting, saved state and ranking display can be checked without a network or real
 * dialogs. A typical test builds a view with some character slots, calls Setup with candidate ids,
 * then calls the button handlers directly and reads the id list, toasts and dialog records. The
 * server is a static hook on PopularVoteView, so the fixture swaps it before a test and replaces
 * it afterwards. The vote state sits on the UserData singleton, and that is how a choice passes
 * from one view to the next.
 */
#include "feeds/vote/PopularVoteView.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "foundation/routines/CoroutineRunner.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "ui/icons/data/cIconKeysDataUnit.h"

namespace {

// Campaign and Post drop their callbacks, so a test sees the request that was made but not any
// step that would follow the reply.
class FakeVoteServer : public IPopularVoteServer {
 public:
  void Campaign(std::function<void(const pav::api::VotesCampaignInfo&, const pav::api::VoteRecord&)>) override {}
  void Post(const std::vector<std::string>& choices,
            std::function<void(const std::vector<pav::api::ResourceDeliverResult>&)>) override {
    posted.push_back(choices);
  }
  void Ranking(std::function<void()> done) override {
    ++rankings;
    // The records go into the shared state before done runs, so a callback that reads the state
    // already finds them.
    UserData::Instance()->PopularVoteState.SetRankingRecord(answer);
    if (done) done();
  }
  std::vector<std::vector<std::string>> posted;
  std::vector<pav::api::VoteRankRecord> answer;
  int rankings = 0;
};

// The protected Open methods are replaced by text entries in shown, kept in call order, so a test
// can tell which dialog came up and when.
class RecordingVoteView : public engine::Cloneable<RecordingVoteView, PopularVoteView> {
 public:
  std::vector<std::string> toasts;
  std::vector<std::string> shown;
  void PlayToast(const std::string& text) override { toasts.push_back(text); }

 protected:
  void OpenConfirm(eMessage message, std::function<void()> onDecide) override {
    shown.push_back("confirm " + MessageKeyName(message));
    // Deciding inside the call lets OnDecisionButton run through to Post before it returns.
    onDecide();
  }
  void OpenRewards(const std::vector<pav::api::ResourceDeliverResult>&) override { shown.push_back("rewards"); }
  void OpenRanking(const std::vector<pav::api::VoteRankRecord>& records) override {
    shown.push_back("ranking " + std::to_string(records.size()));
  }
};

class PopularVoteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    PopularVoteView::Server() = server;
  }
  // Server() hands out the static holder itself, so without this step the fake would stay in place
  // for later tests.
  void TearDown() override { PopularVoteView::Server() = std::make_shared<PopularVoteAccessServer>(); }

  // The number of slots built here is independent of the choice limit given to Setup, which lets a
  // test have more slots than allowed choices.
  engine::Ref<RecordingVoteView> View(int slots) {
    auto view = engine::GameObject::Create("Vote")->AddComponent<RecordingVoteView>();
    for (int i = 0; i < slots; ++i) {
      auto slot = engine::GameObject::Create("Slot" + std::to_string(i))->AddComponent<PopularVoteCharacterSlot>();
      slot->Empty = engine::GameObject::Create("Empty" + std::to_string(i));
      view->m_characterSlots.push_back(slot);
    }
    return view;
  }
  static std::vector<std::shared_ptr<PopularVoteIconData>> Candidates(std::vector<int> ids) {
    std::vector<std::shared_ptr<PopularVoteIconData>> out;
    for (int id : ids) out.push_back(std::make_shared<PopularVoteIconData>(PopularVoteIconData::eIconType::Unit, id));
    return out;
  }
  static std::vector<bool> SlotsShown(const PopularVoteView& view) {
    std::vector<bool> out;
    for (const auto& slot : view.m_characterSlots) out.push_back(slot->gameObject()->activeSelf());
    return out;
  }

  // Being declared before the server, the world exists when SetUp runs and is destroyed after the
  // server reference is gone.
  engine::testing::World world;
  std::shared_ptr<FakeVoteServer> server = std::make_shared<FakeVoteServer>();
};

TEST_F(PopularVoteTest, TicketsLimitTheSlotsAndTheChoicesAndTheVotePostsThemInOrder) {
  auto view = View(5);
  // Vote 7 has four candidates and a limit of 3, so of the five slots only the first three show.
  view->Setup(Candidates({101, 102, 103, 104}), {}, 7, 3, "2027/01/31", true, true);
  EXPECT_EQ(SlotsShown(*view), (std::vector<bool>{true, true, true, false, false}));

  view->DoSelectIcon(view->GetIconKeysData(103));
  view->DoSelectIcon(view->GetIconKeysData(101));
  // The second pick of 103 adds a toast and leaves the list as it was, in the order of picking.
  view->DoSelectIcon(view->GetIconKeysData(103));
  EXPECT_EQ(view->toasts.size(), 1u) << "already chosen";
  EXPECT_EQ(UserData::Instance()->PopularVoteState.SelectCardIdList(), (std::vector<int>{103, 101}))
      << "saved at each change";

  view->OnDecisionButton();
  ASSERT_EQ(server->posted.size(), 1u);
  // Each id is posted with the prefix "unit.card.", and 103 comes first because it was picked
  // first, not because of its place among the candidates.
  EXPECT_EQ(server->posted[0], (std::vector<std::string>{"unit.card.103", "unit.card.101"}));
  EXPECT_EQ(view->shown[0], "confirm POPULAR_VOTE_LESS_LIMIT_SELCT_UNIT_CONFIRM");

  // With two chosen, 102 takes the last of the three places, so the next pick meets a full list.
  view->DoSelectIcon(view->GetIconKeysData(102));
  view->DoSelectIcon(view->GetIconKeysData(104));
  EXPECT_EQ(view->m_characterSelectIdList, (std::vector<int>{103, 101, 102}));
  EXPECT_EQ(view->toasts.size(), 2u) << "a fourth choice is refused";

  // Removing a slot moves the later ones up.
  view->RemoveCharacter(view->GetIconKeysData(103));
  EXPECT_EQ(view->m_characterSelectIdList, (std::vector<int>{101, 102}));
}

TEST_F(PopularVoteTest, TheSavedChoiceComesBackInTheSameVoteAndNotInAnother) {
  UserData::Instance()->PopularVoteState.SetVoteData(7, {104, 999, 101});
  auto same = View(3);
  // The saved vote id is also 7, so the saved list wins over the passed {102}; 999 is not a
  // candidate and falls out, which leaves 104 and 101 in saved order.
  same->Setup(Candidates({101, 102, 104}), {102}, 7, 3, "", true, false);
  EXPECT_EQ(same->m_characterSelectIdList, (std::vector<int>{104, 101})) << "ids no longer candidates are dropped";
  auto other = View(3);
  // Vote 8 does not match the saved 7, so the passed list is used and the state moves on to vote
  // 8.
  other->Setup(Candidates({101, 102, 104}), {102}, 8, 3, "", true, false);
  EXPECT_EQ(other->m_characterSelectIdList, std::vector<int>{102});
  EXPECT_EQ(UserData::Instance()->PopularVoteState.VoteId(), 8);

  // A vote already cast: every change is refused.
  auto done = View(3);
  done->Setup(Candidates({101}), {101}, 8, 3, "", false, false);
  done->OnResetButton();
  done->DoSelectIcon(done->GetIconKeysData(101));
  // One toast comes from the reset and one from the pick, and neither touches the list.
  EXPECT_EQ(done->toasts.size(), 2u);
  EXPECT_EQ(done->m_characterSelectIdList, std::vector<int>{101});
}

TEST_F(PopularVoteTest, RanksAndRatiosReadFromTheRecords) {
  // A rate is stored in hundredths, so 1234 becomes 12.34. The "item.x" record yields no entry,
  // which is why data[1] is the record with rank 9.
  const auto data =
      PopularVoteRankingView::IconDataOf({{1, "unit.card.101", 1234}, {2, "item.x", 10}, {9, "unit.card.102", 5}});
  ASSERT_EQ(data.size(), 2u);
  EXPECT_FLOAT_EQ(data[0]->Rate, 12.34f);
  EXPECT_EQ(data[1]->Rank, 9);

  auto row = engine::GameObject::Create("Row")->AddComponent<RankingViewContent>();
  for (int i = 0; i < 3; ++i) {
    auto view = engine::GameObject::Create("Rank" + std::to_string(i))->AddComponent<RankingRankView>();
    view->m_rankText = view->gameObject()->AddComponent<engine::Text>();
    row->m_rankViews.push_back(view);
  }
  row->m_rateText = engine::GameObject::Create("Rate")->AddComponent<engine::Text>();
  row->Setup(std::make_shared<RankingViewNode>(data[0], nullptr, engine::Vector2{}));
  EXPECT_EQ(row->m_rateText->text(), "12.34");
  EXPECT_TRUE(row->m_rankViews[0]->gameObject()->activeSelf());
  // Rank 9 is beyond the three views, so it lands on index 2, which then prints the number itself.
  row->SetupRank(9);
  EXPECT_FALSE(row->m_rankViews[0]->gameObject()->activeSelf());
  EXPECT_TRUE(row->m_rankViews[2]->gameObject()->activeSelf()) << "lower ranks use the last view";
  EXPECT_EQ(row->m_rankViews[2]->m_rankText->text(), "9");
}

TEST_F(PopularVoteTest, ARankingRevisionIsShownOnceAndAnEmptyRankingNever) {
  PopularVoteState& state = UserData::Instance()->PopularVoteState;
  // The current revision differs from the one last shown, which is what triggers the fetch; even
  // an empty answer marks "rev-1" as seen.
  state.CurrentRankingRev = "rev-1";
  server->answer = {};
  bool ended = false;
  auto first = CoroutineRunner::Run(PopularVoteView::ShowNewRanking([&] { ended = true; }));
  world.StepUntil([&] { return ended; }, 20);
  EXPECT_TRUE(ended);
  EXPECT_EQ(server->rankings, 1);
  EXPECT_EQ(state.RankingRev(), std::string("rev-1"));

  ended = false;
  auto second = CoroutineRunner::Run(PopularVoteView::ShowNewRanking([&] { ended = true; }));
  world.StepUntil([&] { return ended; }, 20);
  EXPECT_EQ(server->rankings, 1) << "the same revision is not fetched again";

  auto view = View(1);
  view->Setup(Candidates({101}), {}, 1, 1, "", true, false);
  // The earlier fetch left an empty ranking in the state, so the button gives a toast and opens no
  // list.
  view->OnRankingButton();
  EXPECT_EQ(view->toasts.size(), 1u) << "an empty ranking is still being counted";
  server->answer = {{1, "unit.card.101", 10000}};
  // The same single record is put in both the server answer and the state, so either source gives
  // a list of one.
  state.SetRankingRecord(server->answer);
  view->OnRankingButton();
  EXPECT_EQ(view->shown.back(), "ranking 1");
}

}  // namespace
