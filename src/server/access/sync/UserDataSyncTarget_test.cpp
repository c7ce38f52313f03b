/*
 * These tests drive the real sync target from a JSON sync block to the account objects that hold
 * the data, and check what arrives there. SyncRun carries most of them: it gives the mirror a
 * player code, binds the target, loads a block into an answer holder and runs the steps. Other
 * tests call the target directly to show how meta data and prefs merge into what the mirror
 * already has. The mirror, the stocks and the service locator are shared singletons, so each test
 * builds a world object before it touches them.
 */
#include "server/access/sync/UserDataSyncTarget.h"
#include "foundation/core/ServiceLocator.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/possessions/EquipmentManager.h"
#include "account/possessions/PossessionsTestSupport.h"
#include "account/units/talents/AbilityDataBase.h"
#include "engine/core/GameObject.h"
#include "engine/json/Record.h"
#include "foundation/clock/ClientTime.h"
#include "masterdata/quest/QuestDataBase.h"
#include "server/access/AccessTestSupport.h"
#include "server/access/sync/ResponseDataSync.h"
#include "server/access/sync/ResponseDataSynchronizer.h"

namespace {

// The mirror's side is checked beside the bridge; here: which steps reach it and which only log.
constexpr const char* kSyncBlock = R"({
  "player": [{"scope":"player@C","data":[{"player_code":"C","nickname":"Mio","tutorial":9999}]}],
  "unit": [{"scope":"player@C","data":[{"instance_id":101,"card_id":5001,"gear_set":{"A":0,"B":0,"C":0,"D":0}}]}],
  "wallet": [{"scope":"player@C","data":[{"category":"money","name":"gold","val":5}]}]
})";

// The mirror's target bound for player C, and one answer holder whose sync block the steps apply.
struct SyncRun {
  std::shared_ptr<UserDataSyncTarget> target = std::make_shared<UserDataSyncTarget>();
  ResponseDataSynchronizer synchronizer;
  ServerData::ResponseDataBase h;

  // The player code is set before any step runs because the blocks are scoped "player@C", and
  // entries are matched against the code the target reads from the mirror. A world has to exist
  // before this constructor, since it uses the mirror at once.
  SyncRun() {
    UserData::Instance()->SetMetaData(UserMetaData("C"));
    ServiceLocator::Bind<IAccountSyncTarget>(target);
  }
  // Puts the sync block into the holder; false when it does not read.
  bool Load(const char* block) {
    auto sync = engine::json::FromText<pav::api::SyncData>(block);
    if (!sync) return false;
    ResponseDataSync::SetSyncDadta(h, *sync);
    return true;
  }
  // May be called after more has been put into `h`; the steps apply whatever the holder contains
  // at that moment.
  void Run() { ResponseDataSync::RunSteps(h, &synchronizer); }
};

// The plain engine world brings no wallet manager, so the wallet entry can only be logged. The
// tutorial value still arrives, which shows that the failed wallet step does not undo or block the
// meta data.
TEST(UserDataSyncTargetTest, MetaDataIsAppliedAndWalletsWithoutAManagerAreLogged) {
  engine::testing::World world;
  SyncRun run;
  ASSERT_TRUE(run.Load(kSyncBlock));
  run.Run();
  EXPECT_EQ(run.target->OwnPlayerCode(), "C");
  ASSERT_NE(UserData::Instance()->MetaData, nullptr);
  EXPECT_EQ(UserData::Instance()->MetaData->TutorialProgress, 9999);
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "no wallet manager is present, the wallets are not applied"));
}

// Wallets, items, equipment, sub-skills and quest records reach their holders; the item list is
// split before the item step.
TEST(UserDataSyncTargetTest, PossessionsAndQuestRecordsReachTheirHolders) {
  possessions_test::PossessionsWorld possessions;
  ASSERT_TRUE(possessions.Load());
  ClientTime::SetServerTime(1700000000);
  // The wallet is initialised before the sync, so the values read below are the ones the steps put
  // in.
  possessions.wallet->Init();
  SyncRun run;
  // Starts sub-skill 13 with a stock of 4, so that the 0 found after the run proves that the
  // answer's count was applied and not just that nothing was there.
  AbilityDataBase::Instance()->SetPossessCount(13, 4);
  ASSERT_TRUE(run.Load(R"({
    "wallet": [{"scope":"player@C","data":[{"category":"point","name":"gold","val":1234}]},
               {"scope":"player@D","data":[{"category":"point","name":"stone","val":99}]}],
    "item": [{"scope":"player@C","data":[{"id":"item.a","val":7},{"id":"item.equip.12","val":3},
                                         {"id":"skill.attachable.12","val":2},{"id":"skill.attachable.13","val":0}]}],
    "quest_record": [{"scope":"player@C","data":[{"category":1,"section":1,"quest_id":1001,"record_rating":3,
                                                  "wins":2,"tries":2}]}]})"));
  // Has to come before the steps. It sorts the one item list by id: "item.equip.12" goes to the
  // equipment, "skill.attachable.12" and "skill.attachable.13" become sub-skills 12 and 13, and
  // "item.a" stays an item.
  ResponseDataSync::SplitItems(run.h);
  run.Run();

  EXPECT_EQ(possessions.wallet->GetValue("point", "gold"), 1234);
  // The stone entry is scoped to player D, so it is filtered out before it reaches the wallet,
  // which answers 0 for a value it lacks.
  EXPECT_EQ(possessions.wallet->GetValue("point", "stone"), 0) << "another player's wallet";
  EXPECT_EQ(possessions.wallet->GetValue("item.a"), 7);
  EXPECT_EQ(possessions.wallet->GetValue("item.equip.12"), 0) << "equipment leaves the item list";
  EXPECT_EQ(EquipmentManager::Instance()->GetPossessCount("item.equip.12"), 3);
  EXPECT_EQ(AbilityDataBase::Instance()->GetPossessCount(12), 2);
  EXPECT_EQ(AbilityDataBase::Instance()->GetPossessCount(13), 0) << "a count of 0 empties the stock";
  auto quest = QuestDataBase::Instance()->GetPlayerQuest(1001);
  ASSERT_NE(quest, nullptr);
  EXPECT_EQ(quest->wins, 2);
}

TEST(UserDataSyncTargetTest, TheOwnCodeIsTheMirrorsAndFollowsTheAccountAfterAClear) {
  engine::testing::World world;
  UserDataSyncTarget target;
  EXPECT_EQ(target.OwnPlayerCode(), std::nullopt) << "no meta data yet";
  UserMetaData first("C");
  first.Nickname = "Mio";
  first.TutorialProgress = 9999;
  target.SetMetaData(first);
  UserMetaData later("D");
  later.TutorialProgress = 3;
  // A second set merges into the known meta data. Code "C" stays although "D" is passed, the
  // absent nickname keeps "Mio", and a tutorial value of 3 does not lower the 9999 already
  // reached.
  target.SetMetaData(later);
  // Refers to the mirror's own pointer and is no copy of it, so it is read only before the Clear
  // further down.
  const auto& meta = UserData::Instance()->MetaData;
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(target.OwnPlayerCode(), "C") << "the mirror keeps the code of its first meta data";
  EXPECT_EQ(meta->Nickname, "Mio") << "a block without a nickname keeps the known one";
  EXPECT_EQ(meta->TutorialProgress, 9999);

  // The title clears the mirror before another account logs in.
  UserData::Instance()->Clear();
  EXPECT_EQ(target.OwnPlayerCode(), std::nullopt);
  // After the clear there is no earlier code to keep, so the next meta data brings its own.
  target.SetMetaData(UserMetaData("E"));
  EXPECT_EQ(target.OwnPlayerCode(), "E");
}

TEST(UserDataSyncTargetTest, PrefsMergeIntoTheirCategoriesAndBadEntriesAreLogged) {
  engine::testing::World world;
  UserDataSyncTarget target;
  // Gives the home prefs one key the answer will overwrite and one it does not mention, so the
  // merge can be told from a replacement.
  UserData::Instance()->HomePrefs.Update(std::string_view(R"({"fav_unit_card":5,"kept":1})"));
  // Two entries have a known category, one has an unknown category and one is null. The last two
  // are logged, and the good ones are applied all the same.
  target.UpdatePrefs({Prefs::Create("home_favorite", R"({"fav_unit_card":7})"),
                      Prefs::Create("game_option", R"({"battlelog_share_ckeck":true})"),
                      Prefs::Create("no_such_category", R"({"a":1})"), nullptr});
  const auto& home = UserData::Instance()->HomePrefs;
  EXPECT_EQ(home.FavoriteUnitCardId(), 7);
  EXPECT_EQ(home.GetAsInt("kept", 0), 1) << "keys the answer lacks stay";
  // The merged values are also the committed ones, so the sync leaves no local change pending.
  EXPECT_EQ(home.CommittedTable(), home.GetTable());
  EXPECT_TRUE(UserData::Instance()->GameOptionPrefs.GetAsBool("battlelog_share_ckeck", false));
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "no known category is skipped"));
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "an empty entry in the prefs list"));
}

TEST(UserDataSyncTargetTest, MetaDataAndPrefsReachTheMirror) {
  engine::testing::World world;
  SyncRun run;
  ASSERT_TRUE(run.Load(kSyncBlock));
  // The block has no prefs, so they are put into the holder by hand after Load and before Run, and
  // the same run applies both.
  run.h.prefs = std::vector<std::shared_ptr<Prefs>>{
      Prefs::Create(std::string(Prefs::Category_HomeFavorite), R"({"fav_unit_card":12})")};
  run.Run();
  const auto& mirror = *UserData::Instance();
  ASSERT_NE(mirror.MetaData, nullptr);
  EXPECT_EQ(mirror.MetaData->Code, std::optional<std::string>("C"));
  EXPECT_EQ(mirror.MetaData->TutorialProgress, 9999);
  EXPECT_EQ(mirror.HomePrefs.FavoriteUnitCardId(), 12);
}

TEST(UserDataSyncTargetTest, GachaCountersStoriesAndRemindersReachTheMirror) {
  engine::testing::World world;
  SyncRun run;
  // Each section feeds another state: the "gacha.12" counter gives 3 draws, the story id gives
  // category 3 and number 7, and the reminder is stored under its group and id.
  ASSERT_TRUE(run.Load(R"({
    "limit": [{"scope":"player@C","data":[{"id":"gacha.12","times":3,"counted_at":0}]}],
    "story_record": [{"scope":"player@C","data":[{"id":"story.3.abc.7","is_already_read":true}]}],
    "rev_reminder": [{"scope":"player@C","data":[{"group":2,"id":4,"rev":6,"expire":0}]}]})"));
  run.Run();
  auto& mirror = *UserData::Instance();
  EXPECT_EQ(mirror.GachaState.GetDrawCount("gacha.12"), 3);
  ASSERT_NE(mirror.StoryState.Find(3, 7), nullptr);
  EXPECT_TRUE(mirror.StoryState.Find(3, 7)->IsAlreadyRead);
  // Group 2 in the answer is read back as BattleLog, so the numbers of that enum have to stay in
  // step with the server's.
  EXPECT_EQ(mirror.RevisionedReminderState.GetRevisionOpt({RevisionReminderGroupType::BattleLog, 4}), 6);
}

TEST(UserDataSyncTargetTest, ShopCountersAndFlaggedRemindersRaiseTheirNotices) {
  engine::testing::World world;
  SyncRun run;
  ASSERT_TRUE(run.Load(R"({
    "limit": [{"scope":"player@C","data":[{"id":"shop.5","times":1,"counted_at":0}]}],
    "flag_reminder": [{"scope":"player@C","data":[{"group":3,"id":10,"expire":0}]}]})"));
  // The subscriptions are tied to this object's transform, so it has to stay alive while the steps
  // run.
  auto host = engine::GameObject::Create("header");
  int sales = 0, flagged = 0;
  UserData::Instance()->SubScribe([&](UserData&) { ++sales; }, host->transform(), {UserData::Param::SalesUpdate});
  UserData::Instance()->SubScribe([&](UserData&) { ++flagged; }, host->transform(),
                                  {UserData::Param::FlaggedReminderUpdate});
  run.Run();
  // The steps may raise the sales notice more than once, so only a lower bound is checked; the
  // flagged reminder notice is expected exactly once.
  EXPECT_GE(sales, 1);
  EXPECT_EQ(flagged, 1);
  // Group 3 of the block is found under EnhanceEventReward with id 10.
  EXPECT_EQ(UserData::Instance()->FlaggedReminderState.GetIdOpt(RevisionReminderGroupType::EnhanceEventReward), 10);
}

// The composition root binds the target; the access manager's set-up never binds one by itself.
TEST(UserDataSyncTargetTest, SetupKeepsTheBoundTargetAndBindsNoneByItself) {
  {
    access_test::AccessWorld w;  // binds its recording target
    // Takes the world's own binding away again, so that a target found after Setup could only have
    // come from Setup.
    ServiceLocator::Unbind<IAccountSyncTarget>();
    auto setup = w.manager->Setup();
    EXPECT_FALSE(ServiceLocator::IsBound<IAccountSyncTarget>());
  }
  {
    access_test::AccessWorld w;
    auto setup = w.manager->Setup();
    // Compares with the very object the world bound, so a replacement of the same type would fail
    // too.
    EXPECT_EQ(ServiceLocator::Find<IAccountSyncTarget>(), w.target) << "a bound target is kept";
  }
}

}  // namespace
