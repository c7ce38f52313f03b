#include "foundation/ServiceLocator.h"
#include "boot/title/TitleScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "boot/BootScenes.h"
#include "boot/ClientWiring.h"
#include "boot/BootTestSupport.h"
#include "boot/CanvasManager.h"
#include "boot/title/HomeSceneStandIn.h"
#include "boot/title/ImageDrawObject.h"
#include "boot/title/OtherOptionPage.h"
#include "boot/title/PreReleasePopup.h"
#include "boot/title/TrackingService.h"
#include "boot/title/cPopupTutorialSkip.h"
#include "boot/title/TitleServicesStandIn.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/testing/World.h"
#include "ui/pages/WindowPageManager.h"

namespace {

class TitleSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EngineRuntime::Install();
    boot_test::UseRepoResources();
    ClientWiring::InstallLocal();
    services_ = std::make_shared<TitleServicesStandIn>();
    services_->Sample.Name = "";
    services_->Sample.Bio = "";
    ServiceLocator::Bind<ITitleServices>(services_);
    TitleScene::SetStageListener([this](const std::string& s) { stages_.push_back(s); });
    BootScenes::Register();
    ASSERT_TRUE(engine::SceneManager::LoadScene("boot"));
    ASSERT_TRUE(world_.StepUntil([] { return TitleScene::Current() != nullptr; }, 900));
  }
  bool WaitFor(const std::string& target) {
    return world_.StepUntil([&] { return TitleScene::Current() != nullptr && TitleScene::Current()->WaitingFor() == target; },
                            900);
  }
  bool Tap(const std::string& target) { return WaitFor(target) && TitleScene::Current()->Touch(target); }
  bool HasStage(const std::string& s) const { return std::find(stages_.begin(), stages_.end(), s) != stages_.end(); }
  void ToTitlePage() {
    ASSERT_TRUE(Tap("logo"));
    ASSERT_TRUE(Tap("sound"));
    ASSERT_TRUE(Tap("movie"));
    ASSERT_TRUE(WaitFor("title"));
  }

  engine::testing::World world_;
  std::shared_ptr<TitleServicesStandIn> services_;
  std::vector<std::string> stages_;
};

TEST_F(TitleSceneTest, TheLogoLastsOneSecondWithoutATap) {
  ASSERT_TRUE(WaitFor("logo"));
  const float start = engine::Time::time();
  ASSERT_TRUE(world_.StepUntil([&] { return TitleScene::Current()->WaitingFor() != "logo"; }, 200));
  EXPECT_NEAR(engine::Time::time() - start, 1.0f, 0.1f);
  EXPECT_TRUE(WaitFor("sound"));
}

TEST_F(TitleSceneTest, ATapEndsTheLogoAtOnce) {
  ASSERT_TRUE(Tap("logo"));
  world_.Step(2);
  EXPECT_TRUE(HasStage("company logo ended after 0.00 s") || HasStage("company logo ended after 0.03 s"));
  EXPECT_EQ(TitleScene::Current()->WaitingFor(), "sound");
}

TEST_F(TitleSceneTest, TheWholeRoadWithADownloadReachesHomeAndFillsNameAndBio) {
  ToTitlePage();
  EXPECT_TRUE(TitleScene::Current()->TitlePage()->ButtonLayoutShown());
  EXPECT_EQ(TitleScene::Current()->TitlePage()->AssetBundleVersion(), "Res.1.0.3");
  ASSERT_TRUE(Tap("title"));
  ASSERT_TRUE(WaitFor("download"));
  EXPECT_EQ(TitleScene::Current()->FirstDownload()->MainText(), "12MBのデータをダウンロードします。");
  ASSERT_TRUE(TitleScene::Current()->Touch("download"));
  ASSERT_TRUE(world_.StepUntil([] { return HomeSceneStandIn::Arrived(); }, 900));
  auto at = [&](const std::string& s) { return std::find(stages_.begin(), stages_.end(), s) - stages_.begin(); };
  EXPECT_LT(at("ダウンロード待機中"), at("ダウンロード中(1/3)"));
  EXPECT_LT(at("ダウンロード中(1/3)"), at("ダウンロード中(3/3)"));
  const auto& calls = services_->Calls;
  EXPECT_NE(std::find(calls.begin(), calls.end(), "UpdateSocialUserText player.name Sample Player"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "UpdateSocialUserText player.bio よろしくお願いします"), calls.end());
  EXPECT_EQ(services_->Account().Name, "Sample Player");
  EXPECT_EQ(services_->Account().Bio, "よろしくお願いします");
  EXPECT_EQ(HomeSceneStandIn::AccountSummary(),
            "player \"Sample Player\" (よろしくお願いします), units 3, decks 2, wallets free_coin=1500 paid_coin=0 stamina=60");
}

TEST_F(TitleSceneTest, NothingToDownloadShowsNoDialogAndASetNameSendsNoUpdate) {
  services_->BundlesToDownload = 0;
  services_->Sample.Name = "Kept";
  services_->Sample.Bio = "Mine";
  ToTitlePage();
  ASSERT_TRUE(Tap("title"));
  ASSERT_TRUE(world_.StepUntil([] { return HomeSceneStandIn::Arrived(); }, 900));
  EXPECT_FALSE(HasStage("ダウンロード待機中"));
  for (const auto& call : services_->Calls) EXPECT_EQ(call.rfind("UpdateSocialUserText", 0), std::string::npos);
}

TEST_F(TitleSceneTest, AFailedLoginStillInitialisesTheNextTouchRetries) {
  services_->BundlesToDownload = 0;
  services_->PlatformLoginSucceeds = false;
  ToTitlePage();
  ASSERT_TRUE(Tap("title"));
  ASSERT_TRUE(WaitFor("title"));
  EXPECT_TRUE(HasStage("login failed; touch the title to try again"));
  EXPECT_EQ(std::count(services_->Calls.begin(), services_->Calls.end(), "InitializePlayer"), 1);
  EXPECT_FALSE(CanvasCoverManager::Instance()->IsAnyCoverCalled());
  services_->PlatformLoginSucceeds = true;
  ASSERT_TRUE(Tap("title"));
  ASSERT_TRUE(world_.StepUntil([] { return HomeSceneStandIn::Arrived(); }, 900));
  EXPECT_EQ(std::count(services_->Calls.begin(), services_->Calls.end(), "PlatformLogin"), 2);
}

TEST_F(TitleSceneTest, AStoppedUserDataLoadLeavesTheTitleForARetry) {
  services_->BundlesToDownload = 0;
  services_->Silent = {"GetWallets"};
  ToTitlePage();
  ASSERT_TRUE(Tap("title"));
  ASSERT_TRUE(WaitFor("title"));
  EXPECT_TRUE(HasStage("the data load stopped; touch the title to try again"));
  EXPECT_FALSE(HomeSceneStandIn::Arrived());
  services_->Silent.clear();
  ASSERT_TRUE(Tap("title"));
  EXPECT_TRUE(world_.StepUntil([] { return HomeSceneStandIn::Arrived(); }, 900));
}

TEST_F(TitleSceneTest, TheBackKeyEndsTheMovie) {
  ASSERT_TRUE(Tap("logo"));
  ASSERT_TRUE(Tap("sound"));
  ASSERT_TRUE(WaitFor("movie"));
  EXPECT_TRUE(TitleScene::Current()->OnBackFunction(""));
  world_.Step(2);
  EXPECT_EQ(TitleScene::Current()->WaitingFor(), "title");
}

TEST_F(TitleSceneTest, TheCacheClearAsksOnceAndOnlyYesClears) {
  services_->BundlesToDownload = 0;
  ToTitlePage();
  const std::string asked = "popup: キャッシュクリア (yes/no)";
  auto count = [&](const std::string& s) { return std::count(stages_.begin(), stages_.end(), s); };
  ASSERT_TRUE(TitleScene::Current()->Touch("title.cacheclear"));
  ASSERT_TRUE(world_.StepUntil([] { return TitleScene::Current()->IsCacheClearConfirmOpen(); }, 200));
  // A second tap while the confirmation is open opens no other.
  ASSERT_TRUE(TitleScene::Current()->Touch("title.cacheclear"));
  world_.Step(10);
  EXPECT_EQ(count(asked), 1);
  ASSERT_TRUE(TitleScene::Current()->Touch("popup.no"));
  world_.Step(10);
  EXPECT_FALSE(TitleScene::Current()->IsCacheClearConfirmOpen());
  EXPECT_EQ(count("popup: キャッシュを削除しています..."), 0);
  EXPECT_FALSE(TitleScene::Current()->Touch("popup.yes"));

  ASSERT_TRUE(TitleScene::Current()->Touch("title.cacheclear"));
  ASSERT_TRUE(world_.StepUntil([] { return TitleScene::Current()->IsCacheClearConfirmOpen(); }, 200));
  ASSERT_TRUE(TitleScene::Current()->Touch("popup.yes"));
  ASSERT_TRUE(world_.StepUntil([&] { return count("cache cleared") + count("the cache was not cleared") > 0; }, 600));
  EXPECT_EQ(count("popup: キャッシュを削除しています..."), 1);
  // The title page stays and still logs in.
  EXPECT_EQ(TitleScene::Current()->WaitingFor(), "title");
  ASSERT_TRUE(Tap("title"));
  EXPECT_TRUE(world_.StepUntil([] { return HomeSceneStandIn::Arrived(); }, 900));
}

TEST_F(TitleSceneTest, TitleButtonsActWhileTheTitleWaitsAndNotBefore) {
  services_->BundlesToDownload = 0;
  ASSERT_TRUE(WaitFor("logo"));
  EXPECT_FALSE(TitleScene::Current()->Touch("title.info"));
  ToTitlePage();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"title.info", "pressed title.info"},
      {"title.cooperation", "data link is not available"},
      {"title.accountdelete", "account deletion is not available"},
      {"title.option", "pressed title.option"},
      {"option.close", "option page closed"},
      {"title.twitter", "pressed title.twitter"},
  };
  for (const auto& [button, stage] : cases) {
    SCOPED_TRACE(button);
    EXPECT_TRUE(TitleScene::Current()->Touch(button));
    world_.Step(3);
    EXPECT_TRUE(HasStage(stage));
    EXPECT_EQ(TitleScene::Current()->WaitingFor(), "title");
  }
  EXPECT_FALSE(TitleScene::Current()->Touch("title.nosuchbutton"));
  // The option page's closing motion holds the input cover until it has played.
  ASSERT_TRUE(world_.StepUntil([] { return !WindowPageManager::Instance()->IsPlayingPage(); }, 100));
  EXPECT_FALSE(CanvasCoverManager::Instance()->IsAnyCoverCalled());
  ASSERT_TRUE(Tap("title"));
  EXPECT_TRUE(world_.StepUntil([] { return HomeSceneStandIn::Arrived(); }, 900));
}

TEST_F(TitleSceneTest, TheSetUpNeverAsksToSkipTheTutorialNorSkipsIt) {
  services_->BundlesToDownload = 0;
  ToTitlePage();
  ASSERT_TRUE(Tap("title"));
  bool asked = false;
  ASSERT_TRUE(world_.StepUntil(
      [&] {
        if (auto pages = WindowPageManager::Instance()) asked = asked || pages->IsOpened<cPopupTutorialSkip>() ||
                                                                 pages->IsOpenStandBy<cPopupTutorialSkip>();
        return HomeSceneStandIn::Arrived();
      },
      900));
  EXPECT_FALSE(asked);
  EXPECT_TRUE(TrackingService::SentEvents().empty());
}

TEST_F(TitleSceneTest, ThePreReleaseNoticeOnTheTitleClosesWithoutASceneChange) {
  ToTitlePage();
  engine::Ref<TitleScene> title = TitleScene::Current();
  bool closed = false;
  auto notice = engine::GameObject::Create("Notice")->AddComponent<PreReleasePopup>();
  notice->Setup(eMessage::TITLE_PRE_RELEASE, "", [&] { closed = true; });
  notice->OnTitleButton();
  world_.Step(30);
  EXPECT_TRUE(closed);
  EXPECT_NE(title, nullptr) << "the title scene is still the one showing";
  EXPECT_EQ(TitleScene::Current(), title);
  EXPECT_EQ(TitleScene::Current()->WaitingFor(), "title");
}

TEST_F(TitleSceneTest, TheOptionButtonOpensOneOptionPageInTitleVoiceModeAndTheCoverGoes) {
  services_->BundlesToDownload = 0;
  ToTitlePage();
  ASSERT_TRUE(TitleScene::Current()->Touch("title.option"));
  // A second press while the first page loads or shows makes no other.
  ASSERT_TRUE(TitleScene::Current()->Touch("title.option"));
  world_.Step(10);
  ASSERT_TRUE(TitleScene::Current()->Touch("title.option"));
  world_.Step(10);
  engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
  engine::Ref<OtherOptionPage> option = pages->FindPageType<OtherOptionPage>();
  ASSERT_NE(option, nullptr);
  EXPECT_TRUE(option->IsTitleVoice());
  EXPECT_EQ(engine::FindObjectsOfType<OtherOptionPage>().size(), 1u);
  EXPECT_FALSE(CanvasCoverManager::Instance()->IsAnyCoverCalled());
  ASSERT_TRUE(TitleScene::Current()->Touch("option.close"));
  world_.Step(10);
  EXPECT_FALSE(pages->IsOpened<OtherOptionPage>());
  EXPECT_FALSE(TitleScene::Current()->Touch("option.close")) << "nothing left to close";
}

TEST_F(TitleSceneTest, TheTitlePageBlinksItsStartText) {
  ToTitlePage();
  const auto& page = TitleScene::Current()->TitlePage();
  ASSERT_TRUE(page.has_value());
  ASSERT_NE(page->PageObject(), nullptr);
  engine::Transform* text = page->PageObject()->transform()->Find("StartText");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->gameObject()->activeSelf());
  engine::Ref<ImageDrawObject> blink = text->gameObject()->GetComponent<ImageDrawObject>();
  ASSERT_NE(blink, nullptr);
  EXPECT_TRUE(blink->IsFading());
  world_.Step(30);
  EXPECT_LT(blink->CurrentColor().a, 0.75f);
}

}  // namespace
