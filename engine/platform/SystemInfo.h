#pragma once

#include <string>

namespace engine::platform {

// Device facts from the settings under "platform.device" ("model", "operatingSystem",
// "uniqueIdentifier"). A missing or mistyped value reads as "" with a warning.
class SystemInfo {
 public:
  static std::string DeviceModel();
  static std::string OperatingSystem();  // e.g. "Android OS 13 / API-33 (...)"
  static std::string DeviceUniqueIdentifier();
};

}  // namespace engine::platform
