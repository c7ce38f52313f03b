/*
 * Drives the title scene from the boot scene to home on a stepped engine loop, with the title's
 * services replaced by a recording double. The tests step the world until WaitingFor() names a
 * target, touch it, and judge the outcome by the stage texts, the double's call list and the live
 * pages and covers. SetUp wires services, movie and stage listener before the boot scene loads, so
 * stages are collected from the start. ToTitlePage then walks the shared road of logo, sound
 * notice and movie. Tests steer the scene by changing the double's fields ahead of the step that
 * reads them.
 */
#include "boot/title/TitleScene.h"
#include "boot/title/pages/cPopupAccountDeletion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "account/analytics/TrackingService.h"
#include "account/mirror/UserData.h"
#include "boot/BootScenes.h"
#include "boot/BootTestSupport.h"
#include "boot/CanvasManager.h"
#include "boot/ClientWiring.h"
#include "boot/title/ImageDrawObject.h"
#include "boot/title/TitleAccountSummary.h"
#include "boot/title/TitleServicesTestSupport.h"
#include "boot/title/pages/OtherOptionPage.h"
#include "boot/title/pages/PreReleasePopup.h"
#include "boot/title/pages/cPopupTutorialSkip.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/core/cConstData.h"
#include "home/HomeScene.h"
#include "server/access/AccessTestSupport.h"
#include "ui/pages/DrawMovie.h"
#include "ui/pages/WindowPageManager.h"

namespace {

class TitleSceneTest : public ::testing::Test {
 protected:
  // The order matters: the recording double is bound after InstallLocal, so it is the last binding
  // for ITitleServices, and settings, movie and listener are in place before the scene that uses
  // them loads. A failed ASSERT in here keeps the test body from running.
  void SetUp() override {
    engine::EngineRuntime::Install();
    boot_test::UseRepoResources();
    ClientWiring::InstallLocal();
    engine::Settings settings;
    // The base address ends in a slash and MovieFile begins with one, while the movie is
    // registered below with a single slash between them. The scene has to join the two the same
    // way, or the player would ask for an unregistered address.
    settings.Overlay(nlohmann::json{{"assets", {{"baseUrl", "http://127.0.0.1:9/host/"}}}});
    engine::Settings::SetCurrent(settings);
    // Two seconds is the movie's length, short enough for a test to let it run to its end.
    engine::VideoPlayer::RegisterUrl(std::string("http://127.0.0.1:9/host") + TitleScene::MovieFile, 2.0);
    services_ = std::make_shared<RecordingTitleServices>();
    // An empty name and bio are the case in which the login road sends its default texts. A test
    // that wants no such update fills both in before touching the title.
    services_->Sample.Name = "";
    services_->Sample.Bio = "";
    ServiceLocator::Bind<ITitleServices>(services_);
    TitleScene::SetStageListener([this](const std::string& s) {
      stages_.push_back(s);
      // rfind with position 0 tries the start of the text only, so this is a prefix test: it
      // accepts "ダウンロード中(1/3)" and passes over "ダウンロード待機中". A later match overwrites the flag,
      // which ends up holding what the last progress stage saw.
      if (s.rfind("ダウンロード中", 0) == 0)
        loadingShownWhileDownloading_ = SceneServices::Covers().IsGameStartLoadingScreenShown();
    });
    BootScenes::Register();
    ASSERT_TRUE(engine::SceneManager::LoadScene("boot"));
    // The title follows the boot scene some frames later, so test bodies may use Current() from
    // their first line.
    ASSERT_TRUE(world_.StepUntil([] { return TitleScene::Current() != nullptr; }, 900));
  }
  // Current() is checked for null on each try because no title scene need exist during a scene
  // change. The result is false when 900 steps pass without the target coming up.
  bool WaitFor(const std::string& target) {
    return world_.StepUntil(
        [&] { return TitleScene::Current() != nullptr && TitleScene::Current()->WaitingFor() == target; }, 900);
  }
  // If the wait runs out, the touch is not sent, so false means either that the target never came
  // up or that the scene refused the touch.
  bool Tap(const std::string& target) { return WaitFor(target) && TitleScene::Current()->Touch(target); }
  // Compares whole texts over everything told since SetUp. The list is not cleared between steps,
  // so a stage told in a first attempt still counts after a second; use std::count where the
  // number matters.
  bool HasStage(const std::string& s) const { return std::find(stages_.begin(), stages_.end(), s) != stages_.end(); }
  // Returns void because the ASSERT macros require it. A failure ends this helper, not the test
  // that called it.
  void ToTitlePage() {
    ASSERT_TRUE(Tap("logo"));
    ASSERT_TRUE(Tap("sound"));
    ASSERT_TRUE(Tap("movie"));
    ASSERT_TRUE(WaitFor("title"));
  }

  engine::testing::World world_;
  // Shared with the ServiceLocator, so a field changed here in mid-test is seen by the scene's
  // next call.
  std::shared_ptr<RecordingTitleServices> services_;
  std::vector<std::string> stages_;
  // Stays false when no progress stage is told at all, so it proves something only in a test that
  // downloads.
  bool loadingShownWhileDownloading_ = false;
};

// Without a touch the logo must go by itself. The tolerance accepts 0.9 to 1.1 seconds of engine
// time, which leaves room for the frames at either end of the measurement.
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
  // Either text passes; what counts is that the logo ended far short of its full second.
  EXPECT_TRUE(HasStage("company logo ended after 0.00 s") || HasStage("company logo ended after 0.03 s"));
  EXPECT_TRUE(WaitFor("sound"));
}

// The longest road: name and bio are empty and there are bundles to fetch, so the download dialog,
// the progress stages and both text updates must all occur.
TEST_F(TitleSceneTest, TheWholeRoadWithADownloadReachesHomeAndFillsNameAndBio) {
  ToTitlePage();
  EXPECT_TRUE(TitleScene::Current()->TitlePage()->ButtonLayoutShown());
  EXPECT_EQ(TitleScene::Current()->TitlePage()->AssetBundleVersion(), "Res.1.0.3");
  ASSERT_TRUE(Tap("title"));
  ASSERT_TRUE(WaitFor("download"));
  EXPECT_EQ(TitleScene::Current()->FirstDownload()->MainText(), "12MBのデータをダウンロードします。");
  ASSERT_TRUE(TitleScene::Current()->Touch("download"));
  ASSERT_TRUE(world_.StepUntil([] { return HomeScene::Arrived(); }, 900));
  // Gives the index of a text's first occurrence, or the size of the list for one never told. A
  // text missing on the left of EXPECT_LT therefore fails the comparison.
  auto at = [&](const std::string& s) { return std::find(stages_.begin(), stages_.end(), s) - stages_.begin(); };
  EXPECT_LT(at("ダウンロード待機中"), at("ダウンロード中(1/3)"));
  EXPECT_LT(at("ダウンロード中(1/3)"), at("ダウンロード中(3/3)"));
  const auto& calls = services_->Calls;
  // The double records a call as one string of method name and arguments, so this checks the type
  // key and the text sent in one go.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "UpdateSocialUserText player.name Sample Player"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "UpdateSocialUserText player.bio よろしくお願いします"), calls.end());
  // First the double's own account, then the client's mirror: an update that reached just one of
  // them would fail one of the two checks.
  EXPECT_EQ(services_->Account().Name, "Sample Player");
  EXPECT_EQ(services_->Account().Bio, "よろしくお願いします");
  // What the server was sent is what the mirror holds afterwards.
  const std::shared_ptr<UserMetaData>& meta = UserData::Instance()->MetaData;
  // Stops here on a null pointer, as the lines below dereference it.
  ASSERT_NE(meta, nullptr);
  ASSERT_TRUE(meta->PlayerText.has_value());
  EXPECT_EQ(meta->PlayerText->Name, "Sample Player");
  EXPECT_EQ(meta->PlayerText->Bio, "よろしくお願いします");
  EXPECT_TRUE(loadingShownWhileDownloading_);
  // One string covers name, bio, units, decks and wallets, so it also shows that the remaining
  // user data was loaded before home.
  EXPECT_EQ(
      TitleAccountSummary::Text(),
      "player \"Sample Player\" (よろしくお願いします), units 3, decks 2, wallets free_coin=1500 paid_coin=0 stamina=60");
}

// The opposite of the whole road: nothing to download and both texts already set, so neither the
// dialog nor an update may appear.
TEST_F(TitleSceneTest, NothingToDownloadShowsNoDialogAndASetNameSendsNoUpdate) {
  services_->BundlesToDownload = 0;
  services_->Sample.Name = "Kept";
  services_->Sample.Bio = "Mine";
  ToTitlePage();
  ASSERT_TRUE(Tap("title"));
  ASSERT_TRUE(world_.StepUntil([] { return HomeScene::Arrived(); }, 900));
  EXPECT_FALSE(HasStage("ダウンロード待機中"));
  // With position 0, rfind gives 0 for a call that begins with this name and npos for any other,
  // so npos throughout means no update was sent.
  for (const auto& call : services_->Calls) EXPECT_EQ(call.rfind("UpdateSocialUserText", 0), std::string::npos);
}

TEST_F(TitleSceneTest, AFailedLoginStillInitialisesTheNextTouchRetries) {
  services_->BundlesToDownload = 0;
  services_->PlatformLoginSucceeds = false;
  ToTitlePage();
  ASSERT_TRUE(Tap("title"));
  ASSERT_TRUE(WaitFor("title"));
  EXPECT_TRUE(HasStage("login failed; touch the title to try again"));
  // The player initialisation ran once although the platform login had failed.
  EXPECT_EQ(std::count(services_->Calls.begin(), services_->Calls.end(), "InitializePlayer"), 1);
  // A cover left behind by the failed attempt would block the touch that is to retry.
  EXPECT_FALSE(CanvasCoverManager::Instance()->IsAnyCoverCalled());
  services_->PlatformLoginSucceeds = true;
  ASSERT_TRUE(Tap("title"));
  ASSERT_TRUE(world_.StepUntil([] { return HomeScene::Arrived(); }, 900));
  // One failed login and one successful one make two; the retry starts the login over instead of
  // resuming after it.
  EXPECT_EQ(std::count(services_->Calls.begin(), services_->Calls.end(), "PlatformLogin"), 2);
}

TEST_F(TitleSceneTest, AStoppedUserDataLoadLeavesTheTitleForARetry) {
  services_->BundlesToDownload = 0;
  // With GetWallets in this list the user data load cannot finish, though the login itself went
  // through.
  services_->Silent = {"GetWallets"};
  ToTitlePage();
  ASSERT_TRUE(Tap("title"));
  ASSERT_TRUE(WaitFor("title"));
  EXPECT_TRUE(HasStage("the data load stopped; touch the title to try again"));
  EXPECT_FALSE(HomeScene::Arrived());
  // Must be emptied before the retry, or the second load would stop at the same call.
  services_->Silent.clear();
  ASSERT_TRUE(Tap("title"));
  EXPECT_TRUE(world_.StepUntil([] { return HomeScene::Arrived(); }, 900));
}

TEST_F(TitleSceneTest, TheBackKeyEndsTheMovie) {
  ASSERT_TRUE(Tap("logo"));
  ASSERT_TRUE(Tap("sound"));
  ASSERT_TRUE(WaitFor("movie"));
  // The notice's closing has played, so the key reaches the scene.
  ASSERT_TRUE(world_.StepUntil([] { return !WindowPageManager::Instance()->IsPlayingPage(); }, 60));
  // Waiting for the notice to finish closing has used up part of the two-second movie, so this
  // makes sure that it is still running and that the key, not the movie's own end, is what gets
  // tested.
  ASSERT_EQ(TitleScene::Current()->WaitingFor(), "movie");
  EXPECT_TRUE(TitleScene::Current()->OnBackFunction(""));
  // The fade of ten frames, then the title page, well before the two seconds of the movie.
  EXPECT_TRUE(world_.StepUntil([] { return TitleScene::Current()->WaitingFor() == "title"; }, 40));
  EXPECT_TRUE(HasStage("opening movie ended"));
}

TEST_F(TitleSceneTest, TheCacheClearAsksOnceAndOnlyYesClears) {
  services_->BundlesToDownload = 0;
  ToTitlePage();
  const std::string asked = "popup: キャッシュクリア (yes/no)";
  // Counts instead of merely finding, since the point is that the question is asked once for two
  // taps.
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
  // The question was closed by "no", so there is no "yes" button left and the press is refused.
  EXPECT_FALSE(TitleScene::Current()->Touch("popup.yes"));

  ASSERT_TRUE(TitleScene::Current()->Touch("title.cacheclear"));
  ASSERT_TRUE(world_.StepUntil([] { return TitleScene::Current()->IsCacheClearConfirmOpen(); }, 200));
  ASSERT_TRUE(TitleScene::Current()->Touch("popup.yes"));
  // Either outcome ends the wait, because the sum passes zero as soon as one of the two texts is
  // told. The test is about the question and the page, not about whether the clear succeeds.
  ASSERT_TRUE(world_.StepUntil([&] { return count("cache cleared") + count("the cache was not cleared") > 0; }, 600));
  EXPECT_EQ(count("popup: キャッシュを削除しています..."), 1);
  // The title page stays and still logs in.
  EXPECT_EQ(TitleScene::Current()->WaitingFor(), "title");
  ASSERT_TRUE(Tap("title"));
  EXPECT_TRUE(world_.StepUntil([] { return HomeScene::Arrived(); }, 900));
}

TEST_F(TitleSceneTest, TitleButtonsActWhileTheTitleWaitsAndNotBefore) {
  services_->BundlesToDownload = 0;
  ASSERT_TRUE(WaitFor("logo"));
  // Title buttons are refused while the scene still waits on the logo.
  EXPECT_FALSE(TitleScene::Current()->Touch("title.info"));
  ToTitlePage();
  // Pairs a button with the stage its press must tell. The order counts: "option.close" has to
  // follow "title.option", as it needs the page that one opens.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"title.info", "pressed title.info"},
      {"title.cooperation", "data-link request popup"},
      {"title.accountdelete", "pressed title.accountdelete"},
      {"title.option", "pressed title.option"},
      {"option.close", "option page closed"},
      {"title.twitter", "pressed title.twitter"},
  };
  for (const auto& [button, stage] : cases) {
    SCOPED_TRACE(button);
    EXPECT_TRUE(TitleScene::Current()->Touch(button));
    world_.Step(3);
    EXPECT_TRUE(HasStage(stage));
    // None of the buttons may use up the title's own touch; the login has to stay available after
    // each.
    EXPECT_EQ(TitleScene::Current()->WaitingFor(), "title");
  }
  EXPECT_FALSE(TitleScene::Current()->Touch("title.nosuchbutton"));
  // The option page's closing motion holds the input cover until it has played.
  ASSERT_TRUE(world_.StepUntil([] { return !WindowPageManager::Instance()->IsPlayingPage(); }, 100));
  EXPECT_FALSE(CanvasCoverManager::Instance()->IsAnyCoverCalled());
  ASSERT_TRUE(Tap("title"));
  EXPECT_TRUE(world_.StepUntil([] { return HomeScene::Arrived(); }, 900));
}

TEST_F(TitleSceneTest, ThePreReleaseNoticeOnTheTitleClosesWithoutASceneChange) {
  ToTitlePage();
  engine::Ref<TitleScene> title = TitleScene::Current();
  bool closed = false;
  auto notice = engine::GameObject::Create("Notice")->AddComponent<PreReleasePopup>();
  // The callback takes the place of a scene change, so the flag shows that the notice closed and
  // reported it.
  notice->Setup(eMessage::TITLE_PRE_RELEASE, "", [&] { closed = true; });
  notice->OnTitleButton();
  world_.Step(30);
  EXPECT_TRUE(closed);
  EXPECT_NE(title, nullptr) << "the title scene is still the one showing";
  // The same object as before the press: a reload of the title would have made a new TitleScene,
  // waiting on its logo again.
  EXPECT_EQ(TitleScene::Current(), title);
  EXPECT_EQ(TitleScene::Current()->WaitingFor(), "title");
}

// Presses three times: twice before the page can have loaded and once after ten steps. All three
// are accepted, yet a single page may exist.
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
  // Counts the live pages in the scene, so a duplicate hidden behind the first would show up as 2.
  EXPECT_EQ(engine::FindObjectsOfType<OtherOptionPage>().size(), 1u);
  EXPECT_FALSE(CanvasCoverManager::Instance()->IsAnyCoverCalled());
  ASSERT_TRUE(TitleScene::Current()->Touch("option.close"));
  world_.Step(10);
  EXPECT_FALSE(pages->IsOpened<OtherOptionPage>());
  EXPECT_FALSE(TitleScene::Current()->Touch("option.close")) << "nothing left to close";
}

TEST_F(TitleSceneTest, TheTitlePageBlinksItsStartText) {
  ToTitlePage();
  engine::Ref<pav::ui::title::cWindowTitle> page = TitleScene::Current()->TitlePage();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->PageObject(), nullptr);
  // The text is looked up by name in the page's template, so renaming that child breaks the blink
  // check.
  engine::Transform* text = page->PageObject()->transform()->Find("StartText");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->gameObject()->activeSelf());
  engine::Ref<ImageDrawObject> blink = text->gameObject()->GetComponent<ImageDrawObject>();
  ASSERT_NE(blink, nullptr);
  EXPECT_TRUE(blink->IsFading());
  world_.Step(30);
  // A bound instead of an exact alpha: it is enough that the text has visibly faded after thirty
  // steps.
  EXPECT_LT(blink->CurrentColor().a, 0.75f);
}

TEST_F(TitleSceneTest, AFailedBulkDownloadOffersTheDownloadAgainAndLoadsNoMasterData) {
  services_->DownloadSucceeds = false;
  ToTitlePage();
  ASSERT_TRUE(Tap("title"));
  ASSERT_TRUE(Tap("download"));
  ASSERT_TRUE(world_.StepUntil([&] { return HasStage("the download did not complete"); }, 300));
  ASSERT_TRUE(WaitFor("download")) << "the dialog is offered again";
  EXPECT_FALSE(HasStage("master-data load"));
  // Master data must not be loaded on top of an incomplete download, so the road has to stop
  // before Preload.
  EXPECT_EQ(std::count(services_->Calls.begin(), services_->Calls.end(), "DataBaseManager.Preload"), 0);
  // Both the loading screen and the download cover must be gone, or the dialog offered again would
  // lie beneath them.
  EXPECT_FALSE(SceneServices::Covers().IsGameStartLoadingScreenShown());
  EXPECT_EQ(CanvasCoverManager::Instance()->GetCoverCount(CoverType::Download), 0);
  services_->DownloadSucceeds = true;
  ASSERT_TRUE(TitleScene::Current()->Touch("download"));
  ASSERT_TRUE(world_.StepUntil([] { return HomeScene::Arrived(); }, 900));
  // The failed attempt and the successful one make two.
  EXPECT_EQ(std::count(services_->Calls.begin(), services_->Calls.end(), "DownloadUpdateAsset"), 2);
}

TEST_F(TitleSceneTest, TheBackKeyClosesTheOptionPageFirstThenAsksOnceWhetherToQuit) {
  services_->BundlesToDownload = 0;
  ToTitlePage();
  engine::Ref<TitleScene> title = TitleScene::Current();
  engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
  // Waits until no page is moving and none is standing by to open. The back key reaches its target
  // only once the pages are at rest, so this goes before the presses that depend on it.
  auto settle = [&] { return world_.StepUntil([&] { return !pages->IsPlayingPage() && !pages->IsAnyOpenStandBy(); }, 100); };
  ASSERT_TRUE(title->Press("title.option"));
  ASSERT_TRUE(world_.StepUntil([&] { return pages->IsOpened<OtherOptionPage>(); }, 100));
  ASSERT_TRUE(settle());
  EXPECT_TRUE(title->OnBackFunction(""));
  ASSERT_TRUE(world_.StepUntil([&] { return !pages->IsOpened<OtherOptionPage>(); }, 100));
  ASSERT_TRUE(settle());
  EXPECT_EQ(title->QuitPopup(), nullptr) << "the back key went to the option page, not to the scene";

  // Back on the bare title page asks once, however often it comes.
  EXPECT_TRUE(title->OnBackFunction(""));
  // Sent before the popup exists. The key still counts as handled, but it must not start a second
  // question.
  EXPECT_TRUE(title->OnBackFunction(""));
  ASSERT_TRUE(world_.StepUntil([&] { return title->QuitPopup() != nullptr; }, 100));
  ASSERT_TRUE(settle());
  EXPECT_EQ(engine::FindObjectsOfType<WindowPopupPage>().size(), 1u);
  // With the question open the back key closes it and nothing quits.
  EXPECT_TRUE(title->OnBackFunction(""));
  ASSERT_TRUE(world_.StepUntil([&] { return title->QuitPopup() == nullptr; }, 100));
  EXPECT_FALSE(engine::Application::isQuitRequested());
  EXPECT_EQ(title->WaitingFor(), "title");

  ASSERT_TRUE(settle());
  EXPECT_TRUE(title->OnBackFunction(""));
  ASSERT_TRUE(world_.StepUntil([&] { return title->QuitPopup() != nullptr; }, 100));
  ASSERT_TRUE(title->Press("quit.yes"));
  // Read without stepping the world, so the press itself has to request the quit.
  EXPECT_TRUE(engine::Application::isQuitRequested());
}

TEST_F(TitleSceneTest, TheSoundNoticeOpensTheOptionPageAboveItAndItsOkGoesOnToTheMovie) {
  ASSERT_TRUE(Tap("logo"));
  ASSERT_TRUE(WaitFor("sound"));
  engine::Ref<WindowMessagePopup> notice = TitleScene::Current()->SoundWarning();
  ASSERT_NE(notice, nullptr);
  engine::Transform* label = notice->transform()->Find(TitleScene::SoundWarningCenterLabelPath);
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(notice->transform()->Find(TitleScene::SoundWarningCenterPath)->gameObject()->activeSelf());
  EXPECT_EQ(label->gameObject()->GetComponent<engine::Text>()->text(), TitleScene::SoundWarningOptionLabel);
  ASSERT_TRUE(TitleScene::Current()->Press("sound.option"));
  engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
  ASSERT_TRUE(world_.StepUntil([&] { return pages->IsOpened<OtherOptionPage>(); }, 100));
  engine::Ref<OtherOptionPage> option = pages->FindPageType<OtherOptionPage>();
  EXPECT_TRUE(option->IsTitleVoice());
  // The option page must lie above the notice that opened it, hence an order 10 higher than the
  // notice's own, whatever that is.
  EXPECT_EQ(option->GetComponent<engine::Canvas>()->sortingOrder(),
            notice->GetComponent<engine::Canvas>()->sortingOrder() + 10);
  EXPECT_EQ(TitleScene::Current()->WaitingFor(), "sound") << "the notice stays until its OK";
  ASSERT_TRUE(TitleScene::Current()->Press("option.close"));
  ASSERT_TRUE(Tap("sound"));
  ASSERT_TRUE(WaitFor("movie"));
  engine::Ref<DrawMovie> movie = TitleScene::Current()->OpeningMovie()->GetComponent<DrawMovie>();
  ASSERT_NE(movie, nullptr);
  // Confirms the address as joined from the base setting and MovieFile, with one slash between
  // them.
  EXPECT_EQ(movie->Player()->url(), std::string("http://127.0.0.1:9/host") + TitleScene::MovieFile);
  // Left alone, the movie ends at its end and the title page follows.
  ASSERT_TRUE(world_.StepUntil([] { return TitleScene::Current()->WaitingFor() == "title"; }, 200));
  // The movie object is released once the title page has taken over.
  EXPECT_EQ(TitleScene::Current()->OpeningMovie(), nullptr);
}

TEST_F(TitleSceneTest, AReturnToTheTitleStartsTheNextLoginWithAnEmptyMirrorAndDropsQueuedRequests) {
  services_->BundlesToDownload = 0;
  ToTitlePage();
  ASSERT_TRUE(Tap("title"));
  ASSERT_TRUE(world_.StepUntil([] { return HomeScene::Arrived(); }, 900));
  ASSERT_NE(UserData::Instance()->MetaData, nullptr);
  // This timestamp and the return state below are planted so that the checks after the return have
  // something to find wiped.
  ClientTime::UpdateTimestampByNow("LoginBonus");
  HomeScene::BackHomeData() = std::make_shared<WindowStateManager::SceneStateCmd>(eHomeStateData::Gacha);

  // A request the home scene queued, whose answer would arrive after the return.
  auto sender = std::make_shared<access_test::FakeHttpSender>();
  pav::api::TransportSettings transport;
  transport.apiBaseUrl = "https://game.example.com";
  auto client =
      std::make_shared<pav::api::PavServerRequestService>(sender, transport, std::make_shared<engine::di::MessageBus>());
  engine::Ref<engine::GameObject> accessObject = engine::GameObject::Create("ServerAccessManager");
  // The manager has to outlive the change to the title, as its counts and callbacks are read
  // afterwards.
  engine::DontDestroyOnLoad(accessObject);
  engine::Ref<ServerAccessManager> access = accessObject->AddComponent<ServerAccessManager>();
  access->SetClient(client);
  access->SetURL("https://game.example.com/");
  std::vector<std::string> answers;
  // Two requests, so that one can still be waiting while the other is already running; both kinds
  // must be dropped.
  for (int id : {1, 2}) {
    auto service = std::make_shared<access_test::TestService<access_test::TestRequest>>();
    service->SetRequest(std::make_shared<access_test::TestRequest>(id));
    std::shared_ptr<IServerRequestServiceT<access_test::TestRequest, ServerData::ResponseDataBase>> typed = service;
    access->Request<access_test::TestRequest, ServerData::ResponseDataBase>(
        typed, [&answers](std::shared_ptr<ServerData::ResponseDataBase>) { answers.push_back("ok"); },
        [&answers](std::exception_ptr) { answers.push_back("error"); });
  }
  world_.Step(1);
  // Makes sure there is something to drop; otherwise the zero counts after the return would prove
  // nothing.
  ASSERT_GT(access->WaitingCount() + access->RunningCount(), 0u);

  engine::Ref<TitleScene> before = TitleScene::Current();
  // The change into home has finished before the next one is asked for.
  world_.Step(60);
  SceneChanger::Instance()->MoveScene(SceneType::Title, std::nullopt);
  ASSERT_TRUE(WaitFor("logo"));
  EXPECT_NE(TitleScene::Current(), before);
  EXPECT_EQ(access->WaitingCount(), 0u);
  EXPECT_EQ(access->RunningCount(), 0u);
  EXPECT_EQ(UserData::Instance()->MetaData, nullptr);
  EXPECT_FALSE(ClientTime::TryGetTimestamp("LoginBonus").has_value());
  EXPECT_EQ(HomeScene::BackHomeData(), nullptr);
  world_.Step(5);
  // The waiting one hears it was dropped; nothing reports an answer.
  EXPECT_EQ(std::count(answers.begin(), answers.end(), "ok"), 0);

  // The next touch logs in again.
  const auto logins = std::count(services_->Calls.begin(), services_->Calls.end(), "PlatformLogin");
  ToTitlePage();
  ASSERT_TRUE(Tap("title"));
  ASSERT_TRUE(world_.StepUntil(
      [&] { return std::count(services_->Calls.begin(), services_->Calls.end(), "PlatformLogin") == logins + 1; }, 300));
}

TEST_F(TitleSceneTest, AFailedBundleVersionRequestKeepsTheStoredVersion) {
  // Stored before the road goes on, so the failed request finds a version to fall back on. The
  // page then shows "Res." followed by 7, and the stored value must stay as it was.
  cConstData::AbVer() = "7";
  services_->BundleVersion = "";
  ToTitlePage();
  EXPECT_TRUE(HasStage("bundle version 7"));
  EXPECT_EQ(TitleScene::Current()->TitlePage()->AssetBundleVersion(), "Res.7");
  EXPECT_EQ(cConstData::AbVer(), "7");
}

// The press is accepted, but without an account there is nothing to show. The outcome is judged by
// what is absent: no target account, no popup, no cover and no log line about deletion being
// unavailable.
TEST_F(TitleSceneTest, AnAccountThatCannotBeFetchedOpensNoDeletionPopupAndDropsTheCover) {
  services_->BundlesToDownload = 0;
  ToTitlePage();
  ASSERT_TRUE(TitleScene::Current()->Press("title.accountdelete"));
  world_.Step(30);
  EXPECT_FALSE(TitleScene::Current()->Deleter().TargetAccount().has_value());
  EXPECT_EQ(engine::FindObjectOfType<cPopupAccountDeletion>(true), nullptr);
  EXPECT_EQ(SceneServices::Covers().CoverCount(CoverType::CanvasCover), 0);
  EXPECT_FALSE(world_.HasLog("account deletion is not available"));
}

}  // namespace
