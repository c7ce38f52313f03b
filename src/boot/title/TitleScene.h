#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boot/BaseScene.h"
#include "boot/title/AccountDeleter.h"
#include "boot/title/PreReleaseAnnouncer.h"
#include "boot/title/pages/cWindowFirstDownload.h"
#include "boot/title/pages/cWindowLogo.h"
#include "boot/title/pages/cWindowTitle.h"
#include "engine/core/GameObject.h"
#include "foundation/settings/ClientSettings.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/pages/WindowPopupPage.h"

// The title: company logo, bundle version, sound notice, opening movie, title page, login,
// download-size check with the first-download dialog, master and user data, then the tutorial's
// scene or home. Its screens are pages made from their templates; a driver touches them through
// Touch() and Press(), and each step is told to the stage listener.
class TitleScene : public BaseScene {
 public:
  static constexpr const char* CompanyLogoPath = "UI/Title/Title_CompanyLogo";
  static constexpr const char* MovieObjectPath = "UI/Title/DrawMovie_nml";
  static constexpr const char* TitleBasePath = "UI/Title/Title_Base";
  static constexpr const char* FirstDownloadPath = "UI/Title/Title_FirstDownload";
  // The opening movie on the asset host, whose address is the setting below.
  static constexpr const char* MovieFile = "/res/movie/velcora_pv_nml.mp4";
  static constexpr const char* AssetHostSetting = ClientSettings::AssetsBaseUrl;
  static constexpr int SoundWarningOrder = 1600;
  static constexpr const char* SoundWarningCenterPath = "WindowBase/Bottom/Center";
  static constexpr const char* SoundWarningCenterLabelPath = "WindowBase/Bottom/Center/Image";
  static const char* const SoundWarningOptionLabel;
  static const char* const DownloadWaitingText;
  static const char* const DownloadingText;
  static const char* const DefaultBio;

  pav::resource::preload::PreloadType PreloadType() const override { return pav::resource::preload::PreloadType::Title; }
  void CompleteSceneChange() override;

  // What the scene waits for a touch on: "logo" (skip), "sound" (OK), "movie", "title",
  // "download", or empty.
  std::string WaitingFor() const;
  // A touch on the named target; ignored (and logged) when the scene does not wait for it.
  // Button names (see IsButtonName) go to Press.
  bool Touch(const std::string& target);
  // A press of a title-page button while the title page waits for its touch ("title.info",
  // "title.cacheclear", "title.cooperation", "title.accountdelete", "title.option",
  // "title.twitter"), of the cache-clear confirmation's buttons ("popup.yes", "popup.no")
  // while it is open, of the quit question's ("quit.yes", "quit.no"), of the sound notice's
  // option button ("sound.option"), or of the option page's close button ("option.close").
  // False (logged) when the button is not there to press.
  bool Press(const std::string& button);
  static bool IsButtonName(const std::string& target);

  static const char* const CacheClearTitle;
  static const char* const CacheClearConfirmText;
  static const char* const CacheClearingText;
  static const char* const CacheDownloadingText;
  // Every step as it happens.
  static void SetStageListener(std::function<void(const std::string&)> listener);
  // Makes the screens above boot forget where they were to come back to, as a visit to the title
  // starts the account afresh; the composition root sets it.
  static std::function<void()>& ForgetScreenReturns();
  static engine::Ref<TitleScene> Current();

  bool firstConnectFlag = true;
  const std::string& AbVer() const { return m_abVer; }
  const std::string& DownloadText() const { return m_downloadText; }
  engine::Ref<pav::ui::title::cWindowTitle> TitlePage() const { return m_titlePageObject; }
  engine::Ref<pav::ui::title::cWindowFirstDownload> FirstDownload() const { return m_firstDownload; }
  engine::Ref<engine::GameObject> OpeningMovie() const { return openingMovie; }
  engine::Ref<WindowMessagePopup> SoundWarning() const { return m_soundWarning; }
  bool IsCacheClearConfirmOpen() const { return m_cacheClearConfirm != nullptr; }
  engine::Ref<WindowPopupPage> QuitPopup() const { return m_quitPopup; }
  const AccountDeleter& Deleter() const { return accountDeleter; }

  // What the title page's buttons do.
  static void OpenInfoPage();
  engine::Routine OpenCashClearPage();
  // Runs on the boot object, so a scene change does not cut the clear short.
  static engine::Routine ClearCache();
  engine::Routine OpenCooperation();
  void OpenAccountDeletionPopup();

  // Called from no screen of the client; a template may bind them.
  void StartQuest(int id);
  void SetupBgm();

  // Run in order, then cleared, when the scene closes.
  std::vector<std::function<void()>> mCloseSceneFunctionList;

 protected:
  engine::Routine ActStart() override;
  bool ActOnBackFunction() override;
  void ActClose() override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowSplashScreen(std::function<void()> callBack, int cnt, std::vector<std::string> logos);
  engine::Routine SplashEntry(std::function<void()> callBack, int cnt, std::vector<std::string> logos);
  engine::Routine OpenSplashScreen(engine::Ref<pav::ui::title::cWindowLogo> logo, std::function<void()> callBack);
  engine::Routine OnSplashScreenEnd();
  engine::Routine InitSoundOptionDialog();
  void OpenOptionFromSoundNotice(engine::Ref<WindowMessagePopup> popup);
  engine::Routine PlayMovie();
  engine::Routine OpenTitleBase();
  void StartLogin();
  engine::Routine LoginProcess();
  engine::Routine LoginUser(std::function<void(bool)> callBack);
  engine::Routine StartAction();
  engine::Routine OpenFirstDownload(std::string size);
  void StartDownload();
  engine::Routine DownloadAndSetup();
  engine::Routine ExecDownload(std::function<void(bool)> callBack);
  engine::Routine StartSetup();
  engine::Routine UpdatePlayerText(std::string type, std::string text);
  void BackToTitlePage(const std::string& why);
  void OpenQuitPopup();
  void MoveHome();
  std::string MovieUrl() const;
  static void Stage(const std::string& text);

  std::string m_abVer;
  std::string m_downloadText;
  std::string m_downloadSize;
  // From the login to the next scene, or back to the title page when the road stops.
  bool m_busy = false;
  bool m_logoShown = false;
  engine::Ref<pav::ui::title::cWindowLogo> m_logo;
  engine::Ref<WindowMessagePopup> m_soundWarning;
  engine::Ref<engine::GameObject> openingMovie;
  engine::Ref<pav::ui::title::cWindowTitle> m_titlePageObject;
  engine::Ref<pav::ui::title::cWindowFirstDownload> m_firstDownload;
  engine::Ref<WindowPopupPage> m_cacheClearConfirm;
  bool m_cacheClearOpening = false;
  engine::Ref<WindowPopupPage> m_quitPopup;
  bool m_quitOpening = false;
  AccountDeleter accountDeleter;
  PreReleaseAnnouncer preReleaseAnnouncer;
};
