#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tasks/Routine.h"
#include "foundation/settings/ClientSettings.h"
#include "ui/pages/WindowCreatePage.h"

class CoroutineRunner;
class OtherOptionPage;

namespace pav::ui::title {

// The title page: version labels, the touch area and the button row.
class cWindowTitle : public WindowCreatePage {
 public:
  using TaskFunction = std::function<engine::Routine()>;
  // Where the social-network button leads; the address is a setting.
  static constexpr const char* SocialPageUrlSetting = ClientSettings::UiSocialAccountUrl;
  static constexpr const char* OptionPagePath = "UI/Menu/Menu_Option";
  // The voice player the title call plays on.
  static constexpr int TitleCallResourceId = 30005;

  static constexpr const char* StartTextPath = "StartText";
  static constexpr const char* VersionPath = "Version";
  static constexpr const char* AssetBundleVersionPath = "AssetBundleVersion";
  static constexpr const char* ButtonLayoutPath = "ButtonLayout";

  void Setup(std::function<void()> touchScreenCallback, std::function<void()> infoCallback, bool showButton,
             const std::string& appVersion, const std::string& abVersion);
  void Setup(std::function<void()> touchScreenCallback, std::function<void()> infoCallback, TaskFunction cashClearCallback,
             TaskFunction cooperationCallback, std::function<void()> accountDeleteCallback, bool showButton,
             const std::string& appVersion, const std::string& abVersion);
  // The page's tasks run bound to this owner (the scene showing the page), or on the hidden host.
  void SetTaskOwner(engine::Ref<engine::Behaviour> owner) { m_owner = std::move(owner); }
  // The page's object; Setup makes its child "StartText" blink (opaque to half-transparent
  // white and back, 30 frames each way, without end).
  engine::Ref<engine::GameObject> PageObject() const { return engine::Ref<engine::GameObject>(gameObject()); }
  static constexpr int StartTextFadeFrames = 30;

  // Plays the title call when the game constant names one, then runs the touch action.
  void OnTouchTitle();
  void OnInfoButton();
  void OnCashClearButton();
  void OnCooperationButton();
  void OnAccountDeleteButton();
  // Opens the option page in title-voice mode under the plain cover, unless one is there
  // already; answers the page's load (none when nothing was started).
  std::shared_ptr<CoroutineRunner> OnShowOptionButton();
  // Opens the option page in title-voice mode under the plain cover unless one is open or
  // loading; place runs on the made page before it opens.
  static std::shared_ptr<CoroutineRunner> OpenOptionPage(std::function<void(OtherOptionPage&)> place);
  // Answers whether the address was handed to the browser.
  bool OnTwitterButton();
  void UpdateAccountDeleteButtonInteractable() {}

  const std::string& Version() const { return m_version; }
  const std::string& AssetBundleVersion() const { return m_assetBundleVersion; }
  bool ButtonLayoutShown() const { return m_buttonLayout; }

 private:
  void StartTask(const TaskFunction& function, const char* name);

  void SetLabel(const char* path, const std::string& text);

 public:
  std::string m_versionTemplate = "Ver.{0}";
  std::string m_assetBundleVersionTemplate = "Res.{0}";

 private:
  std::string m_version;
  std::string m_assetBundleVersion;
  bool m_buttonLayout = false;
  std::function<void()> m_touchScreenCallback;
  std::function<void()> m_infoCallback;
  TaskFunction m_cashClearCallback;
  TaskFunction m_cooperationCallback;
  std::function<void()> m_accountDeleteCallback;
  engine::Ref<engine::Behaviour> m_owner;
  std::shared_ptr<CoroutineRunner> m_optionLoad;
};

}  // namespace pav::ui::title
