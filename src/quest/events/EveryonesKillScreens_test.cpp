/*
 * Checks the event's screens and the home's day-change check against a small fixed event. The
 * fixture loads short message patterns and a session with two reward kinds, and each test then
 * sets the counts and received ids it needs. Components are built by hand with only the labels a
 * test reads, so the null checks for the other parts are exercised too. The episode and home tests
 * also go through the shared account mirror.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/mirror/UserData.h"
#include "account/states/missions/Story.h"
#include "engine/core/GameObject.h"
#include "quest/events/EveryonesKillChoreEvent.h"
#include "quest/events/EveryonesKillDisplay.h"
#include "quest/events/cQuestEveryonesKillEventEpisode.h"
#include "quest/events/cQuestEveryonesKillEventRewardPopup.h"
#include "quest/events/cQuestEveryonesKillEventScore.h"
#include "server/records/client/OtherResponseData.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

using K = eEveryonesKillEventRewardType;

// Every reward is three of the same item, so tests tell rewards apart by id and target only.
EveryonesKillEventRewardData KillReward(int id, int64_t target) {
  EveryonesKillEventRewardData reward;
  reward.ID = id;
  reward.TargetCount = target;
  reward.Reward = cReward("point", "stone", 3);
  return reward;
}

// Holds the page world and a session that each test changes before it sets up a component; gtest
// builds a new fixture for every test.
class EveryonesKillScreensTest : public ::testing::Test {
 protected:
  EveryonesKillScreensTest() {
    // Each pattern has its own wording, so an expected text such as "own 50" also proves which
    // message was picked.
    w.LoadMessages({{eMessage::QUEST_KILL_EVENT_GET_REWARD_NEXT_FIRST, "", "next {0}"},
                    {eMessage::QUEST_KILL_EVENT_GET_REWARD_NEXT_SECOND, "", "get {0}"},
                    {eMessage::QUEST_KILL_EVENT_GET_REWARD_REMAIN_FIRST, "", "remain {0}"},
                    {eMessage::QUEST_KILL_EVENT_GET_REWARD_REMAIN_SECOND, "", "for {0}"},
                    {eMessage::QUEST_KILL_EVENT_REWARD_COND_SELF_TOTAL, "", "own {0}"},
                    {eMessage::CROSS_COUNT, "", "x{0}"},
                    {eMessage::MISSION_REWARD, "", "[{0}]"},
                    {eMessage::QUEST_KILL_EVENT_LOCK_EPISODE, "", "locked"},
                    {eMessage::QUEST_KILL_EVENT_UNALREADY_READ_EPISODE, "", "read the story first"}});
    session = std::make_shared<EveryonesKillSessionData>();
    EveryonesKillEventData event;
    // The ids are out of order and do not follow the targets, so a list sorted by target or left
    // in source order would fail the order check. EVERYONE_COUNT gets no rewards.
    event.m_RewardList[K::TOTAL_COUNT] = {KillReward(5, 100), KillReward(2, 1000), KillReward(9, 50), KillReward(4, 5000)};
    event.m_RewardList[K::MAX_COUNT] = {KillReward(7, 10)};
    session->EventData = event;
  }

  // Makes a child object with a text component; the name only labels the object, and the caller
  // assigns the result to the field under test.
  static engine::Ref<engine::Text> Label(engine::Ref<engine::GameObject> parent, const std::string& name) {
    return engine::GameObject::Create(name, parent->transform())->AddComponent<engine::Text>();
  }

  // Builds a panel with its four labels but does not set it up, so a test can finish the session
  // first.
  engine::Ref<cQuestEveryonesKillEventScore> Score() {
    auto root = engine::GameObject::Create("Score");
    auto score = root->AddComponent<cQuestEveryonesKillEventScore>();
    score->m_killScore = Label(root, "Score");
    score->m_getRewardFirstText = Label(root, "First");
    score->m_getRewardSecondText = Label(root, "Second");
    score->m_rewardReceivedText = Label(root, "Received");
    return score;
  }

  uipages_test::PageWorld w;
  std::shared_ptr<EveryonesKillSessionData> session;
};

// Three counts lie above their kind's cap and the fourth below it, which shows that the cap
// depends on the kind and that smaller counts pass unchanged.
TEST_F(EveryonesKillScreensTest, CountsAreCappedPerKindWithThousandsSeparators) {
  struct Case {
    K kind;
    int64_t count;
    const char* shown;
  };
  for (const Case& c : {Case{K::MAX_COUNT, 12'345, "9,999"}, Case{K::TOTAL_COUNT, 1'234'567'890, "999,999,999"},
                        Case{K::EVERYONE_COUNT, 123'456'789'012, "99,999,999,999"}, Case{K::TOTAL_COUNT, 1'234, "1,234"}}) {
    EXPECT_EQ(EveryonesKillDisplay::CappedCount(c.kind, c.count), c.shown) << c.count;
  }
  // The same clamp is checked through the panel, to prove that it shows the capped count and not
  // the raw one.
  session->MaxKillCount = 12'345;
  auto score = Score();
  score->Setup(K::MAX_COUNT, session);
  EXPECT_EQ(score->m_killScore->text(), "9,999");
}

// The remaining count is the next target less the current total: 1000 - 600 = 400.
TEST_F(EveryonesKillScreensTest, ThePanelShowsTheNextRewardOrTheReceivedText) {
  session->TotalKillCount = 600;
  session->m_NextRewardList[K::TOTAL_COUNT] = KillReward(2, 1000);
  auto score = Score();
  score->Setup(K::TOTAL_COUNT, session);
  EXPECT_EQ(score->m_killScore->text(), "600");
  EXPECT_EQ(score->m_getRewardFirstText->text(), "remain 400");
  EXPECT_EQ(score->m_getRewardSecondText->text(), "for x3") << "wallet name (none here) then the count";
  EXPECT_FALSE(score->m_rewardReceivedText->gameObject()->activeSelf());

  // An empty next reward stands for having nothing left to reach. A second panel is built, so the
  // result does not depend on labels the first one switched.
  session->m_NextRewardList[K::TOTAL_COUNT] = std::nullopt;
  auto done = Score();
  done->Setup(K::TOTAL_COUNT, session);
  EXPECT_TRUE(done->m_rewardReceivedText->gameObject()->activeSelf());
  EXPECT_FALSE(done->m_getRewardFirstText->gameObject()->activeSelf());
  EXPECT_FALSE(done->m_getRewardSecondText->gameObject()->activeSelf());
}

// Follows one popup from its sorted list through a tab switch to a single row's texts.
TEST_F(EveryonesKillScreensTest, TheListShowsUnreachedRewardsByIdThenReachedOnesUnderTheCover) {
  session->TotalKillCount = 120;
  // Received state comes from this id list and not from comparing the total of 120 with the
  // targets, so the ids must be set here.
  session->m_ReceiveRewardId = {5, 9};
  auto root = engine::GameObject::Create("Popup");
  auto popup = root->AddComponent<cQuestEveryonesKillEventRewardPopup>();
  popup->m_killCountText = Label(root, "Count");
  popup->Setup(K::TOTAL_COUNT, session);
  std::vector<int> order;
  std::vector<bool> covered;
  for (const auto& node : popup->ShownNodes()) {
    order.push_back(node->Data.ID);
    covered.push_back(node->GetRewardReceived());
  }
  // Ids 2 and 4 are not received and come first; 5 and 9 follow under the cover. Each group rises
  // by id.
  EXPECT_EQ(order, (std::vector<int>{2, 4, 5, 9}));
  EXPECT_EQ(covered, (std::vector<bool>{false, false, true, true}));
  EXPECT_EQ(popup->m_killCountText->text(), "120");
  // A tab switches the shown list only.
  popup->m_rewardType = K::MAX_COUNT;
  // Called directly because this popup has no toggle group whose press event would do it. The kind
  // must be set first, since the switch reads it.
  popup->SwitchRewardType();
  ASSERT_EQ(popup->ShownNodes().size(), 1u);
  EXPECT_EQ(popup->ShownNodes()[0]->Data.ID, 7);

  // The row gets no icon base, so its set-up fills the texts and skips the icon.
  auto rowRoot = engine::GameObject::Create("Row");
  auto row = rowRoot->AddComponent<cEveryonesKillEventRewardContent>();
  row->m_getRewardCondition = Label(rowRoot, "Condition");
  row->m_rewardName = Label(rowRoot, "Name");
  row->m_rewardReceivedCover = engine::GameObject::Create("Cover", rowRoot->transform());
  const auto& nodes = popup->m_rewardListNodes[K::TOTAL_COUNT];
  // Node 3 is reward 9 with target 50, the last of the received ones. No wallet name is found, so
  // the name is "x3" alone inside the "[{0}]" pattern.
  row->Setup(*nodes[3]);
  EXPECT_TRUE(row->m_rewardReceivedCover->activeSelf());
  EXPECT_EQ(row->m_getRewardCondition->text(), "own 50");
  EXPECT_EQ(row->m_rewardName->text(), "[x3]");
  // Setting the same row up again with the unreached reward 2 must take the cover off, as happens
  // when the scroll reuses a row.
  row->Setup(*nodes[0]);
  EXPECT_FALSE(row->m_rewardReceivedCover->activeSelf());
}

// Goes through the four lock reasons, then a read story, then an unread one whose request cannot
// be sent.
TEST_F(EveryonesKillScreensTest, LockedEpisodesHandTheirTextOnAndAReadOneSendsNoReadRequest) {
  struct Case {
    eKillEventEpisodeLockReason reason;
    const char* text;
  };
  auto root = engine::GameObject::Create("Episode");
  auto episode = root->AddComponent<cQuestEveryonesKillEventEpisode>();
  episode->m_lockImage = root->AddComponent<engine::Image>();
  for (const Case& c :
       {Case{eKillEventEpisodeLockReason::UnAlreadyRead, "read the story first"},
        Case{eKillEventEpisodeLockReason::UnRelease, "locked"}, Case{eKillEventEpisodeLockReason::UnReleaseTime, "locked"},
        Case{eKillEventEpisodeLockReason::LessReleaseCount, "locked"}}) {
    // Declared inside the loop, so each reason starts with an empty text and cannot pass on the
    // one before it.
    std::string shown;
    episode->Setup(
        "ep", 31, "ek_31", c.reason, {"s1"}, [&shown](std::string t) { shown = std::move(t); }, nullptr);
    EXPECT_TRUE(episode->m_lockImage->gameObject()->activeSelf());
    episode->OnEpisodeSelect();
    EXPECT_EQ(shown, c.text) << static_cast<int>(c.reason);
  }

  // Already read: played without asking the server.
  auto story = std::make_shared<Story>(static_cast<int>(StoryDataBase::StoryCategory::EveryonesKill), 31, "ek_31");
  story->IsAlreadyRead = true;
  // Playing asks the mirror by category and id, so the read story has to be stored there under
  // EveryonesKill and 31.
  UserData::Instance()->StoryState.Update({story});
  bool locked = false;
  episode->Setup(
      "ep", 31, "ek_31", eKillEventEpisodeLockReason::UnLock, {"s1"}, [&locked](std::string) { locked = true; }, nullptr);
  EXPECT_FALSE(episode->m_lockImage->gameObject()->activeSelf());
  episode->OnEpisodeSelect();
  // Selecting only starts a routine; the world is stepped so that it can run before the logs are
  // checked.
  w.world.Step(3);
  EXPECT_FALSE(locked);
  EXPECT_FALSE(w.world.HasLog("no server access manager")) << "no read request for a read story";

  // Unread, and the read cannot be sent: nothing plays.
  episode->Setup("ep", 32, "ek_32", eKillEventEpisodeLockReason::UnLock, {"s2"}, nullptr, nullptr);
  // The mirror holds no read story 32, so this select takes the request path. The missing server
  // access manager makes the request fail and leaves its log line as proof.
  episode->OnEpisodeSelect();
  w.world.Step(3);
  EXPECT_TRUE(w.world.HasLog("no server access manager"));
}

// The home's day-change check keeps the answer in the account mirror and reads the grants back.
TEST_F(EveryonesKillScreensTest, TheHomeCheckKeepsTheAnswerInTheMirror) {
  auto answer = std::make_shared<ServerData::SubdueRaidResponseData>();
  answer->progress_of_self = 77;
  pav::api::ProgressRewardResult best;
  pav::api::ResourceDeliverResult grant;
  grant.rid = "wallet.point.gold";
  grant.inbox = 500;
  // The grant is put under the best-count rewards only, so the single reward read back below must
  // come from that list.
  best.rewards = {grant};
  answer->rewards_of_best = std::vector<pav::api::ProgressRewardResult>{best};
  EveryonesKillChoreEvent chore;
  chore.SetupEveryonesKillSession(7001, answer);
  EXPECT_EQ(UserData::Instance()->EveryonesKillData.ID, 7001);
  EXPECT_EQ(UserData::Instance()->EveryonesKillData.TotalKillCount, 77);
  const auto rewards = chore.GetNewReward();
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].Rid, "wallet.point.gold");
  EXPECT_EQ(rewards[0].Value, 500);
  // No answer keeps what the mirror holds.
  chore.SetupEveryonesKillSession(7001, nullptr);
  // A null answer must not clear the mirror: the one grant from the first call is still there.
  EXPECT_EQ(chore.GetNewReward().size(), 1u);
}

}  // namespace
