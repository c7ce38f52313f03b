#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tasks/Routine.h"

class CoroutineRunner;

namespace pav::ui::title {

// The title page: version labels, the touch area and the button row.
class cWindowTitle {
 public:
  using TaskFunction = std::function<engine::Routine()>;
  // Where the social-network button leads; the address is a setting.
  static constexpr const char* SocialPageUrlSetting = "ui.socialAccountUrl";
  static constexpr const char* OptionPagePath = "UI/Menu/Menu_Option";
  // The voice player the title call plays on.
  static constexpr int TitleCallResourceId = 30005;

  cWindowTitle(std::string versionTemplate = "Ver.{0}", std::string assetBundleVersionTemplate = "Res.{0}")
      : m_versionTemplate(std::move(versionTemplate)), m_assetBundleVersionTemplate(std::move(assetBundleVersionTemplate)) {}

  void Setup(std::function<void()> touchScreenCallback, std::function<void()> infoCallback, bool showButton,
             const std::string& appVersion, const std::string& abVersion);
  void Setup(std::function<void()> touchScreenCallback, std::function<void()> infoCallback,
             TaskFunction cashClearCallback, TaskFunction cooperationCallback,
             std::function<void()> accountDeleteCallback, bool showButton, const std::string& appVersion,
             const std::string& abVersion);
  // The page's tasks run bound to this owner (the scene showing the page), or on the hidden host.
  void SetTaskOwner(engine::Ref<engine::Behaviour> owner) { m_owner = std::move(owner); }
  // The page's object; Setup makes its child "StartText" blink (opaque to half-transparent
  // white and back, 30 frames each way, without end).
  void SetPageObject(engine::Ref<engine::GameObject> page) { m_pageObject = std::move(page); }
  const engine::Ref<engine::GameObject>& PageObject() const { return m_pageObject; }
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
  // Answers whether the address was handed to the browser.
  bool OnTwitterButton();
  void UpdateAccountDeleteButtonInteractable() {}

  const std::string& Version() const { return m_version; }
  const std::string& AssetBundleVersion() const { return m_assetBundleVersion; }
  bool ButtonLayoutShown() const { return m_buttonLayout; }

 private:
  void StartTask(const TaskFunction& function, const char* name);

  std::string m_versionTemplate;
  std::string m_assetBundleVersionTemplate;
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
  engine::Ref<engine::GameObject> m_pageObject;
};

}  // namespace pav::ui::title
