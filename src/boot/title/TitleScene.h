#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "boot/BaseScene.h"
#include "boot/title/PreReleaseAnnouncer.h"
#include "boot/title/pages/cWindowFirstDownload.h"
#include "boot/title/pages/cWindowLogo.h"
#include "boot/title/pages/cWindowTitle.h"
#include "engine/core/GameObject.h"
#include "ui/pages/WindowPopupPage.h"

// The title: company logo, bundle version, sound notice, opening movie, title page, login,
// download-size check with the first-download dialog, master and user data, then the tutorial's
// scene or home. Touches come through Touch(); each step is told to the stage listener.
class TitleScene : public BaseScene {
 public:
  // What the scene waits for a touch on: "logo" (skip), "sound" (OK), "movie", "title",
  // "download", or empty.
  static constexpr float MovieSeconds = 2.0f;
  static const char* const DownloadWaitingText;
  static const char* const DownloadingText;
  static const char* const DefaultBio;

  pav::resource::preload::PreloadType PreloadType() const override {
    return pav::resource::preload::PreloadType::Title;
  }
  void CompleteSceneChange() override;

  const std::string& WaitingFor() const { return m_waitingFor; }
  // A touch on the named target; ignored (and logged) when the scene does not wait for it.
  // Button names (see IsButtonName) go to Press.
  bool Touch(const std::string& target);
  // A press of a title-page button while the title page waits for its touch ("title.info",
  // "title.cacheclear", "title.cooperation", "title.accountdelete", "title.option",
  // "title.twitter"), of the cache-clear confirmation's buttons ("popup.yes", "popup.no")
  // while it is open, or of the option page's close button ("option.close"). False (logged)
  // when the button is not there to press.
  bool Press(const std::string& button);
  static bool IsButtonName(const std::string& target);

  static const char* const CacheClearTitle;
  static const char* const CacheClearConfirmText;
  static const char* const CacheClearingText;
  static const char* const CacheDownloadingText;
  // Every step as it happens.
  static void SetStageListener(std::function<void(const std::string&)> listener);
  static engine::Ref<TitleScene> Current();

  bool firstConnectFlag = true;
  const std::string& AbVer() const { return m_abVer; }
  const std::string& DownloadText() const { return m_downloadText; }
  const std::optional<pav::ui::title::cWindowTitle>& TitlePage() const { return m_titlePageObject; }
  const std::optional<pav::ui::title::cWindowFirstDownload>& FirstDownload() const { return m_firstDownload; }
  bool IsCacheClearConfirmOpen() const { return m_cacheClearConfirm != nullptr; }

  // What the title page's buttons do.
  static void OpenInfoPage();
  engine::Routine OpenCashClearPage();
  // Runs on the boot object, so a scene change does not cut the clear short.
  static engine::Routine ClearCache();
  engine::Routine OpenCooperation();
  void OpenAccountDeletionPopup();

 protected:
  engine::Routine ActStart() override;
  bool ActOnBackFunction() override;
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Flow();
  engine::Routine ShowLogo();
  engine::Routine OnSplashScreenEnd();
  engine::Routine WaitTouch(std::string target);
  engine::Routine PlayMovie();
  engine::Routine LoginProcess(std::shared_ptr<bool> success);
  engine::Routine StartAction();
  engine::Routine StartDownload();
  engine::Routine StartSetup();
  void MoveHome();
  static void Stage(const std::string& text);

  std::string m_waitingFor;
  std::string m_touched;
  std::string m_abVer;
  std::string m_downloadText;
  engine::Ref<pav::ui::title::cWindowLogo> m_logo;
  std::optional<pav::ui::title::cWindowTitle> m_titlePageObject;
  std::optional<pav::ui::title::cWindowFirstDownload> m_firstDownload;
  engine::Ref<WindowPopupPage> m_cacheClearConfirm;
  bool m_cacheClearOpening = false;
  PreReleaseAnnouncer preReleaseAnnouncer;
};
