/*
 * Connects the title page's buttons to callbacks handed in through Setup, which also fills in the
 * version labels. Touch, info and account deletion call their callback directly; cache clearing
 * and data link return a routine that StartTask passes to the coroutine runner. The option and
 * social-network buttons need no callback and report by their return value.
 */
#include "boot/title/cWindowTitle.h"

#include "engine/core/Debug.h"
#include "engine/platform/Browser.h"
#include "engine/settings/Settings.h"
#include "engine/text/Format.h"
#include "foundation/CoroutineRunner.h"

namespace pav::ui::title {

// Leaves the three optional callbacks empty: the cache-clear and data-link buttons then log a
// warning, and account deletion does nothing.
void cWindowTitle::Setup(std::function<void()> touchScreenCallback, std::function<void()> infoCallback,
                         bool showButton, const std::string& appVersion, const std::string& abVersion) {
  Setup(std::move(touchScreenCallback), std::move(infoCallback), nullptr, nullptr, nullptr, showButton, appVersion,
        abVersion);
}

void cWindowTitle::Setup(std::function<void()> touchScreenCallback, std::function<void()> infoCallback,
                         TaskFunction cashClearCallback, TaskFunction cooperationCallback,
                         std::function<void()> accountDeleteCallback, bool showButton, const std::string& appVersion,
                         const std::string& abVersion) {
  m_touchScreenCallback = std::move(touchScreenCallback);
  m_infoCallback = std::move(infoCallback);
  m_cashClearCallback = std::move(cashClearCallback);
  m_cooperationCallback = std::move(cooperationCallback);
  m_accountDeleteCallback = std::move(accountDeleteCallback);
  m_buttonLayout = showButton;
  // "Ver.{0}" with version "1.2.0" becomes "Ver.1.2.0". When formatting fails, the label shows the
  // raw template instead of staying empty.
  m_version = engine::text::TryFormat(m_versionTemplate, appVersion).value_or(m_versionTemplate);
  m_assetBundleVersion =
      engine::text::TryFormat(m_assetBundleVersionTemplate, abVersion).value_or(m_assetBundleVersionTemplate);
}

void cWindowTitle::OnTouchTitle() {
  if (m_touchScreenCallback) m_touchScreenCallback();
}

void cWindowTitle::OnInfoButton() {
  if (m_infoCallback) m_infoCallback();
}

// The name is used just for the warning. The callback is called on each press, so each press
// starts a new routine.
void cWindowTitle::StartTask(const TaskFunction& function, const char* name) {
  if (!function) {
    engine::Debug::LogWarning(std::string("title page: nothing is set for the ") + name + " button");
    return;
  }
  engine::Routine task = function();
  // With an owner set, the routine is run on its behalf; otherwise the runner gets the routine
  // alone.
  if (m_owner != nullptr) {
    CoroutineRunner::Run(std::move(task), m_owner);
  } else {
    CoroutineRunner::Run(std::move(task));
  }
}

void cWindowTitle::OnCashClearButton() { StartTask(m_cashClearCallback, "cache-clear"); }

void cWindowTitle::OnCooperationButton() { StartTask(m_cooperationCallback, "data-link"); }

void cWindowTitle::OnAccountDeleteButton() {
  if (m_accountDeleteCallback) m_accountDeleteCallback();
}

bool cWindowTitle::OnShowOptionButton() {
  engine::Debug::LogWarning(std::string("title page: the option page (") + OptionPagePath +
                            ") is not available in this client");
  return false;
}

bool cWindowTitle::OnTwitterButton() {
  std::string url;
  // A setting of the wrong type throws here. The error is logged and url stays empty, so the check
  // below also warns and returns false.
  try {
    url = engine::Settings::Current().Find<std::string>(SocialPageUrlSetting).value_or("");
  } catch (const std::exception&) {
    engine::Debug::LogError(std::string("title page: the setting ") + SocialPageUrlSetting + " is not a text");
  }
  if (url.empty()) {
    engine::Debug::LogWarning(std::string("title page: no social-network page is set (") + SocialPageUrlSetting + ")");
    return false;
  }
  return engine::platform::Browser::OpenUrl(url);
}

}  // namespace pav::ui::title
