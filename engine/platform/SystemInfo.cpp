#include "engine/platform/SystemInfo.h"

#include "engine/platform/PlatformLog.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/settings/Settings.h"

namespace engine::platform {
namespace {

std::string Read(const char* path) {
  try {
    if (auto value = Settings::Current().Find<std::string>(path)) return *value;
    PlatformLog::Warning(std::string("device setting '") + path + "' is missing");
  } catch (const SettingsError& e) {
    PlatformLog::Warning(e.what());
  }
  return std::string();
}

}  // namespace

std::string SystemInfo::DeviceModel() { return Read(PlatformSettings::DeviceModel); }
std::string SystemInfo::OperatingSystem() { return Read(PlatformSettings::DeviceOperatingSystem); }
std::string SystemInfo::DeviceUniqueIdentifier() { return Read(PlatformSettings::DeviceUniqueIdentifier); }

}  // namespace engine::platform
