#include "boot/title/TitleScene.h"

#include "boot/CanvasManager.h"
#include "boot/SceneChanger.h"
#include "boot/title/OtherOptionPage.h"
#include "boot/title/TitleCacheClear.h"
#include "boot/SceneServices.h"
#include "boot/title/TitleDataLoad.h"
#include "boot/title/TitleServices.h"
#include "boot/title/TutorialSkipper.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "foundation/CoroutineRunner.h"
#include "ui/pages/WindowPageManager.h"

namespace {

struct TitleStatics {
  std::function<void(const std::string&)> listener;
  engine::Ref<TitleScene> current;
};

TitleStatics& Statics() { return engine::ResettableStatic<TitleStatics>(); }

}  // namespace

const char* const TitleScene::DownloadWaitingText = "ダウンロード待機中";
const char* const TitleScene::DownloadingText = "ダウンロード中({0}/{1})";
const char* const TitleScene::DefaultBio = "よろしくお願いします";
const char* const TitleScene::CacheClearTitle = "キャッシュクリア";
const char* const TitleScene::CacheClearConfirmText =
    "ダウンロードしたすべての\nキャッシュデータを削除します。\nよろしいですか ?\n\n※セーブデータには影響ありません。";
const char* const TitleScene::CacheClearingText = "キャッシュを削除しています...";
const char* const TitleScene::CacheDownloadingText = "必要なデータをダウンロードしています...";

namespace {

// Opens a created popup with the dark panel behind it on the main page parent.
bool OpenOnMain(const engine::Ref<WindowPopupPage>& page) {
  engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
  if (pages == nullptr) {
    engine::Debug::LogError("title: no page manager to open a popup with");
    return false;
  }
  pages->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
  return true;
}

}  // namespace

void TitleScene::SetStageListener(std::function<void(const std::string&)> listener) {
  Statics().listener = std::move(listener);
}

engine::Ref<TitleScene> TitleScene::Current() { return Statics().current; }

void TitleScene::Stage(const std::string& text) {
  engine::Debug::Log("title: " + text);
  if (Statics().listener) Statics().listener(text);
}

void TitleScene::Awake() {
  BaseScene::Awake();
  Statics().current = engine::Ref<TitleScene>(this);
}

void TitleScene::OnDestroy() {
  if (Statics().current.get() == this) Statics().current = {};
  BaseScene::OnDestroy();
}

engine::Routine TitleScene::ActStart() {
  // A visit to the title starts the account afresh.
  TitleServices::Get().ClearAccount();
  co_yield nullptr;
}

void TitleScene::CompleteSceneChange() {
  SceneServices::Covers().HideGameStartLoadingScreen();
  StartRoutine(Flow());
}

bool TitleScene::IsButtonName(const std::string& target) {
  return target.rfind("title.", 0) == 0 || target.rfind("popup.", 0) == 0 || target.rfind("option.", 0) == 0;
}

bool TitleScene::Press(const std::string& button) {
  if (button == "popup.yes" || button == "popup.no") {
    if (m_cacheClearConfirm == nullptr) {
      engine::Debug::LogWarning("title: no confirmation is open for \"" + button + "\"");
      return false;
    }
    engine::Ref<WindowPopupPage> popup = m_cacheClearConfirm;
    m_cacheClearConfirm = {};
    if (button == "popup.yes") {
      popup->OnDecideButton();
    } else {
      popup->OnCancelButton();
    }
    return true;
  }
  if (button == "option.close") {
    engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
    engine::Ref<OtherOptionPage> option = pages != nullptr ? pages->FindPageType<OtherOptionPage>() : nullptr;
    if (option == nullptr) {
      engine::Debug::LogWarning("title: no option page is open for \"" + button + "\"");
      return false;
    }
    option->OnCloseButton();
    Stage("option page closed");
    return true;
  }
  if (m_waitingFor != "title" || !m_titlePageObject) {
    engine::Debug::LogWarning("title: the title page is not waiting; \"" + button + "\" is not pressed");
    return false;
  }
  if (!m_titlePageObject->ButtonLayoutShown() && button != "title.info") {
    engine::Debug::LogWarning("title: the button row is hidden; \"" + button + "\" is not pressed");
    return false;
  }
  pav::ui::title::cWindowTitle& page = *m_titlePageObject;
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

engine::Routine TitleScene::OpenCashClearPage() {
  // The page manager counts a popup as there only once it has opened; a tap in between must
  // not make a second one.
  if (m_cacheClearOpening || m_cacheClearConfirm != nullptr) {
    engine::Debug::Log("title: the cache-clear confirmation is already open");
    co_return;
  }
  m_cacheClearOpening = true;
  SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, true);
  engine::Ref<TitleScene> self(this);
  std::shared_ptr<CoroutineRunner> creating = WindowPopupPage::OpenIfNoExists(
      CacheClearTitle, CacheClearConfirmText, WindowPopupPage::Yes | WindowPopupPage::No,
      [self](engine::Ref<WindowPopupPage> page) {
        if (engine::Transform* filter = page->transform()->Find("BGFilter")) filter->gameObject()->SetActive(false);
        page->OnCancelAction = [self] {
          if (self != nullptr) self->m_cacheClearConfirm = {};
        };
        page->OnDecideAction = [self] {
          if (self != nullptr) self->m_cacheClearConfirm = {};
          engine::Ref<CanvasManager> host = CanvasManager::Instance();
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
  m_cacheClearOpening = false;
  SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, false);
}

engine::Routine TitleScene::ClearCache() {
  auto popup = std::make_shared<engine::Ref<WindowPopupPage>>();
  std::shared_ptr<CoroutineRunner> creating =
      WindowPopupPage::Open(CacheClearTitle, CacheClearingText, WindowPopupPage::None,
                            [popup](engine::Ref<WindowPopupPage> page) {
                              if (OpenOnMain(page)) *popup = page;
                            });
  while (*popup == nullptr && creating != nullptr && creating->IsRunning()) co_yield nullptr;
  // A popup that could not be made does not stop the clear.
  if (*popup == nullptr) engine::Debug::LogError("title: the cache-clear popup did not open");
  Stage(std::string("popup: ") + CacheClearingText);
  auto cleared = std::make_shared<bool>(false);
  {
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

engine::Routine TitleScene::OpenCooperation() {
  // The data-link request popup belongs to the account transfer, which this client does not have yet.
  SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, true);
  engine::Debug::LogWarning("title: the data-link popup is not available in this client");
  Stage("data link is not available");
  co_yield nullptr;
  SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, false);
}

void TitleScene::OpenAccountDeletionPopup() {
  // The local account deletion is not part of this client yet.
  engine::Debug::LogWarning("title: the account deletion is not available in this client");
  Stage("account deletion is not available");
  if (m_titlePageObject) m_titlePageObject->UpdateAccountDeleteButtonInteractable();
}

bool TitleScene::Touch(const std::string& target) {
  if (IsButtonName(target)) return Press(target);
  if (m_waitingFor.empty() || target != m_waitingFor) {
    engine::Debug::LogWarning("title: a touch on \"" + target + "\" finds nothing waiting for it");
    return false;
  }
  if (target == "logo" && m_logo != nullptr) {
    m_logo->OnSkipButton();
  } else if (target == "title" && m_titlePageObject) {
    m_titlePageObject->OnTouchTitle();
  } else if (target == "download" && m_firstDownload) {
    m_firstDownload->OnDownloadButtn();
  } else {
    m_touched = target;
  }
  // One touch per wait.
  m_waitingFor.clear();
  return true;
}

engine::Routine TitleScene::WaitTouch(std::string target) {
  m_touched.clear();
  m_waitingFor = target;
  while (m_touched != target) co_yield nullptr;
  m_waitingFor.clear();
}

engine::Routine TitleScene::ShowLogo() {
  Stage("company logo");
  engine::Ref<engine::GameObject> page = engine::GameObject::Create("Title_CompanyLogo");
  m_logo = page->AddComponent<pav::ui::title::cWindowLogo>();
  auto shown = std::make_shared<bool>(true);
  const float start = engine::Time::time();
  m_logo->Setup([shown] { *shown = false; });
  m_logo->StartCount();
  m_waitingFor = "logo";
  while (*shown) co_yield nullptr;
  m_waitingFor.clear();
  Stage(engine::text::Format("company logo ended after {0:F2} s", engine::Time::time() - start));
  m_logo = {};
  engine::Destroy(page.get());
}

engine::Routine TitleScene::OnSplashScreenEnd() {
  {
    engine::Routine pending = TitleServices::Get().GetAssetBundleVersion([this](const std::string& abVersion) {
    // A failed request keeps the earlier version.
    if (!abVersion.empty()) m_abVer = abVersion;
  });
    co_yield std::move(pending);
  }
  SceneServices::Foundation().SetAbVer(m_abVer);
  Stage("bundle version " + (m_abVer.empty() ? std::string("(unknown)") : m_abVer));
  Stage("sound notice");
  co_yield WaitTouch("sound");
  co_yield PlayMovie();
}

engine::Routine TitleScene::PlayMovie() {
  Stage("opening movie");
  const float start = engine::Time::time();
  m_touched.clear();
  m_waitingFor = "movie";
  while (m_touched != "movie" && engine::Time::time() - start < MovieSeconds) co_yield nullptr;
  m_waitingFor.clear();
  Stage("opening movie ended");
}

engine::Routine TitleScene::Flow() {
  co_yield ShowLogo();
  co_yield OnSplashScreenEnd();
  m_titlePageObject.emplace();
  auto touched = std::make_shared<bool>(false);
  m_titlePageObject->SetTaskOwner(engine::Ref<engine::Behaviour>(this));
  {
    // The page's blinking call to touch; it goes with the scene.
    engine::Ref<engine::GameObject> page = engine::GameObject::Create("Title_Top");
    engine::Ref<engine::GameObject> startText = engine::GameObject::Create("StartText");
    startText->transform()->SetParent(page->transform(), false);
    startText->AddComponent<engine::Text>()->SetText("TOUCH TO START");
    startText->SetActive(false);
    m_titlePageObject->SetPageObject(page);
  }
  m_titlePageObject->Setup([touched] { *touched = true; }, [] { OpenInfoPage(); },
                           [this] { return OpenCashClearPage(); }, [this] { return OpenCooperation(); },
                           [this] { OpenAccountDeletionPopup(); }, !preReleaseAnnouncer.IsPreRelease(),
                           engine::Application::version(), m_abVer);
  Stage("title page (" + m_titlePageObject->Version() + ", " + m_titlePageObject->AssetBundleVersion() + ")");
  while (true) {
    *touched = false;
    m_waitingFor = "title";
    while (!*touched) co_yield nullptr;
    m_waitingFor.clear();
    // A touch after the metadata arrived does nothing.
    if (TitleServices::Get().Account().HasMetaData) continue;
    auto success = std::make_shared<bool>(false);
    co_yield LoginProcess(success);
    if (!*success) {
      Stage("login failed; touch the title to try again");
      continue;
    }
    co_yield StartAction();
    if (TitleServices::Get().Account().HasMetaData) break;
    Stage("the data load stopped; touch the title to try again");
  }
}

engine::Routine TitleScene::LoginProcess(std::shared_ptr<bool> success) {
  Stage("platform login");
  SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, true);
  {
    engine::Routine pending = TitleDataLoad::LoginProcess([success](bool ok) { *success = ok; });
    co_yield std::move(pending);
  }
  SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, false);
  Stage(*success ? "logged in; player initialised" : "login failed");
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
  if (*count > 0) {
    auto pressed = std::make_shared<bool>(false);
    m_firstDownload.emplace();
    m_firstDownload->Setup(*size, [pressed] { *pressed = true; });
    Stage("first-download dialog: " + m_firstDownload->MainText());
    m_waitingFor = "download";
    while (!*pressed) co_yield nullptr;
    m_waitingFor.clear();
    m_firstDownload.reset();
    co_yield StartDownload();
  }
  co_yield StartSetup();
}

engine::Routine TitleScene::StartDownload() {
  SceneServices::Covers().SetActiveCover(CoverType::Download, true);
  m_downloadText = DownloadWaitingText;
  Stage(m_downloadText);
  {
    engine::Routine pending = TitleServices::Get().DownloadUpdateAsset([this](int done, int total) {
    m_downloadText = engine::text::Format(DownloadingText, done, total);
    Stage(m_downloadText);
  });
    co_yield std::move(pending);
  }
  SceneServices::Covers().SetActiveCover(CoverType::Download, false);
}

engine::Routine TitleScene::StartSetup() {
  ITitleServices& services = TitleServices::Get();
  SceneServices::Covers().SetActiveCover(CoverType::LoadingText, true);
  Stage("master-data load");
  co_yield TitleDataLoad::LoadInitData(nullptr);
  Stage("user-data load");
  auto complete = std::make_shared<bool>(false);
  {
    engine::Routine pending = TitleDataLoad::LoadUserData([complete](bool c) { *complete = c; });
    co_yield std::move(pending);
  }
  if (!*complete) {
    SceneServices::Covers().SetActiveCover(CoverType::LoadingText, false);
    // Without the metadata the next touch logs in and loads again.
    services.ClearAccount();
    co_return;
  }
  if (services.Account().Name.empty()) {
    const std::string nickname = services.Account().Nickname;
    {
    engine::Routine pending = services.UpdateSocialUserText("player.name", nickname, [&services, nickname](bool ok) {
      if (ok) services.Account().Name = nickname;
    });
    co_yield std::move(pending);
  }
  }
  if (services.Account().Bio.empty()) {
    {
    engine::Routine pending = services.UpdateSocialUserText("player.bio", DefaultBio, [&services](bool ok) {
      if (ok) services.Account().Bio = DefaultBio;
    });
    co_yield std::move(pending);
  }
  }
  SceneServices::Covers().SetActiveCover(CoverType::LoadingText, false);
  TutorialSkipper skipper;
  co_yield skipper.AskTutorialSkip();
  if (!services.TutorialMoveNextScene()) MoveHome();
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

bool TitleScene::ActOnBackFunction() {
  // The back key ends the movie as a tap would; elsewhere it is swallowed.
  if (m_waitingFor == "movie") m_touched = "movie";
  return true;
}
