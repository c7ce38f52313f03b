/*
 * Checks how a sync block fills the response holder and how the holder's parts reach the account.
 * Holders are built by hand or filled from short JSON blocks. In the step tests, calls go from
 * RunSteps through the real ResponseDataSynchronizer to a recording target bound in the service
 * locator, whose log is then compared. The filling tests look at the holder directly and run no
 * steps.
 */
#include "server/access/sync/ResponseDataSync.h"
#include "foundation/core/ServiceLocator.h"

#include <gtest/gtest.h>

#include "account/states/social/FriendState.h"
#include "engine/json/Record.h"
#include "engine/testing/World.h"
#include "server/access/sync/RecordingAccountSyncTarget.h"
#include "server/access/sync/ResponseDataSynchronizer.h"
#include "server/access/sync/ServerResponseExtension.h"

namespace {

using ServerData::ResponseDataBase;

// A parse failure marks the test as failed but does not stop it; the test goes on with an empty
// block.
pav::api::SyncData Parse(const std::string& json) {
  auto sync = engine::json::FromText<pav::api::SyncData>(json);
  EXPECT_TRUE(sync.has_value()) << json;
  return sync.value_or(pav::api::SyncData{});
}

// The own player code is C, so in the JSON below entries scoped player@C are own ones and those
// scoped player@X belong to someone else. The target is bound again for each test, which starts it
// with an empty log.
struct SyncFixture : ::testing::Test {
  engine::testing::World world;
  std::shared_ptr<RecordingAccountSyncTarget> target = std::make_shared<RecordingAccountSyncTarget>();
  ResponseDataSynchronizer synchronizer;
  void SetUp() override {
    target->SetOwnPlayerCode("C");
    ServiceLocator::Bind<IAccountSyncTarget>(target);
  }
};

// Every holder part set, so each of the 24 steps runs once.
ResponseDataBase FullHolder() {
  ResponseDataBase h;
  h.metaData = std::make_shared<UserMetaData>("C");
  // An empty list is enough here, because a step depends on the field being present and not on its
  // size.
  h.prefs.emplace();
  h.stamina = std::make_shared<ServerData::StaminaModule>();
  h.exp = std::make_shared<ServerData::ExpModule>();
  h.units.emplace();
  h.bom.emplace();
  h.wallet.emplace();
  h.item.emplace();
  h.equip.emplace();
  h.attachAbility.emplace();
  h.teams.emplace();
  h.limitCounters.emplace();
  h.periods.emplace();
  h.gachaState = std::make_shared<GachaState>();
  h.missionState = std::make_shared<MissionState>();
  h.quests.emplace();
  h.lendUnits.emplace();
  h.storyState = std::make_shared<StoryState>();
  h.friendState = std::make_shared<FriendState>();
  h.gachaStampRecords.emplace();
  h.revisionedReminderState = std::make_shared<RevisionedReminderState>();
  h.flaggedReminders.emplace();
  h.voteCampaignSummary.emplace();
  h.farming = std::make_shared<ServerData::FarmingModule>();
  return h;
}

TEST_F(SyncFixture, TheTwentyFourStepsRunInTheirFixedOrder) {
  ResponseDataBase h = FullHolder();
  ResponseDataSync::RunSteps(h, &synchronizer);
  // The labels are compared as one list, so a step that is lost, repeated or moved fails the test.
  // The two shop-state calls differ only in the suffix of their label.
  const std::vector<std::string> expected = {"SetMetaData",
                                             "UpdatePrefs",
                                             "SetStaminaData",
                                             "SetExpData",
                                             "SetUnitData",
                                             "SetBomData",
                                             "UpdateWalletData",
                                             "UpdateItemData",
                                             "SetEquipData",
                                             "SetAbilityData",
                                             "SetFormationData",
                                             "UpdateShopState(counters)",
                                             "UpdateShopState(periods)",
                                             "UpdateGachaState",
                                             "UpdateMissionState",
                                             "UpdateQuests",
                                             "UpdateLendUnits",
                                             "UpdateStories",
                                             "UpdateFriendState",
                                             "UpdateGachaStampRecords",
                                             "UpdateRevisionedReminderState",
                                             "UpdateFlaggedReminders",
                                             "SetVotesCampaignSummary",
                                             "SetFarming"};
  EXPECT_EQ(target->calls, expected);
}

TEST_F(SyncFixture, WithoutASynchroniserNoStepRuns) {
  ResponseDataBase h = FullHolder();
  // The holder is full, so an empty log can only come from the null check and not from absent
  // fields.
  ResponseDataSync::RunSteps(h, nullptr);
  EXPECT_TRUE(target->calls.empty());
}

// Records the call before throwing, so the failing step itself shows up in the log.
struct ThrowingTeams : RecordingAccountSyncTarget {
  void SetFormationData(const std::vector<ServerData::PlayerTeam>&) override {
    Record("SetFormationData");
    throw std::runtime_error("deck fault");
  }
};

TEST_F(SyncFixture, AFailingTeamsStepLeavesTheEarlierStepsApplied) {
  auto throwing = std::make_shared<ThrowingTeams>();
  // Replaces the fixture's target after the synchronizer was built; this works because each action
  // looks up its owner when its property is read.
  ServiceLocator::Bind<IAccountSyncTarget>(throwing);
  ResponseDataBase h = FullHolder();
  EXPECT_THROW(ResponseDataSync::RunSteps(h, &synchronizer), std::runtime_error);
  // Teams is the eleventh step, so ten completed calls plus the failing one are logged and the
  // thirteen after it are not.
  ASSERT_EQ(throwing->calls.size(), 11u);
  EXPECT_EQ(throwing->calls.front(), "SetMetaData");
  EXPECT_EQ(throwing->calls.back(), "SetFormationData");
}

TEST_F(SyncFixture, OnlyOwnEntriesFillTheHolderAndSetFieldsStay) {
  ResponseDataBase h;
  // Present but empty, as if the endpoint had answered with no wallets; the 5 gold in the block
  // must not replace it.
  h.wallet = std::vector<ServerData::PlayerWallet>{};
  // The foreign player entry stands first, so taking simply the first entry would give code X and
  // tutorial 1. The three own items cover one case each of the split: equipment, sub-skill and
  // plain item.
  auto sync = Parse(R"({
    "player": [{"scope":"player@X","data":[{"player_code":"X","tutorial":1}]},
               {"scope":"player@C","data":[{"player_code":"C","tutorial":9999}]}],
    "wallet": [{"scope":"player@C","data":[{"category":"money","name":"gold","val":5}]}],
    "item": [{"scope":"player@C","data":[{"id":"item.equip.ring","val":2},{"id":"skill.attachable.12","val":0},
                                         {"id":"item.potion","val":3}]},
             {"scope":"player@X","data":[{"id":"item.other","val":9}]}]
  })");
  ResponseDataSync::SetSyncDadta(h, sync);
  // Called directly after the filling, in the order OnBeforeSync uses, since the split works on
  // the items that the block has just supplied.
  ResponseDataSync::SplitItems(h);
  ASSERT_TRUE(h.metaData);
  EXPECT_EQ(h.metaData->Code, "C");
  EXPECT_EQ(h.metaData->TutorialProgress, 9999);
  EXPECT_TRUE(h.wallet->empty()) << "a field the endpoint set is not overwritten";
  // One item is left: the ring and the sub-skill moved to their own lists, and the potion of
  // player X was not taken in.
  ASSERT_EQ(h.item->size(), 1u);
  EXPECT_EQ((*h.item)[0].rid, "item.potion");
  ASSERT_EQ(h.equip->size(), 1u);
  EXPECT_EQ((*h.equip)[0].equipmentId, "item.equip.ring");
  EXPECT_EQ((*h.equip)[0].count, 2);
  ASSERT_EQ(h.attachAbility->size(), 1u);
  EXPECT_EQ((*h.attachAbility)[0].subSkillId, 12);
  // A count of zero still makes an entry, so an owner can learn that a sub-skill has run out.
  EXPECT_EQ((*h.attachAbility)[0].count, 0);
  // The block has no mission arrays at all, yet a state is made.
  ASSERT_TRUE(h.missionState) << "every sync block yields a mission state";
}

TEST_F(SyncFixture, ASubSkillIdThatIsNoNumberFailsTheSplit) {
  ResponseDataBase h;
  h.item = std::vector<ServerData::PlayerItem>{};
  // The id has the two leading parts of a sub-skill, so it is not passed on as a plain item; its
  // last part, x, then fails to parse as a number.
  h.item->push_back(ServerData::PlayerItem(pav::api::ItemStack{"skill.attachable.x", 1}));
  EXPECT_THROW(ResponseDataSync::SplitItems(h), ServerData::RecordError);
}

TEST_F(SyncFixture, GachaCountersAndStoriesAreAddedAndKeptWhenALaterBlockLacksThem) {
  ResponseDataBase h;
  ResponseDataSync::SetSyncDadta(h, Parse(R"({
    "limit": [{"scope":"player@C","data":[{"id":"gacha.12","times":3,"counted_at":1700000000}]}],
    "story_record": [{"scope":"player@C","data":[{"id":"story.3.abc.7","is_already_read":true}]}]})"));
  // Same counter again with 2 more draws, so the total must be 3 + 2 = 5. This block also has no
  // story records, which must leave the story from the first one in place.
  ResponseDataSync::SetSyncDadta(h, Parse(R"({
    "limit": [{"scope":"player@C","data":[{"id":"gacha.12","times":2}]}]})"));
  ASSERT_TRUE(h.gachaState);
  EXPECT_EQ(h.gachaState->GetDrawCount("gacha.12"), 5);
  // Carries neither counters nor stories, so both states must come through untouched: still 5
  // draws and one story.
  ResponseDataSync::SetSyncDadta(h, Parse(R"({"wallet": []})"));
  ASSERT_TRUE(h.gachaState) << "a block without counters keeps the counters read before";
  EXPECT_EQ(h.gachaState->GetDrawCount("gacha.12"), 5);
  ASSERT_TRUE(h.storyState);
  EXPECT_EQ(h.storyState->Count(), 1u);
}

TEST_F(SyncFixture, AnOwnEntryWithoutItsDataArrayIsAMalformedAnswer) {
  ResponseDataBase h;
  // The entry is in the player's own scope but has no data array. It must raise an error and not
  // count as an empty unit list, which would look like a player without units.
  EXPECT_THROW(ResponseDataSync::SetSyncDadta(h, Parse(R"({"unit": [{"scope":"player@C"}]})")), ServerData::RecordError);
}

}  // namespace
