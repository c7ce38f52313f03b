#include "boot/title/TitleServicesServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/mirror/UserData.h"
#include "account/possessions/PossessionsTestSupport.h"
#include "boot/ClientWiring.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "foundation/sound/SoundManager.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/cUserStatusTableData.h"

namespace {

class Host : public engine::Behaviour {};

// Without a server connection the title services report failure and never crash.
class TitleServicesServerTest : public ::testing::Test {
 protected:
  void SetUp() override { host_ = engine::GameObject::Create("Host")->AddComponent<Host>(); }
  void Run(engine::Routine routine) {
    engine::RoutineHandle handle = host_->StartRoutine(std::move(routine));
    ASSERT_TRUE(world_.StepUntil([&] { return !handle.IsRunning(); }, 2000));
  }

  engine::testing::World world_;
  engine::Ref<Host> host_;
  TitleServicesServer services_;
};

TEST_F(TitleServicesServerTest, WithoutTheAccessManagerLoginAndInitialisationReportFailure) {
  bool login = true;
  bool init = true;
  Run(services_.PlatformLogin([&](bool ok) { login = ok; }));
  Run(services_.InitializePlayer([&](bool ok) { init = ok; }));
  EXPECT_FALSE(login);
  EXPECT_FALSE(init);
  EXPECT_FALSE(services_.Account().HasMetaData);
  EXPECT_TRUE(world_.HasLog("no server access manager"));
}

TEST_F(TitleServicesServerTest, AWiredRequestWithoutTheAccessManagerDoesNotArrive) {
  struct Case {
    const char* name;
    bool arrives;
  };
  for (const Case& c :
       {Case{"GetUnits", false}, Case{"GetItemsByToken", false}, Case{"GetFollowFriends", false}, Case{"GetPrefs", false},
        Case{"ServerAccessGetZuvPremiumBenefits", false}, Case{"GachaDataBase.ServerGetGachaData", false},
        Case{"ServerAccessTryGetShopSpecialFavors", false}, Case{"GetZuvNickname", false}}) {
    SCOPED_TRACE(c.name);
    UserDataRequest request;
    request.Name = c.name;
    bool called = false;
    UserDataAnswer answer;
    Run(services_.SendUserDataRequest(request, [&](const UserDataAnswer& a) {
      called = true;
      answer = a;
    }));
    EXPECT_TRUE(called) << "every request reports back once";
    EXPECT_EQ(answer.Arrived, c.arrives);
  }
  EXPECT_FALSE(world_.HasLog("no request is known for GetZuvNickname"));
  EXPECT_FALSE(world_.HasLog("no request is known for ServerAccessTryGetShopSpecialFavors"));
  EXPECT_FALSE(world_.HasLog("no request is known for GetFollowFriends"));
}

TEST_F(TitleServicesServerTest, TheWritesWithoutTheAccessManagerReportFailureAndAreNotAnsweredByTheStandIn) {
  bool reported = true;
  Run(services_.UpdateSocialUserText("player.name", "Rin", [&](bool ok) { reported = ok; }));
  EXPECT_FALSE(reported) << "a text that reached no server is not reported as set";
  services_.UpdateHomePrefs({1001}, 2);
  EXPECT_TRUE(world_.HasLog("the home preferences are not sent"));
  EXPECT_EQ(services_.Calls, (std::vector<std::string>{"UpdateSocialUserText player.name", "UpdatePrefs 1001 ver 2"}));
}

TEST_F(TitleServicesServerTest, TheWalletStepWithoutAWalletManagerIsLogged) {
  Run(services_.RunInitStep("cWalletManager.Init"));
  EXPECT_TRUE(world_.HasLog("no wallet manager"));
}

TEST(TitleWalletStepTest, TheWalletStepStartsTheWalletManagerAfresh) {
  possessions_test::PossessionsWorld p;
  ASSERT_TRUE(p.Load());
  p.wallet->Init();
  p.wallet->UpdateWalletData({possessions_test::WalletRecord("wallet.point.gold", 5)});
  ASSERT_FALSE(p.wallet->Wallets().empty());
  TitleServicesServer services;
  ASSERT_TRUE(p.w.Run(services.RunInitStep("cWalletManager.Init")));
  EXPECT_TRUE(p.wallet->Wallets().empty()) << "a new login does not keep the last account's wallets";
  // The templates are still there: the sync's wallets are kept after the step.
  p.wallet->UpdateWalletData({possessions_test::WalletRecord("wallet.point.gold", 7)});
  ASSERT_EQ(p.wallet->Wallets().size(), 1u);
  EXPECT_EQ(p.wallet->Wallets()[0]->Value, 7);
  EXPECT_FALSE(p.w.world.HasLog("unknown load step cWalletManager.Init"));
}

TEST(TitleRankCapStepTest, TheRankCapStepLoadsTheCapTable) {
  masterdata_test::MasterDataWorld w;
  PlayerRankInfoTable table;
  table.table = {{30, 10}};
  w.source->AddTable(std::string(pav::database::DataBaseManager::FILE_NAME_PLAYER_RANK_INFO), table);
  auto caps = engine::GameObject::Create("Caps")->AddComponent<cUserStatusTableData>();
  TitleServicesServer services;
  ASSERT_TRUE(w.Run(services.RunInitStep("cUserStatusTableData.LoadUserStatusJsonData")));
  EXPECT_EQ(caps->GetMaxStamina(1), 30);
  EXPECT_FALSE(w.world.HasLog("unknown load step cUserStatusTableData.LoadUserStatusJsonData"));
}

TEST_F(TitleServicesServerTest, AStepOrRequestTheLoadDoesNotKnowIsAnErrorAndGetsNoAnswer) {
  Run(services_.RunInitStep("NoSuchDataBase.Init"));
  EXPECT_TRUE(world_.HasLog("unknown load step NoSuchDataBase.Init"));
  UserDataRequest request;
  request.Name = "GetNoSuchThing";
  bool called = false;
  UserDataAnswer answer;
  answer.Arrived = true;
  Run(services_.SendUserDataRequest(request, [&](const UserDataAnswer& a) {
    called = true;
    answer = a;
  }));
  EXPECT_TRUE(called);
  EXPECT_FALSE(answer.Arrived);
  EXPECT_TRUE(world_.HasLog("no request is known for GetNoSuchThing"));
}

TEST_F(TitleServicesServerTest, TheLoaderAndRankUpStepsAreKnownAndNeedNoManager) {
  for (const std::string& step :
       {std::string("GeneralResourceLoader.Init"), std::string("WindowPlayerRankupPage.UpdateRank")}) {
    Run(services_.RunInitStep(step));
  }
  EXPECT_FALSE(world_.HasLog("unknown load step"));
}

TEST_F(TitleServicesServerTest, TheSoundStepSetsTheSoundManagerUpOrSaysWhyNot) {
  Run(services_.RunInitStep("SoundManager.SetupBase"));
  EXPECT_TRUE(world_.HasLog("no sound manager"));
  engine::Ref<SoundManager> sound = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
  ASSERT_NE(sound, nullptr);
  Run(services_.RunInitStep("SoundManager.SetupBase"));
  // The base set-up ran: it reached for the music table, which this world has no manager for.
  EXPECT_TRUE(world_.HasLog("the music table is not loaded"));
}

TEST_F(TitleServicesServerTest, AnAddedStepRunsUnderItsNameAndTheLastAddedLoadHolds) {
  int first = 0;
  int second = 0;
  services_.AddInitStep("HigherDataBase.Init", [&] { ++first; });
  services_.AddInitStep("HigherDataBase.Init", [&] { ++second; });
  Run(services_.RunInitStep("HigherDataBase.Init"));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(services_.Calls.back(), "HigherDataBase.Init");
  EXPECT_FALSE(world_.HasLog("unknown load step"));
}

TEST_F(TitleServicesServerTest, TheHigherTablesAreTheCompositionRootsSteps) {
  const std::vector<std::string> steps = {"SpecialActionDatabase.Init",   "StoryDataBase.Init",
                                          "SortConfigManager.Init",       "SkillDataBase.Init",
                                          "ClassChangeCostDataBase.Init", "SubSkillRecipeDataBase.Init"};
  TitleServicesServer bare;
  Run(bare.RunInitStep(steps.front()));
  EXPECT_TRUE(world_.HasLog("unknown load step SpecialActionDatabase.Init"));
  ClientWiring::AddTitleSteps(services_);
  for (const std::string& step : steps) Run(services_.RunInitStep(step));
  EXPECT_FALSE(world_.HasLog("unknown load step StoryDataBase.Init"));
  EXPECT_EQ(services_.Calls, steps);
}

TEST_F(TitleServicesServerTest, WithoutTheSceneMoveTheTitleGoesHome) {
  EXPECT_FALSE(services_.TutorialMoveNextScene());
  EXPECT_TRUE(world_.HasLog("no tutorial scene move is set"));
}

TEST_F(TitleServicesServerTest, TheTutorialSceneMoveIsTheTutorialManagers) {
  ClientWiring::AddTitleSteps(services_);
  UserData::Instance()->MetaData = std::make_shared<UserMetaData>();
  UserData::Instance()->MetaData->TutorialProgress = TutorialManager::EndProgress;
  EXPECT_FALSE(services_.TutorialMoveNextScene()) << "a finished tutorial goes home";
  UserData::Instance()->MetaData->TutorialProgress = 0;
  EXPECT_TRUE(services_.TutorialMoveNextScene()) << "the first tutorial quest takes the scene change";
  EXPECT_TRUE(world_.HasLog("quest 10000 does not start"));
  EXPECT_EQ(services_.Calls.back(), "TutorialManager.MoveNextScene");
}

}  // namespace
