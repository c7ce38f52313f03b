/*
 * Leads the player from the company logo to the home scene as a chain of routines, each starting
 * the next. The logo, the sound notice, the opening movie and the title page come first; a touch
 * on that page then runs the login, the size check, a first download if one is needed, and the
 * data loads. Callbacks hold a reference to the scene and check it, because the scene may be gone
 * when they run. The page members and m_busy record what is open or running, and WaitingFor, Touch
 * and Press read them to operate the title by name.
 */
#include "boot/title/TitleScene.h"

#include "account/analytics/TrackingService.h"
#include "account/mirror/UserData.h"
#include "boot/CanvasManager.h"
#include "boot/PanelPopup.h"
#include "boot/SceneChanger.h"
#include "boot/SceneServices.h"
#include "boot/title/TitleCacheClear.h"
#include "boot/title/TitleDataLoad.h"
#include "boot/title/TitleServices.h"
#include "boot/title/TutorialSkipper.h"
#include "boot/title/cooperation/DataCooperationRequestPopup.h"
#include "boot/title/pages/OtherOptionPage.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/settings/Settings.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/core/Global.h"
#include "foundation/core/cConstData.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/save/cSaveUtl.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/screen/CanvasOrderController.h"
#include "foundation/sound/SoundManager.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/loading/cTipsBackgroundLoader.h"
#include "ui/pages/DrawMovie.h"
#include "ui/pages/WindowPageManager.h"

using pav::ui::title::cWindowFirstDownload;
using pav::ui::title::cWindowLogo;
using pav::ui::title::cWindowTitle;

namespace {

struct TitleStatics {
  std::function<void(const std::string&)> listener;
  engine::Ref<TitleScene> current;
};

// Shared by the static functions: Stage reports to the listener without needing a scene object.
TitleStatics& Statics() { return engine::ResettableStatic<TitleStatics>(); }

}  // namespace

// The visible word is オプション; the tags between its characters set the indent and the letter
// spacing.
const char* const TitleScene::SoundWarningOptionLabel = "<indent=-6%><cspace=-3>オ<cspace=-1>プ<cspace=-5>シ<cspace=-6>ョン";
const char* const TitleScene::DownloadWaitingText = "ダウンロード待機中";
const char* const TitleScene::DownloadingText = "ダウンロード中({0}/{1})";
const char* const TitleScene::DefaultBio = "よろしくお願いします";
const char* const TitleScene::CacheClearTitle = "キャッシュクリア";
const char* const TitleScene::CacheClearConfirmText =
    "ダウンロードしたすべての\nキャッシュデータを削除します。\nよろしいですか ?\n\n※セーブデータには影響ありません。";
const char* const TitleScene::CacheClearingText = "キャッシュを削除しています...";
const char* const TitleScene::CacheDownloadingText = "必要なデータをダウンロードしています...";

namespace {

// Logs the missing manager once per call, but the caller still has to check the result for null.
engine::Ref<WindowPageManager> Pages() {
  engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
  if (pages == nullptr) engine::Debug::LogError("title: no page manager");
  return pages;
}

// Opens a created popup with the dark panel behind it on the main page parent.
bool OpenOnMain(const engine::Ref<WindowPopupPage>& page) {
  // On false the page exists but was not shown, and callers then do not record it as open.
  engine::Ref<WindowPageManager> pages = Pages();
  if (pages == nullptr) return false;
  pages->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
  return true;
}

// Creates a page from its template, dropped if the menu state changes meanwhile, and waits until
// it is made or the load has ended without one (logged).
template <class T>
engine::Routine CreatePage(std::string path, std::function<void(engine::Ref<T>)> onMade) {
  // Shared with the callback, which may run after this routine has been dropped; a plain local
  // would be gone by then.
  auto made = std::make_shared<bool>(false);
  std::shared_ptr<CoroutineRunner> load = WindowPageManager::CreateWindowAsync<T>(
      path,
      [made, onMade](engine::Ref<T> page) {
        *made = true;
        if (onMade) onMade(page);
      },
      CanvasCoverManager::Type::None, true);
  while (!*made && load != nullptr && load->IsRunning()) co_yield nullptr;
  // The routine ends normally here as well, so a caller learns of the failure by finding that
  // onMade never ran.
  if (!*made) engine::Debug::LogError("title: the page " + path + " was not made");
}

// Null until the account's metadata has arrived, which StartLogin takes as "not logged in yet". It
// refers to the mirror's own pointer, so a caller that waits in between takes a copy.
const std::shared_ptr<UserMetaData>& MirrorMeta() { return UserData::Instance()->MetaData; }

}  // namespace

void TitleScene::SetStageListener(std::function<void(const std::string&)> listener) {
  Statics().listener = std::move(listener);
}

engine::Ref<TitleScene> TitleScene::Current() { return Statics().current; }

std::function<void()>& TitleScene::ForgetScreenReturns() {
  // The static is looked up by its type. A struct local to this function gives the hook a slot of
  // its own, which a bare std::function<void()> would not.
  struct ScreenReturnsSlot {
    std::function<void()> forget;
  };
  return engine::ResettableStatic<ScreenReturnsSlot>().forget;
}

// The log line gets the "title: " prefix; the listener receives the bare text.
void TitleScene::Stage(const std::string& text) {
  engine::Debug::Log("title: " + text);
  if (Statics().listener) Statics().listener(text);
}

void TitleScene::Awake() {
  BaseScene::Awake();
  Statics().current = engine::Ref<TitleScene>(this);
}

void TitleScene::OnDestroy() {
  // Cleared just by the scene that is registered: if another title scene has already put itself
  // in, its entry stays.
  if (Statics().current.get() == this) Statics().current = {};
  BaseScene::OnDestroy();
}

engine::Routine TitleScene::ActStart() {
  // A visit to the title starts the account afresh: the next login merges into nothing old, and
  // the next home entry runs the date change.
  UserData::Instance()->Clear();
  ClientTime::ClearTimestamps();
  // The hook is optional: the first call tests the slot, the doubled parentheses fetch it again
  // and run it.
  if (ForgetScreenReturns()) ForgetScreenReturns()();
  // The title services keep an account view beside the mirror, so both are emptied together.
  TitleServices::Get().ClearAccount();
  {
    engine::Routine preload = SceneServices::Resources().Preload();
    co_yield std::move(preload);
  }
  if (engine::Ref<SoundManager> sound = SoundManager::Instance()) {
    engine::Routine setup = sound->SetupBase();
    co_yield std::move(setup);
  } else {
    engine::Debug::LogWarning("title: no sound manager; the title plays no sound");
  }
}

void TitleScene::CompleteSceneChange() {
  // Requests of the scene left behind never answer into this one.
  if (engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance()) access->ClearTasks();
  if (engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance()) covers->ResetAllCover();
  SceneServices::Covers().HideGameStartLoadingScreen();
  BaseScene::CompleteSceneChange();
  engine::Ref<TitleScene> self(this);
  // Comes after the requests and covers of the previous scene are cleared, so the logo starts on a
  // clean screen. Index 0 is the first entry of the logo list.
  ShowSplashScreen(
      [self] {
        if (self != nullptr) self->StartRoutine(self->OnSplashScreenEnd());
      },
      0, {CompanyLogoPath});
}

// Works through the list together with SplashEntry, which calls back here with cnt + 1. With one
// logo, cnt 0 shows it, and cnt 1 is no longer below the size 1, so callBack runs. An empty list
// runs callBack at once.
void TitleScene::ShowSplashScreen(std::function<void()> callBack, int cnt, std::vector<std::string> logos) {
  if (cnt >= static_cast<int>(logos.size())) {
    if (callBack) callBack();
    return;
  }
  StartRoutine(SplashEntry(std::move(callBack), cnt, std::move(logos)));
}

// The parameters are taken by value: the routine goes on over many frames, long after the call
// that started it has returned, and references would dangle.
engine::Routine TitleScene::SplashEntry(std::function<void()> callBack, int cnt, std::vector<std::string> logos) {
  auto logo = std::make_shared<engine::Ref<cWindowLogo>>();
  {
    engine::Routine create = CreatePage<cWindowLogo>(logos[cnt], [logo](engine::Ref<cWindowLogo> page) {
      // The back key does nothing while a logo shows.
      page->SetBackAction([] { return true; });
      *logo = page;
    });
    co_yield std::move(create);
  }
  engine::Ref<TitleScene> self(this);
  // Used on both ways out, so a logo that could not be made still leads on to the next one or to
  // the end of the list.
  auto next = [self, callBack, cnt, logos] {
    if (self != nullptr) self->ShowSplashScreen(callBack, cnt + 1, logos);
  };
  if (*logo == nullptr) {
    // A logo that cannot be shown is passed over.
    next();
    co_return;
  }
  engine::Routine open = OpenSplashScreen(*logo, next);
  co_yield std::move(open);
}

engine::Routine TitleScene::OpenSplashScreen(engine::Ref<cWindowLogo> logo, std::function<void()> callBack) {
  Stage("company logo");
  if (engine::Ref<WindowPageManager> pages = Pages()) {
    pages->OpenPage(logo, WindowPageManager::Adjunct::None, WindowPageManager::ParentType::Main);
  }
  // Set before the fade, yet WaitingFor does not report "logo" until m_logoShown is set too, so a
  // touch cannot skip a count that has not started.
  m_logo = logo;
  {
    engine::Routine fade = SceneServices::Covers().FadeOutScreenAsync();
    co_yield std::move(fade);
  }
  // The page manager shows the page on its next update; a count started on a hidden page never runs.
  while (logo != nullptr && !logo->gameObject()->activeInHierarchy()) co_yield nullptr;
  auto shown = std::make_shared<bool>(true);
  // Checked again because the page may have been destroyed during the waits above. The flag is
  // then cleared here, as no count will ever do it, and the loop below ends at once.
  if (logo != nullptr) {
    logo->Setup([shown] { *shown = false; });
    logo->StartCount();
  } else {
    *shown = false;
  }
  m_logoShown = true;
  const float start = engine::Time::time();
  while (*shown) co_yield nullptr;
  // From here on a touch no longer reaches the logo, although the page stays open until the fade
  // is over.
  m_logoShown = false;
  Stage(engine::text::Format("company logo ended after {0:F2} s", engine::Time::time() - start));
  {
    // The fade is finished before the logo closes. The screen fades out again in OnSplashScreenEnd
    // once its loads are done.
    engine::Routine fade = SceneServices::Covers().FadeInScreenAsync();
    co_yield std::move(fade);
  }
  if (logo != nullptr) logo->Close();
  m_logo = {};
  if (callBack) callBack();
}

engine::Routine TitleScene::OnSplashScreenEnd() {
  TrackingService::Start();
  if (engine::Ref<pav::database::DataBaseManager> tables = pav::database::DataBaseManager::Instance()) {
    engine::Routine preload = tables->PreloadBeforeTitle();
    co_yield std::move(preload);
  } else {
    engine::Debug::LogError("title: no table manager; nothing is preloaded before the title");
  }
  {
    engine::Routine pending = TitleServices::Get().GetAssetBundleVersion([this](const std::string& abVersion) {
      // An empty answer changes neither the member nor the stored version; the fallback below then
      // reads the stored one if the member is still empty.
      if (abVersion.empty()) return;
      m_abVer = abVersion;
      SceneServices::Foundation().SetAbVer(abVersion);
    });
    co_yield std::move(pending);
  }
  // A failed request keeps the version stored before.
  if (m_abVer.empty()) m_abVer = cConstData::AbVer();
  Stage("bundle version " + (m_abVer.empty() ? std::string("(unknown)") : m_abVer));
  // The next size check fetches the list of that version.
  if (engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance()) loader->ClearFileList();
  // An empty path means there is no voice to load, and the step is left out.
  const std::string voicePath = ExtraDefine::GetDefineData(ExtraDefine::String::Game_TitleCall_VoiceIdPath);
  if (!voicePath.empty()) {
    if (engine::Ref<SoundManager> sound = SoundManager::Instance()) {
      engine::Routine voice = sound->LoadVoice(voicePath);
      co_yield std::move(voice);
    }
  }
  {
    engine::Routine fade = SceneServices::Covers().FadeOutScreenAsync();
    co_yield std::move(fade);
  }
  // The movie waits for the sound notice to end. PlayMovie itself returns once the movie has
  // started; the title page is then opened by the movie's click handler.
  co_yield InitSoundOptionDialog();
  co_yield PlayMovie();
}

// Shows the sound notice and waits until it is dismissed. Two shared flags steer the wait: made
// tells that the popup exists, ended that the player has finished with it.
engine::Routine TitleScene::InitSoundOptionDialog() {
  Stage("sound notice");
  auto ended = std::make_shared<bool>(false);
  auto made = std::make_shared<bool>(false);
  engine::Ref<TitleScene> self(this);
  std::shared_ptr<CoroutineRunner> load = WindowMessagePopupManager::OpenSoundWarning(
      SoundWarningOrder, [ended] { *ended = true; },
      [self, made](engine::Ref<WindowMessagePopup> popup) {
        *made = true;
        if (self == nullptr) return;
        if (engine::Transform* center = popup->transform()->Find(SoundWarningCenterPath)) {
          center->gameObject()->SetActive(true);
          if (engine::Ref<engine::Button> button = center->gameObject()->GetComponent<engine::Button>()) {
            // The listener keeps its own reference to the notice and hands it on;
            // OpenOptionFromSoundNotice checks it before use.
            engine::Ref<WindowMessagePopup> weak = popup;
            button->onClick().AddListener([self, weak] {
              if (self != nullptr) self->OpenOptionFromSoundNotice(weak);
            });
          }
        } else {
          engine::Debug::LogError(std::string("title: the sound notice has no ") + SoundWarningCenterPath);
        }
        if (engine::Transform* label = popup->transform()->Find(SoundWarningCenterLabelPath)) {
          if (engine::Ref<engine::Text> text = label->gameObject()->GetComponent<engine::Text>())
            text->SetText(SoundWarningOptionLabel);
        }
        engine::Ref<WindowMessagePopup> weak = popup;
        // The back key counts as the decide button. Returning true marks the key as handled, so it
        // does not go on to the scene.
        popup->SetBackAction([weak] {
          if (weak != nullptr) weak->OnDecideButton();
          return true;
        });
        // Pressable once open: a press before that would find nothing to close.
        popup->AddFinishOpenFunction([self, weak] {
          if (self != nullptr) self->m_soundWarning = weak;
        });
        // Opened last, when the option button, the label, the back action and the finish-open
        // function are all in place.
        popup->OpenPage(WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
      });
  // Once the notice is made there is no time limit: the title stays here until the player ends it.
  // Giving up applies just to a load that stopped without making one.
  while (!*ended) {
    // A notice that could not be made does not hold the title back.
    if (!*made && (load == nullptr || !load->IsRunning())) {
      engine::Debug::LogError("title: the sound notice was not made");
      break;
    }
    co_yield nullptr;
  }
  // Also reached after a failed load. An empty reference stops WaitingFor from answering "sound"
  // and makes Press refuse "sound.option".
  m_soundWarning = {};
}

void TitleScene::OpenOptionFromSoundNotice(engine::Ref<WindowMessagePopup> popup) {
  cWindowTitle::OpenOptionPage([popup](OtherOptionPage& page) {
    // The option page must lie above the notice it was opened from: with the notice at sorting
    // order 200, the page gets 210. If the notice or its canvas is gone, the page keeps its own
    // order.
    engine::Ref<engine::Canvas> above = popup != nullptr ? popup->gameObject()->GetComponent<engine::Canvas>() : nullptr;
    if (above == nullptr) return;
    // A page with an order controller is sorted through it; the canvas is set directly just for a
    // page without one.
    if (engine::Ref<CanvasOrderController> order = page.gameObject()->GetComponent<CanvasOrderController>()) {
      order->SetupUICanvas(above->sortingOrder() + 10);
    } else if (engine::Ref<engine::Canvas> own = page.gameObject()->GetComponent<engine::Canvas>()) {
      own->SetSortingOrder(above->sortingOrder() + 10);
    }
  });
  Stage("option page from the sound notice");
}

// Joins the asset host and the movie file, or returns an empty text without a host. Trailing
// slashes are cut off first, so a host ending in "//" gives the same address as one without; a
// host made of slashes alone counts as none.
std::string TitleScene::MovieUrl() const {
  std::string host;
  // Reading the setting as a text throws when it holds another type. The host then stays empty,
  // and the caller sees the same result as for a missing setting.
  try {
    host = engine::Settings::Current().Find<std::string>(AssetHostSetting).value_or("");
  } catch (const std::exception&) {
    engine::Debug::LogError(std::string("title: the setting ") + AssetHostSetting + " is not a text");
  }
  while (!host.empty() && host.back() == '/') host.pop_back();
  if (host.empty()) return "";
  return host + MovieFile;
}

engine::Routine TitleScene::PlayMovie() {
  openingMovie = {};
  auto loaded = std::make_shared<std::shared_ptr<engine::Template>>();
  {
    engine::Routine load = SceneServices::Resources().LoadTemplateAsync(
        MovieObjectPath, [loaded](std::shared_ptr<engine::Template> t) { *loaded = std::move(t); });
    co_yield std::move(load);
  }
  engine::Ref<engine::Transform> parent = GetUICanvas(UICanvasType::Main);
  // A failed template load leaves openingMovie empty, so the single null check on the component
  // below covers a missing template, a failed instance and an object without a DrawMovie.
  if (*loaded != nullptr) openingMovie = (*loaded)->Instantiate(parent.get());
  engine::Ref<DrawMovie> movie = openingMovie != nullptr ? openingMovie->GetComponent<DrawMovie>() : nullptr;
  if (movie == nullptr) {
    // Without the movie the title page follows at once.
    engine::Debug::LogError(std::string("title: the opening movie cannot be made from ") + MovieObjectPath);
    // An instance without the movie component would otherwise stay on the canvas under the title
    // page.
    if (openingMovie != nullptr) engine::Destroy(openingMovie.get());
    openingMovie = {};
    co_yield OpenTitleBase();
    co_return;
  }
  const std::string url = MovieUrl();
  // Logged but not fatal: the movie object still receives the empty address and is started.
  if (url.empty()) engine::Debug::LogError(std::string("title: no asset host is set (") + AssetHostSetting + ")");
  movie->SetURL(url);
  engine::Ref<TitleScene> self(this);
  // The click handler empties openingMovie before it destroys the object, so it needs this second
  // reference.
  engine::Ref<engine::GameObject> object = openingMovie;
  // Runs for a tap, for the back key and for Touch("movie"), which both press the movie's button.
  // Emptying openingMovie makes WaitingFor stop answering "movie" and sends the next back key to
  // the title page.
  movie->SetOnClick([self, object] {
    if (self == nullptr) return;
    self->Stage("opening movie ended");
    self->StartRoutine(self->OpenTitleBase());
    self->openingMovie = {};
    if (object != nullptr) engine::Destroy(object.get());
  });
  Stage("opening movie");
  movie->Play();
}

// Creates the title page and connects its buttons to the scene. All of the wiring happens in the
// creation callback, so m_titlePageObject is set and the page is set up before the code after the
// wait reads it.
engine::Routine TitleScene::OpenTitleBase() {
  engine::Ref<TitleScene> self(this);
  {
    engine::Routine create = CreatePage<cWindowTitle>(TitleBasePath, [self](engine::Ref<cWindowTitle> page) {
      if (self == nullptr) return;
      self->m_titlePageObject = page;
      if (engine::Ref<WindowPageManager> pages = Pages()) {
        pages->OpenPage(page, WindowPageManager::Adjunct::None, WindowPageManager::ParentType::Main);
      }
      if (engine::Ref<SoundManager> sound = SoundManager::Instance()) sound->UpdateBgm(eBgm::Title, 0, nullptr, true);
      page->SetTaskOwner(engine::Ref<engine::Behaviour>(self.get()));
      // The page gets one handler per button. Those that return a routine give back an empty one
      // when the scene is gone, so the page has something to return in either case.
      page->Setup(
          [self] {
            if (self != nullptr) self->StartLogin();
          },
          [] { OpenInfoPage(); }, [self] { return self != nullptr ? self->OpenCashClearPage() : engine::Routine(); },
          [self] { return self != nullptr ? self->OpenCooperation() : engine::Routine(); },
          [self] {
            if (self != nullptr) self->OpenAccountDeletionPopup();
          },
          !self->preReleaseAnnouncer.IsPreRelease(), engine::Application::version(), self->m_abVer);
      // The back key reaches the scene, which asks whether to quit.
      page->SetBackAction([] { return false; });
    });
    co_yield std::move(create);
  }
  // No page was made, which CreatePage has logged already; reading its version below would go
  // through a null reference.
  if (m_titlePageObject == nullptr) co_return;
  if (engine::Ref<SoundManager> sound = SoundManager::Instance()) sound->UpdateBgm(eBgm::Title);
  Stage("title page (" + m_titlePageObject->Version() + ", " + m_titlePageObject->AssetBundleVersion() + ")");
}

void TitleScene::StartLogin() {
  // A touch after the metadata arrived, or while a login runs, does nothing.
  if (MirrorMeta() != nullptr || m_busy) return;
  // Set before the routine starts, so a second touch in the same frame is turned away.
  // BackToTitlePage clears it after a failure; on the way to home it stays set.
  m_busy = true;
  StartRoutine(LoginProcess());
}

engine::Routine TitleScene::LoginProcess() {
  Stage("platform login");
  SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, true);
  auto success = std::make_shared<bool>(false);
  {
    engine::Routine login = LoginUser([success](bool ok) { *success = ok; });
    co_yield std::move(login);
  }
  // Lifted before the result is looked at, so the cover goes away after a failed login too.
  SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, false);
  if (!*success) {
    BackToTitlePage("login failed; touch the title to try again");
    co_return;
  }
  co_yield StartAction();
}

engine::Routine TitleScene::LoginUser(std::function<void(bool)> callBack) {
  auto success = std::make_shared<bool>(false);
  {
    engine::Routine pending = TitleDataLoad::LoginProcess([success](bool ok) { *success = ok; });
    co_yield std::move(pending);
  }
  if (*success) Stage("logged in; player initialised");
  // Called once with either outcome; a load that never reports counts as a failure, since the flag
  // starts as false.
  if (callBack) callBack(*success);
}

// Clearing m_busy makes WaitingFor answer "title" again. A new touch gets through StartLogin just
// when the metadata is empty as well, which is why StartSetup clears the mirror before it comes
// here.
void TitleScene::BackToTitlePage(const std::string& why) {
  m_busy = false;
  Stage(why);
}

engine::Routine TitleScene::StartAction() {
  auto count = std::make_shared<int>(0);
  auto size = std::make_shared<std::string>();
  {
    engine::Routine pending = TitleServices::Get().GetDownloadSize([count, size](const std::string& s, int n) {
      *size = s;
      *count = n;
    });
    co_yield std::move(pending);
  }
  Stage("download size " + *size + ", " + std::to_string(*count) + " bundles");
  // The dialog appears when both conditions hold. With a count of 0, or with firstConnectFlag
  // unset, the setup starts directly.
  if (firstConnectFlag && *count > 0) {
    // The road goes on only through the dialog's button.
    co_yield OpenFirstDownload(*size);
    co_return;
  }
  co_yield StartSetup();
}

engine::Routine TitleScene::OpenFirstDownload(std::string size) {
  // Kept for DownloadAndSetup, which offers the same size again after a failed download.
  m_downloadSize = size;
  engine::Ref<TitleScene> self(this);
  auto made = std::make_shared<bool>(false);
  engine::Routine create =
      CreatePage<cWindowFirstDownload>(FirstDownloadPath, [self, size, made](engine::Ref<cWindowFirstDownload> page) {
        if (self == nullptr) return;
        // The dialog is left only through its button.
        page->SetBackAction([] { return true; });
        page->Setup(size, [self] {
          if (self != nullptr) self->StartDownload();
        });
        engine::Ref<cWindowFirstDownload> weak = page;
        // Recorded once the dialog has finished opening, so Touch("download") cannot press a
        // button that is not ready.
        page->AddFinishOpenFunction([self, weak] {
          if (self != nullptr) self->m_firstDownload = weak;
        });
        if (engine::Ref<WindowPageManager> pages = Pages()) {
          pages->OpenPage(page, WindowPageManager::Adjunct::PanelBackNoTouch, WindowPageManager::ParentType::Main);
        }
        *made = true;
        Stage("first-download dialog: " + page->MainText());
      });
  co_yield std::move(create);
  // Without the dialog nothing would lead on, and m_busy would block each further touch; the title
  // page is therefore made touchable again.
  if (!*made) BackToTitlePage("the download cannot be offered; touch the title to try again");
}

void TitleScene::StartDownload() {
  // Dropped at once, so WaitingFor stops answering "download" and a second touch starts no second
  // download.
  m_firstDownload = {};
  StartRoutine(DownloadAndSetup());
}

engine::Routine TitleScene::DownloadAndSetup() {
  ICoverService& covers = SceneServices::Covers();
  covers.ShowGameStartLoadingScreen();
  covers.SetActiveCover(CoverType::Download, true);
  // The download bar takes the address of the text, so the text lives in a member and not in a
  // temporary.
  m_downloadText = DownloadWaitingText;
  // 0 of 1 shows an empty bar before the real total is known, without passing a total of zero.
  if (engine::Ref<CanvasCoverManager> manager = CanvasCoverManager::Instance())
    manager->UpdateDownloadBar(0.f, 1.f, &m_downloadText);
  Stage(m_downloadText);
  auto ok = std::make_shared<bool>(false);
  {
    engine::Routine download = ExecDownload([ok](bool succeeded) { *ok = succeeded; });
    co_yield std::move(download);
  }
  // The download cover goes in both cases. The loading screen stays on after a success, because
  // StartSetup needs it, and is hidden after a failure so that the dialog can be seen.
  covers.SetActiveCover(CoverType::Download, false);
  if (!*ok) {
    // Going on would load master data from bundles that are not there: the download is offered again.
    covers.HideGameStartLoadingScreen();
    Stage("the download did not complete");
    // Dialog and download can alternate without a limit: the button starts a new DownloadAndSetup,
    // and a failure comes back here.
    co_yield OpenFirstDownload(m_downloadSize);
    co_return;
  }
  co_yield StartSetup();
}

engine::Routine TitleScene::ExecDownload(std::function<void(bool)> callBack) {
  auto ok = std::make_shared<bool>(false);
  {
    engine::Routine pending = TitleServices::Get().DownloadUpdateAsset(
        [this](int done, int total) {
          // Runs for each progress report. With 3 of 12 done the text becomes ダウンロード中(3/12), and
          // the bar gets 3 and 12 as its value and its total.
          m_downloadText = engine::text::Format(DownloadingText, done, total);
          if (engine::Ref<CanvasCoverManager> manager = CanvasCoverManager::Instance())
            manager->UpdateDownloadBar(static_cast<float>(done), static_cast<float>(total), &m_downloadText);
          Stage(m_downloadText);
        },
        [ok](bool succeeded) { *ok = succeeded; });
    co_yield std::move(pending);
  }
  if (callBack) callBack(*ok);
}

engine::Routine TitleScene::UpdatePlayerText(std::string type, std::string text) {
  ITitleServices& services = TitleServices::Get();
  // Two kinds are told apart: "player.name" goes to the name, and a type with another value is
  // stored as the bio.
  const bool isName = type == "player.name";
  engine::Routine pending = services.UpdateSocialUserText(type, text, [&services, isName, text](bool ok) {
    if (!ok) return;
    // The mirror holds what the server now has; the title's view follows it.
    if (const std::shared_ptr<UserMetaData>& meta = MirrorMeta()) {
      // The mirror may have no text record yet. An empty one is made first, so after a name update
      // the bio exists but is still empty.
      if (!meta->PlayerText) meta->PlayerText = PlayerText();
      (isName ? meta->PlayerText->Name : meta->PlayerText->Bio) = text;
    }
    (isName ? services.Account().Name : services.Account().Bio) = text;
  });
  co_yield std::move(pending);
}

engine::Routine TitleScene::StartSetup() {
  ICoverService& covers = SceneServices::Covers();
  covers.ShowGameStartLoadingScreen();
  covers.SetActiveCover(CoverType::LoadingText, true);
  Stage("master-data load");
  // The master data goes first: its steps include UserData.Init, and the user-data load fills the
  // account after that.
  co_yield TitleDataLoad::LoadInitData(nullptr);
  Stage("user-data load");
  auto complete = std::make_shared<bool>(false);
  {
    engine::Routine pending = TitleDataLoad::LoadUserData([complete](bool c) { *complete = c; });
    co_yield std::move(pending);
  }
  // A copy of the pointer, so the metadata stays alive over the waits below even if the mirror is
  // cleared meanwhile.
  const std::shared_ptr<UserMetaData> meta = MirrorMeta();
  if (!*complete || meta == nullptr) {
    covers.SetActiveCover(CoverType::LoadingText, false);
    covers.HideGameStartLoadingScreen();
    // Without the metadata the next touch logs in and loads again.
    TitleServices::Get().ClearAccount();
    UserData::Instance()->Clear();
    BackToTitlePage("the data load stopped; touch the title to try again");
    co_return;
  }
  {
    // The first tips cover already has its background.
    const engine::RoutineHandle background = cTipsBackgroundLoader::Instance()->LoadBackground();
    while (background.IsRunning()) co_yield nullptr;
  }
  // A missing record and an empty name are treated alike: the nickname is sent, or an empty text
  // when there is none.
  if (!meta->PlayerText || meta->PlayerText->Name.empty()) {
    engine::Routine update = UpdatePlayerText("player.name", meta->Nickname.value_or(""));
    co_yield std::move(update);
  }
  // Looked at after the name update, which matters for a new account: that update has created the
  // record with an empty bio, so the default bio is still sent.
  if (!meta->PlayerText || meta->PlayerText->Bio.empty()) {
    engine::Routine update = UpdatePlayerText("player.bio", DefaultBio);
    co_yield std::move(update);
  }
  // The loading text goes before the skipper asks its question, so it does not stand over the
  // question.
  covers.SetActiveCover(CoverType::LoadingText, false);
  TutorialSkipper skipper;
  co_yield skipper.AskTutorialSkip();
  // Skip may return no handle, in which case there is nothing to wait for. Otherwise the scene
  // waits for the request to complete before it decides where to go.
  if (skipper.WillSkip()) {
    ServerAccessManager::Handle skip = skipper.Skip();
    while (skip.has_value() && !skip->IsCompleted()) co_yield nullptr;
  }
  // When the tutorial takes over the scene move, the move home must not be started as well.
  if (!TitleServices::Get().TutorialMoveNextScene()) MoveHome();
}

void TitleScene::MoveHome() {
  Stage("moving to the home scene");
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  if (changer == nullptr) {
    engine::Debug::LogError("title: no scene changer to move home with");
    return;
  }
  changer->MoveScene(SceneType::Home, std::nullopt);
}

// Offers the back key to three takers in order: the open pages, the running movie, then the title
// page with its quit question. Both ways out return true, so the key goes no further even when
// none of them used it.
bool TitleScene::ActOnBackFunction() {
  engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
  // Popups and logos answer through their own back action here. The title page's action returns
  // false, which lets the key fall through to the quit question.
  if (pages != nullptr && pages->BackAction()) return true;
  if (openingMovie != nullptr) {
    // Ends as a tap would, which opens the title page.
    if (engine::Ref<DrawMovie> movie = openingMovie->GetComponent<DrawMovie>()) movie->OnButton();
  } else if (m_titlePageObject != nullptr) {
    OpenQuitPopup();
  }
  return true;
}

void TitleScene::OpenQuitPopup() {
  // The page manager counts a popup only once it is open; a press in between makes no second one.
  if (m_quitOpening || m_quitPopup != nullptr) return;
  m_quitOpening = true;
  engine::Ref<TitleScene> self(this);
  std::shared_ptr<CoroutineRunner> load =
      WindowPopupPage::OpenIfNoExists(cMessageExpand::GetMessage(eMessage::COMMON_HOME_APP_CLOSE),
                                      WindowPopupPage::Yes | WindowPopupPage::No, [self](engine::Ref<WindowPopupPage> page) {
                                        page->OnDecideAction = [] { Global::ApplicationQuit(); };
                                        // Emptied when the popup has finished closing; from then
                                        // on the question can be asked again.
                                        page->AddFinishCloseFunction([self] {
                                          if (self != nullptr) self->m_quitPopup = {};
                                        });
                                        engine::Ref<WindowPopupPage> weak = page;
                                        page->AddFinishOpenFunction([self, weak] {
                                          if (self != nullptr) self->m_quitPopup = weak;
                                        });
                                        if (!OpenOnMain(page)) {
                                          if (self != nullptr) self->m_quitOpening = false;
                                          return;
                                        }
                                        Stage("popup: quit the application (yes/no)");
                                      });
  // No load was started, so none of the callbacks will run and the guard has to be released here.
  if (load == nullptr) {
    m_quitOpening = false;
    return;
  }
  // The lambda takes parameters instead of captures because it is a coroutine: parameters are
  // copied into its frame, while captures would live in the lambda object, which is gone after
  // this statement.
  CoroutineRunner::Run([](std::shared_ptr<CoroutineRunner> running, engine::Ref<TitleScene> scene) -> engine::Routine {
    while (running->IsRunning()) co_yield nullptr;
    // Made: the guard stays until the popup is open; not made: it goes now.
    for (int frame = 0; frame < 300 && scene != nullptr && scene->m_quitPopup == nullptr &&
                        engine::FindObjectsOfType<WindowPopupPage>(true).size() > 0;
         ++frame)
      co_yield nullptr;
    // Reached when the popup is open, when no popup page exists, or after 300 frames at the
    // latest, so the guard cannot stay on for good. With the popup open, m_quitPopup takes over as
    // the guard.
    if (scene != nullptr) scene->m_quitOpening = false;
  }(load, self));
}

void TitleScene::ActClose() {
  // Moved out before the loop, so an action that registers another one does not change the list
  // being walked; the new one waits for the next call.
  std::vector<std::function<void()>> actions = std::move(mCloseSceneFunctionList);
  // A moved-from vector may hold anything valid; clearing it makes it certainly empty.
  mCloseSceneFunctionList.clear();
  for (auto& action : actions) {
    if (action) action();
  }
}

void TitleScene::StartQuest(int id) {
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError("title: no server access manager; the quest does not start");
    return;
  }
  // Deck 0 is used when no selection has been saved.
  const int deck = cSaveUtl::Load<int>(cSaveUtl::SaveKind::SelectDeck, 0);
  // Stays empty without a selected friend, so the quest then starts with no owner of a borrowed
  // unit named.
  std::optional<std::string> owner;
  if (const auto& selected = UserData::Instance()->FriendState.SelectedFriend; selected != nullptr)
    owner = selected->UserCode;
  access->StartQuest(
      id, deck, owner, 0,
      [id](std::shared_ptr<ServerData::StartQuestResponseData> answer) {
        // This start opens no battle scene: it logs what the battle would be called with.
        const std::size_t subSkills = answer != nullptr && answer->sub_skill_list ? answer->sub_skill_list->size() : 0;
        engine::Debug::LogWarning("title: the battle scene is not in this client; quest " + std::to_string(id) +
                                  " started with " + std::to_string(subSkills) + " sub-skills");
        Stage("quest " + std::to_string(id) + " started");
      },
      nullptr);
}

// Starts the title music when the sound notice ends. Unlike InitSoundOptionDialog it does not
// wait, and it leaves m_soundWarning unset, so this notice cannot be pressed by name.
void TitleScene::SetupBgm() {
  WindowMessagePopupManager::OpenSoundWarning(
      SoundWarningOrder,
      [] {
        if (engine::Ref<SoundManager> sound = SoundManager::Instance()) sound->UpdateBgm(eBgm::Title);
      },
      [](engine::Ref<WindowMessagePopup> popup) {
        popup->OpenPage(WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
      });
}

// Names the one thing a touch would act on now, or returns an empty text. The order matters where
// references overlap: the title page still exists under the first-download dialog, and the dialog
// has to win.
std::string TitleScene::WaitingFor() const {
  if (m_firstDownload != nullptr && m_firstDownload->IsWaiting()) return "download";
  if (m_logo != nullptr && m_logoShown) return "logo";
  if (m_soundWarning != nullptr) return "sound";
  if (openingMovie != nullptr) {
    engine::Ref<DrawMovie> movie = openingMovie->GetComponent<DrawMovie>();
    // A movie that is already ending takes no more touches, so it is passed over here.
    if (movie != nullptr && !movie->IsEnding()) return "movie";
  }
  // While a login or a load runs the page is still there but does not wait, and the answer is
  // empty.
  if (m_titlePageObject != nullptr && !m_busy) return "title";
  return "";
}

bool TitleScene::IsButtonName(const std::string& target) {
  // Position 0 makes this a test of the beginning of the text. The dot matters: "title.info" is a
  // button, while plain "title" is the touch on the page itself.
  for (const char* prefix : {"title.", "popup.", "option.", "quit.", "sound."}) {
    if (target.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

bool TitleScene::Touch(const std::string& target) {
  if (IsButtonName(target)) return Press(target);
  // The empty target is refused separately, because WaitingFor also returns an empty text when
  // nothing waits and the two would match.
  if (target.empty() || target != WaitingFor()) {
    engine::Debug::LogWarning("title: a touch on \"" + target + "\" finds nothing waiting for it");
    return false;
  }
  // The branches use the references without a null check: WaitingFor has just returned this very
  // name, which it does for a reference that is set.
  if (target == "logo") {
    m_logo->OnSkipButton();
  } else if (target == "sound") {
    m_soundWarning->OnDecideButton();
  } else if (target == "movie") {
    openingMovie->GetComponent<DrawMovie>()->OnButton();
  } else if (target == "title") {
    m_titlePageObject->OnTouchTitle();
  } else if (target == "download") {
    m_firstDownload->OnDownloadButtn();
  }
  return true;
}

bool TitleScene::Press(const std::string& button) {
  if (button == "popup.yes" || button == "popup.no") {
    if (m_cacheClearConfirm == nullptr) {
      engine::Debug::LogWarning("title: no confirmation is open for \"" + button + "\"");
      return false;
    }
    // The member is emptied before the button runs, so a second press finds no confirmation. The
    // local reference keeps the popup reachable for the call.
    engine::Ref<WindowPopupPage> popup = m_cacheClearConfirm;
    m_cacheClearConfirm = {};
    if (button == "popup.yes") {
      popup->OnDecideButton();
    } else {
      popup->OnCancelButton();
    }
    return true;
  }
  if (button == "quit.yes" || button == "quit.no") {
    if (m_quitPopup == nullptr) {
      engine::Debug::LogWarning("title: no quit question is open for \"" + button + "\"");
      return false;
    }
    // The reference stays set here; the popup's finish-close function empties it.
    if (button == "quit.yes") {
      m_quitPopup->OnDecideButton();
    } else {
      m_quitPopup->OnCancelButton();
    }
    return true;
  }
  if (button == "sound.option") {
    if (m_soundWarning == nullptr) {
      engine::Debug::LogWarning("title: no sound notice is open for \"" + button + "\"");
      return false;
    }
    // Finds the button by the path used when the notice was set up, then invokes its click event,
    // so the listeners run as they would for a tap.
    engine::Transform* center = m_soundWarning->transform()->Find(SoundWarningCenterPath);
    engine::Ref<engine::Button> pressed = center != nullptr ? center->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (pressed == nullptr) {
      engine::Debug::LogWarning("title: the sound notice has no option button");
      return false;
    }
    pressed->onClick().Invoke();
    return true;
  }
  if (button == "option.close") {
    engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
    // The scene keeps no reference to the option page, so the page manager is asked for it. This
    // works for a page opened from the notice as well as from the title page.
    engine::Ref<OtherOptionPage> option = pages != nullptr ? pages->FindPageType<OtherOptionPage>() : nullptr;
    if (option == nullptr) {
      engine::Debug::LogWarning("title: no option page is open for \"" + button + "\"");
      return false;
    }
    option->OnCloseButton();
    Stage("option page closed");
    return true;
  }
  // What is left belongs to the title page. A name with a known prefix but no branch, such as
  // "sound.x", also gets this far and is refused here or in the last branch.
  if (WaitingFor() != "title") {
    engine::Debug::LogWarning("title: the title page is not waiting; \"" + button + "\" is not pressed");
    return false;
  }
  // The information button is exempt, so it can be pressed while the button row is hidden.
  if (!m_titlePageObject->ButtonLayoutShown() && button != "title.info") {
    engine::Debug::LogWarning("title: the button row is hidden; \"" + button + "\" is not pressed");
    return false;
  }
  cWindowTitle& page = *m_titlePageObject;
  if (button == "title.info") {
    page.OnInfoButton();
  } else if (button == "title.cacheclear") {
    page.OnCashClearButton();
  } else if (button == "title.cooperation") {
    page.OnCooperationButton();
  } else if (button == "title.accountdelete") {
    page.OnAccountDeleteButton();
  } else if (button == "title.option") {
    page.OnShowOptionButton();
  } else if (button == "title.twitter") {
    page.OnTwitterButton();
  } else {
    engine::Debug::LogWarning("title: the title page has no button \"" + button + "\"");
    return false;
  }
  Stage("pressed " + button);
  return true;
}

void TitleScene::OpenInfoPage() { engine::Debug::Log("未実装"); }

void TitleScene::OpenAccountDeletionPopup() {
  engine::Ref<TitleScene> self(this);
  // The callback refreshes the page's delete button. It checks the scene and the page, since
  // either may be gone when it runs.
  StartRoutine(accountDeleter.OpenAccountDeletionPopup([self] {
    if (self != nullptr && self->m_titlePageObject != nullptr)
      self->m_titlePageObject->UpdateAccountDeleteButtonInteractable();
  }));
}

engine::Routine TitleScene::OpenCashClearPage() {
  // The page manager counts a popup as there only once it has opened; a tap in between must
  // not make a second one.
  if (m_cacheClearOpening || m_cacheClearConfirm != nullptr) {
    engine::Debug::Log("title: the cache-clear confirmation is already open");
    co_return;
  }
  // Covers the time until the popup has been made; afterwards m_cacheClearConfirm does the same
  // job. Both have to be clear before a new confirmation is created.
  m_cacheClearOpening = true;
  SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, true);
  engine::Ref<TitleScene> self(this);
  std::shared_ptr<CoroutineRunner> creating =
      WindowPopupPage::OpenIfNoExists(CacheClearTitle, CacheClearConfirmText, WindowPopupPage::Yes | WindowPopupPage::No,
                                      [self](engine::Ref<WindowPopupPage> page) {
                                        if (engine::Transform* filter = page->transform()->Find("BGFilter"))
                                          filter->gameObject()->SetActive(false);
                                        // Needed for a tap on the popup itself: Press has emptied
                                        // the member already, but a tap on the screen comes
                                        // straight here.
                                        page->OnCancelAction = [self] {
                                          if (self != nullptr) self->m_cacheClearConfirm = {};
                                        };
                                        page->OnDecideAction = [self] {
                                          if (self != nullptr) self->m_cacheClearConfirm = {};
                                          engine::Ref<CanvasManager> host = CanvasManager::Instance();
                                          // The clear runs on the canvas manager if there is one
                                          // and not on this scene, so its lifetime is not tied to
                                          // the title.
                                          if (host != nullptr) {
                                            CoroutineRunner::Run(ClearCache(), host);
                                          } else {
                                            CoroutineRunner::Run(ClearCache());
                                          }
                                        };
                                        if (!OpenOnMain(page)) return;
                                        if (self != nullptr) self->m_cacheClearConfirm = page;
                                        Stage(std::string("popup: ") + CacheClearTitle + " (yes/no)");
                                      });
  while (creating != nullptr && creating->IsRunning()) co_yield nullptr;
  // Reached whether the popup was made or not, so neither the guard nor the cover outlasts a
  // failed creation.
  m_cacheClearOpening = false;
  SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, false);
}

engine::Routine TitleScene::ClearCache() {
  // Shared by three users: the creation callback fills it, the download callback changes its text,
  // and the end of this routine closes it.
  auto popup = std::make_shared<engine::Ref<WindowPopupPage>>();
  // Opened without buttons, so the player cannot answer it away; this routine closes it when the
  // work is done.
  std::shared_ptr<CoroutineRunner> creating = WindowPopupPage::Open(
      CacheClearTitle, CacheClearingText, WindowPopupPage::None, [popup](engine::Ref<WindowPopupPage> page) {
        if (OpenOnMain(page)) *popup = page;
      });
  while (*popup == nullptr && creating != nullptr && creating->IsRunning()) co_yield nullptr;
  // A popup that could not be made does not stop the clear.
  if (*popup == nullptr) engine::Debug::LogError("title: the cache-clear popup did not open");
  Stage(std::string("popup: ") + CacheClearingText);
  auto cleared = std::make_shared<bool>(false);
  {
    // The first callback reports the result. The second one changes the popup's text from deleting
    // to downloading, and does nothing when the popup could not be made.
    engine::Routine clear = TitleCacheClear::ClearCache([cleared](bool ok) { *cleared = ok; },
                                                        [popup] {
                                                          if (*popup == nullptr) return;
                                                          if (engine::Ref<engine::Text> text = (*popup)->textLabel())
                                                            text->SetText(CacheDownloadingText);
                                                          Stage(std::string("popup: ") + CacheDownloadingText);
                                                        });
    co_yield std::move(clear);
  }
  if (*popup != nullptr) (*popup)->Close();
  Stage(*cleared ? "cache cleared" : "the cache was not cleared");
}

// Keeps the canvas covered while the request popup is created. The wait ends when the popup is
// delivered, when the creation stops without one, or at once when no creation was started, and the
// cover is lifted in each case.
engine::Routine TitleScene::OpenCooperation() {
  SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, true);
  auto delivered = std::make_shared<bool>(false);
  std::shared_ptr<CoroutineRunner> creating = OpenPanelPopup<DataCooperationRequestPopup>(
      DataCooperationRequestPopup::PrefabPath,
      [delivered](DataCooperationRequestPopup& popup) {
        *delivered = true;
        popup.Setup();
        Stage("data-link request popup");
      },
      WindowPageManager::Adjunct::PanelBack, CanvasCoverManager::Type::None, true);
  while (!*delivered && creating != nullptr && creating->IsRunning()) co_yield nullptr;
  SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, false);
}
