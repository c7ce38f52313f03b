#include "engine/platform/SystemInfo.h"

#include "engine/platform/PlatformLog.h"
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

std::string SystemInfo::DeviceModel() { return Read("platform.device.model"); }
std::string SystemInfo::OperatingSystem() { return Read("platform.device.operatingSystem"); }
std::string SystemInfo::DeviceUniqueIdentifier() { return Read("platform.device.uniqueIdentifier"); }

}  // namespace engine::platform
