/*
 * Runs the title's login, master-data load and user-data load in a stepped test world and compares
 * the service calls they make. The fixture binds a recording fake of the title services in the
 * service locator and runs each routine on a host behaviour until it ends. A test first scripts
 * the fake (outcomes, page tokens, stamp ids, silent requests), then runs a load, then reads the
 * recorded calls. The recorded list grows over several runs in one test, so a test that compares
 * the whole list after a second run clears it first.
 */
#include "boot/title/TitleDataLoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "boot/title/ClientCredential.h"
#include "boot/title/LoginCreator.h"
#include "boot/title/TitleServicesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/save/cSaveUtl.h"
#include "missions/missions/MissionNoticesService.h"
#include "missions/missions/MissionNotificationManager.h"

namespace {

// Adds nothing of its own: a routine is started on a behaviour, and this one exists to be started
// on.
class Host : public engine::Behaviour {};

class TitleDataLoadTest : public ::testing::Test {
 protected:
  // The services are bound before a test body can start a routine. The mission notices get a
  // MissionNoticesService and no fake, so a test can read the hold through
  // MissionNotificationManager.
  void SetUp() override {
    services_ = std::make_shared<RecordingTitleServices>();
    ServiceLocator::Bind<ITitleServices>(services_);
    ServiceLocator::Bind<IMissionNotices>(std::make_shared<MissionNoticesService>());
    host_ = engine::GameObject::Create("Host")->AddComponent<Host>();
  }
  // Runs the routine to its end.
  void Run(engine::Routine routine) {
    engine::RoutineHandle handle = host_->StartRoutine(std::move(routine));
    // A routine still running after 2000 steps fails the test instead of hanging it. A fatal
    // assertion leaves just this helper, so the caller's own checks still run afterwards.
    ASSERT_TRUE(world_.StepUntil([&] { return !handle.IsRunning(); }, 2000));
  }
  std::vector<std::string> CallsFrom(const std::string& first) const {
    auto it = std::find(services_->Calls.begin(), services_->Calls.end(), first);
    // The two iterators pick the vector's range constructor: the result is the tail from the first
    // match on, or empty without a match. Callers therefore check the size before they index.
    return {it, services_->Calls.end()};
  }

  // Declared first, so destroyed last: the host reference and the services go before the world
  // does.
  engine::testing::World world_;
  std::shared_ptr<RecordingTitleServices> services_;
  engine::Ref<Host> host_;
};

TEST_F(TitleDataLoadTest, LoginSendsThePlayerInitialisationWhateverThePlatformLoginDid) {
  struct Case {
    bool platform, initialise, expected;
  };
  // All four combinations: the result is true just for platform and initialisation both true,
  // while the two calls are expected in every case, also after a failed platform login.
  for (const Case& c :
       {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}, Case{false, false, false}}) {
    services_->Calls.clear();
    services_->PlatformLoginSucceeds = c.platform;
    services_->InitializeSucceeds = c.initialise;
    int calls = 0;
    // Starts as the opposite of the expected value, so a callback that never runs cannot pass the
    // comparison.
    bool result = !c.expected;
    Run(TitleDataLoad::LoginProcess([&](bool ok) {
      ++calls;
      result = ok;
    }));
    EXPECT_EQ(services_->Calls, (std::vector<std::string>{"PlatformLogin", "InitializePlayer"}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, c.expected) << c.platform << c.initialise;
  }
}

TEST_F(TitleDataLoadTest, ALoginObjectStartsOnceAndEndsInTheOutcomeOfThePlatformLogin) {
  for (bool platform : {true, false}) {
    services_->Calls.clear();
    services_->PlatformLoginSucceeds = platform;
    std::shared_ptr<ILogin> login = LoginCreator::Create();
    EXPECT_EQ(login->State(), LoginState::CanStart);
    engine::RoutineHandle handle = host_->StartRoutine(login->Start());
    // Read with no world step in between: the routine has to set Running before its first
    // suspension and must not reach its outcome in that first stretch.
    EXPECT_EQ(login->State(), LoginState::Running);
    ASSERT_TRUE(world_.StepUntil([&] { return !handle.IsRunning(); }, 200));
    const LoginState outcome = platform ? LoginState::Success : LoginState::Failure;
    EXPECT_EQ(login->State(), outcome);
    // A second start of the same object sends nothing and keeps the outcome.
    Run(login->Start());
    EXPECT_EQ(login->State(), outcome);
    // Two starts, one recorded call: the second start was turned away by the state, not by the
    // service.
    EXPECT_EQ(services_->Calls, std::vector<std::string>{"PlatformLogin"});
    // Every login gets a fresh object that can start.
    EXPECT_EQ(LoginCreator::Create()->State(), LoginState::CanStart);
  }
}

TEST_F(TitleDataLoadTest, ALoginKeepsNoCredentialAndWritesNoneToTheSaveFiles) {
  using Kind = cSaveUtl::SaveKind;
  services_->PlatformLoginSucceeds = true;
  std::shared_ptr<ILogin> login = LoginCreator::Create();
  Run(login->Start());
  EXPECT_EQ(login->State(), LoginState::Success);
  // Load returns the given default when nothing is stored for the kind, so reading back "none"
  // shows that the login wrote nothing there.
  EXPECT_EQ(cSaveUtl::Load<std::string>(Kind::ClientCredentialId, "none"), "none");
  EXPECT_EQ(cSaveUtl::Load<std::string>(Kind::ClientCredentialPassword, "none"), "none");
  // The record only carries what it was made with.
  const ClientCredential credential("C-1", "pw");
  EXPECT_EQ(credential.Id(), "C-1");
  EXPECT_EQ(credential.Password(), "pw");
}

TEST_F(TitleDataLoadTest, MasterDataLoadRunsItsStepsInTheRecordedOrderAndCallsBackOnce) {
  // Written out here and not taken from InitSteps(), so that a changed order in the code fails the
  // test.
  const std::vector<std::string> recorded = {"DataBaseManager.Preload",
                                             "GameDataFactory.Init",
                                             "GeneralResourceLoader.Init",
                                             "HelpWindowDataBase.Init",
                                             "cWalletManager.Init",
                                             "AbilityDataBase.Init",
                                             "SkillDataBase.Init",
                                             "SpecialActionDatabase.Init",
                                             "TermDataBase.Init",
                                             "QuestDataBase.Init",
                                             "EndlessChallengeBuffDataBase.Init",
                                             "EventDataBase.Init",
                                             "SubSkillPrizeTableDataBase.Init",
                                             "SortConfigManager.Init",
                                             "ShopDataBase.Init",
                                             "PaymentDataRepository.Init",
                                             "StoryDataBase.Init",
                                             "GalleryDataBase.Init",
                                             "MovieLinkDataBase.Init",
                                             "AnnounceImageDataBase.Init",
                                             "TutorialDataBase.Init",
                                             "UserData.Init",
                                             "ExtraDefineManager.Init",
                                             "SoundManager.SetupBase",
                                             "cUserStatusTableData.LoadUserStatusJsonData",
                                             "EquipmentManager.Init",
                                             "ClassChangeCostDataBase.Init",
                                             "GachaDataBase.LoadGachaData",
                                             "WindowPlayerRankupPage.UpdateRank",
                                             "BingoDataBase.Init",
                                             "EveryonesKillEventDataBase.Init",
                                             "UniqueWeaponDataBase.Init",
                                             "SubSkillRecipeDataBase.Init",
                                             "TipsLoadingImageDataBase.Init",
                                             "SugorokuDataBase.Init",
                                             "BonusPassDataBase.Init"};
  int callbacks = 0;
  // Taken inside the callback: a callback that came before the last of the 36 steps would leave a
  // smaller number here.
  std::size_t stepsAtCallback = 0;
  Run(TitleDataLoad::LoadInitData([&] {
    ++callbacks;
    stepsAtCallback = services_->Calls.size();
  }));
  EXPECT_EQ(services_->Calls, recorded);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(stepsAtCallback, recorded.size());

  services_->Calls.clear();
  Run(TitleDataLoad::LoadInitData(nullptr));
  EXPECT_EQ(services_->Calls, recorded);
}

TEST_F(TitleDataLoadTest, UserDataLoadIsSequentialPagedAndFollowsTokens) {
  // Progress 5 and a filled my page keep the deck save and the preference repair out of the
  // expected list; both have their own test below.
  services_->Account().TutorialProgress = 5;
  services_->Account().MyPageUnitCardIds = {7};
  // Each answer takes the next token of its list, and an empty one ends the paging. For the
  // stories, category 3 takes "", category 4 takes "s4" and asks again, and that second page takes
  // "". For the items, "t" and "u" lead to two requests by token after the first page.
  services_->Tokens = {{"GetStories", {"", "s4", ""}},  // category 3 empty, category 4 has a second page
                       {"GetItems", {"t", "u", ""}},
                       {"GetFollowFriends", {"f2", ""}}};
  // Expected as "4 9" in the request: 0 and -1 are no active cards, and the repeated 4 is sent
  // once.
  services_->StampIds = {4, 0, 4, -1, 9};
  bool complete = false;
  Run(TitleDataLoad::LoadUserData([&](bool c) { complete = c; }));
  EXPECT_TRUE(complete);
  const std::vector<std::string> expected = {"GetPlayer",
                                             "GetZuvNickname",
                                             "ServerAccessGetZuvPremiumBenefits",
                                             "GetPrefs",
                                             "GetUnits",
                                             "GetBoms",
                                             "GetDeck",
                                             "GetLendUnits",
                                             "GetStories category 3 100",
                                             "GetStories category 4 100",
                                             "GetStoriesByToken category 4 s4",
                                             "GetStories category 5 100",
                                             "GetStories category 6 100",
                                             "GetStories category 11 100",
                                             "GetWallets",
                                             "GetItems 100",
                                             "GetItemsByToken t",
                                             "GetItemsByToken u",
                                             "GetShopPurchasedCount 100",
                                             "GetShopPeriod 100",
                                             "GetShopSpecialFavorState 100",
                                             "ServerAccessTryGetShopSpecialFavors",
                                             "GachaDataBase.ServerGetGachaData",
                                             "GetGachaStampRecordList 4 9",
                                             "GetGachaState 100",
                                             "GetQuests 100",
                                             "GetFollowFriends 25",
                                             "GetFollowFriendsByToken f2",
                                             "SyncSkinAll"};
  EXPECT_EQ(services_->Calls, expected);
}

TEST_F(TitleDataLoadTest, MissionNoticesAreHeldUntilThePlayerRecordIsIn) {
  services_->Account().MyPageUnitCardIds = {7};
  std::vector<std::string> held;
  // The hold is over by the end of the run, so it is sampled at the moment of each call. The hook
  // stays set for the second run too and writes into the same local vector.
  services_->OnCall = [&held](const std::string& call) {
    if (call == "GetPlayer" || call == "GetZuvNickname")
      held.push_back(call + (MissionNotificationManager::IsStop() ? " held" : " free"));
  };
  Run(TitleDataLoad::LoadUserData(nullptr));
  EXPECT_EQ(held, (std::vector<std::string>{"GetPlayer held", "GetZuvNickname free"}));
  // A load that gives up on the player record holds nothing afterwards.
  services_->Silent = {"GetPlayer"};
  Run(TitleDataLoad::LoadUserData(nullptr));
  EXPECT_FALSE(MissionNotificationManager::IsStop());
}

TEST_F(TitleDataLoadTest, NoActiveStampCardSkipsTheStampRequest) {
  services_->Account().MyPageUnitCardIds = {7};
  // Neither id is above zero, so the gacha state must follow the gacha data directly, with no
  // stamp request between them.
  services_->StampIds = {0, -3};
  Run(TitleDataLoad::LoadUserData(nullptr));
  auto from = CallsFrom("GachaDataBase.ServerGetGachaData");
  ASSERT_GE(from.size(), 2u);
  EXPECT_EQ(from[1], "GetGachaState 100");
}

TEST_F(TitleDataLoadTest, FirstTutorialSavesDeckOneBeforeTheNicknameAndEmptyMyPageIsRepaired) {
  services_->Account().TutorialProgress = 0;
  services_->Account().FavoriteUnitCardId = 42;
  Run(TitleDataLoad::LoadUserData(nullptr));
  const auto& calls = services_->Calls;
  auto deck = std::find(calls.begin(), calls.end(), "SaveSelectDeck 1");
  auto nickname = std::find(calls.begin(), calls.end(), "GetZuvNickname");
  ASSERT_NE(deck, calls.end());
  // Both iterators point into the same call list, so comparing them compares the order of the
  // calls.
  EXPECT_LT(deck, nickname);
  auto prefs = std::find(calls.begin(), calls.end(), "UpdatePrefs 42 ver 2");
  ASSERT_NE(prefs, calls.end());
  // The repair has to sit right before the units are fetched. It sends the favourite unit 42, and
  // the mirror's list must hold 42 afterwards as well.
  EXPECT_EQ(*(prefs + 1), "GetUnits");
  EXPECT_EQ(services_->Account().MyPageUnitCardIds, (std::vector<int>{42}));
}

TEST_F(TitleDataLoadTest, MyPageWithAUnitSendsNoPreferences) {
  services_->Account().TutorialProgress = 9999;
  services_->Account().MyPageUnitCardIds = {3};
  Run(TitleDataLoad::LoadUserData(nullptr));
  for (const auto& call : services_->Calls) {
    // rfind with position 0 matches at the start of the text or not at all, so npos means the call
    // does not begin with that name.
    EXPECT_EQ(call.rfind("UpdatePrefs", 0), std::string::npos);
    EXPECT_EQ(call.rfind("SaveSelectDeck", 0), std::string::npos);
  }
}

TEST_F(TitleDataLoadTest, AnUnansweredPageIsTriedABoundedNumberOfTimesThenTheLoadStops) {
  services_->Account().MyPageUnitCardIds = {3};
  // The first page is answered and hands out "t"; the request for the page behind it stays silent.
  services_->Tokens = {{"GetItems", {"t"}}};
  services_->Silent = {"GetItemsByToken"};
  bool complete = true;
  int callbacks = 0;
  Run(TitleDataLoad::LoadUserData([&](bool c) {
    complete = c;
    ++callbacks;
  }));
  EXPECT_FALSE(complete);
  EXPECT_EQ(callbacks, 1);
  auto from = CallsFrom("GetItems 100");
  // One first page plus three equal tries make four entries. A fifth would mean a further try or a
  // load that went on after giving up.
  ASSERT_EQ(from.size(), 1u + TitleDataLoad::MaxUserDataTries);
  for (std::size_t i = 1; i < from.size(); ++i) EXPECT_EQ(from[i], "GetItemsByToken t");
  // The 3 is spelled out in the text, so a change of MaxUserDataTries needs this line changed too.
  EXPECT_TRUE(world_.HasLog("GetItemsByToken failed 3 times"));
}

}  // namespace
