/*
 * Runs the start-up steps in a fixed order: configuration, save files, Android version check, then
 * switching off the log.
 */
#include "boot/cInit.h"

#include <exception>
#include <string>

#include "boot/SceneServices.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/platform/AndroidJavaObject.h"

std::optional<int> cInit::GetAndroidApiVersion() {
  // A failing platform call becomes "no value" here, so it can't break off the start-up.
  try {
    engine::platform::AndroidJavaClass version("android.os.Build$VERSION");
    return version.GetStatic<int>("SDK_INT");
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("Android-API version unknown: ") + e.what());
    return std::nullopt;
  }
}

void cInit::Bootstrap() {
  SceneServices::Foundation().SetupAppConfig();
  SceneServices::Foundation().SetupSaveFiles();
  const std::optional<int> level = GetAndroidApiVersion();
  // Checked while the log still prints, so the reason for quitting is seen.
  if (level && *level < MinimumApiLevel) {
    engine::Debug::LogError("Android-API version check:NG " + std::to_string(*level));
    engine::Application::Quit();
    return;
  }
  engine::Application::SetLogEnabled(false);
  engine::Debug::LogError("android-os:" + (level ? std::to_string(*level) : std::string("unknown")));
}
