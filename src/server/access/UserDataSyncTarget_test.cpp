/*
 * Runs parsed sync blocks through the steps with the real account target bound, then reads the
 * account mirror and the log to see which steps arrived. The first three tests bind the target
 * with player code C, the code named by the scopes in the blocks, fill a response holder with
 * SetSyncDadta and apply it with RunSteps. The last test covers which target the manager's setup
 * leaves bound.
 */
#include "server/access/UserDataSyncTarget.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "engine/json/Record.h"
#include "server/access/AccessTestSupport.h"
#include "server/access/ResponseDataSync.h"
#include "server/access/ResponseDataSynchronizer.h"

namespace {

// The mirror's side is checked beside the bridge; here: which steps reach it and which only log.
constexpr const char* kSyncBlock = R"({
  "player": [{"scope":"player@C","data":[{"player_code":"C","nickname":"Mio","tutorial":9999}]}],
  "unit": [{"scope":"player@C","data":[{"instance_id":101,"card_id":5001,"gear_set":{"A":0,"B":0,"C":0,"D":0}}]}],
  "wallet": [{"scope":"player@C","data":[{"category":"money","name":"gold","val":5}]}]
})";

// Wallet and unit both occur in the block, so the log tells them apart: the wallet step only
// reports itself, while the unit step has a setter and logs no such line.
TEST(UserDataSyncTargetTest, StepsWithoutAMirrorSetterLogThatTheyAreNotApplied) {
  engine::testing::World world;
  auto target = std::make_shared<UserDataSyncTarget>();
  target->SetOwnPlayerCode("C");
  IAccountSyncTarget::Bind(target);
  ResponseDataSynchronizer synchronizer;
  ServerData::ResponseDataBase h;
  auto sync = engine::json::FromText<pav::api::SyncData>(kSyncBlock);
  ASSERT_TRUE(sync.has_value());
  // Fills the holder from the block; RunSteps then works from the holder and not from the JSON.
  ResponseDataSync::SetSyncDadta(h, *sync);
  ResponseDataSync::RunSteps(h, &synchronizer);
  EXPECT_EQ(target->OwnPlayerCode(), "C");
  ASSERT_TRUE(target->MetaData().has_value());
  EXPECT_EQ(target->MetaData()->TutorialProgress, 9999);
  EXPECT_TRUE(world.HasLog("sync: UpdateWalletData is not applied"));
  EXPECT_FALSE(world.HasLog("sync: SetUnitData is not applied"));
}

TEST(UserDataSyncTargetTest, MetaDataAndPrefsReachTheMirror) {
  engine::testing::World world;
  auto target = std::make_shared<UserDataSyncTarget>();
  target->SetOwnPlayerCode("C");
  IAccountSyncTarget::Bind(target);
  ResponseDataSynchronizer synchronizer;
  ServerData::ResponseDataBase h;
  auto sync = engine::json::FromText<pav::api::SyncData>(kSyncBlock);
  ASSERT_TRUE(sync.has_value());
  ResponseDataSync::SetSyncDadta(h, *sync);
  // The prefs go straight into the holder, since the block has none. The value 12 sits inside a
  // JSON string and has to come out of HomePrefs as a number.
  h.prefs = std::vector<std::shared_ptr<Prefs>>{
      Prefs::Create(std::string(Prefs::Category_HomeFavorite), R"({"fav_unit_card":12})")};
  ResponseDataSync::RunSteps(h, &synchronizer);
  const auto& mirror = *UserData::Instance();
  ASSERT_NE(mirror.MetaData, nullptr);
  EXPECT_EQ(mirror.MetaData->Code, std::optional<std::string>("C"));
  EXPECT_EQ(mirror.MetaData->TutorialProgress, 9999);
  EXPECT_EQ(mirror.HomePrefs.FavoriteUnitCardId(), 12);
  EXPECT_FALSE(world.HasLog("sync: SetMetaData is not applied"));
  EXPECT_FALSE(world.HasLog("sync: UpdatePrefs is not applied"));
}

// The mirror is asked with keys derived from the ids: story.3.abc.7 is found as category 3, number
// 7, and the reminder of group 2, id 4 under BattleLog with revision 6.
TEST(UserDataSyncTargetTest, GachaCountersStoriesAndRemindersReachTheMirror) {
  engine::testing::World world;
  auto target = std::make_shared<UserDataSyncTarget>();
  target->SetOwnPlayerCode("C");
  IAccountSyncTarget::Bind(target);
  ResponseDataSynchronizer synchronizer;
  ServerData::ResponseDataBase h;
  auto sync = engine::json::FromText<pav::api::SyncData>(R"({
    "limit": [{"scope":"player@C","data":[{"id":"gacha.12","times":3,"counted_at":0}]}],
    "story_record": [{"scope":"player@C","data":[{"id":"story.3.abc.7","is_already_read":true}]}],
    "rev_reminder": [{"scope":"player@C","data":[{"group":2,"id":4,"rev":6,"expire":0}]}]})");
  ASSERT_TRUE(sync.has_value());
  ResponseDataSync::SetSyncDadta(h, *sync);
  ResponseDataSync::RunSteps(h, &synchronizer);
  auto& mirror = *UserData::Instance();
  EXPECT_EQ(mirror.GachaState.GetDrawCount("gacha.12"), 3);
  ASSERT_NE(mirror.StoryState.Find(3, 7), nullptr);
  EXPECT_TRUE(mirror.StoryState.Find(3, 7)->IsAlreadyRead);
  EXPECT_EQ(mirror.RevisionedReminderState.GetRevisionOpt({RevisionReminderGroupType::BattleLog, 4}), 6);
  EXPECT_FALSE(world.HasLog("sync: UpdateGachaState is not applied"));
}

// Each case gets its own world, so the second starts with a recording target bound again.
TEST(UserDataSyncTargetTest, SetupBindsTheMirrorUnlessATargetWasBound) {
  {
    access_test::AccessWorld w;  // binds its recording target
    // Without this the recording target would count as already bound, and Setup would keep it.
    IAccountSyncTarget::Bind(nullptr);
    auto setup = w.manager->Setup();
    // The cast gives null for another target type, so this checks the kind of target, not only
    // that one is bound.
    EXPECT_NE(dynamic_cast<UserDataSyncTarget*>(IAccountSyncTarget::Current().get()), nullptr);
  }
  {
    access_test::AccessWorld w;
    auto setup = w.manager->Setup();
    EXPECT_EQ(IAccountSyncTarget::Current(), w.target) << "a bound target is kept";
  }
}

}  // namespace
