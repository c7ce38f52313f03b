#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/settings/ClientSettings.h"

// Client constants of the asset host: the bundle versions, the folder names and the size text
// shown to the player. The base address is a setting ("assets.baseUrl"). Main thread only.
class cConstData {
 public:
  static constexpr std::string_view kABPathSetting = ClientSettings::AssetsBaseUrl;
  static const std::array<std::string, 4> DataSizeUnits;

  // The thread's versions, emptied by a reset of its statics.
  static std::string& NetVer();
  // The bundle version whose folder holds the bundle list; the game server names it.
  static std::string& AbVer();

  static const std::string& GetAbVersion() { return AbVer(); }
  // Platform and edition: "android_nrm".
  static std::string GetPlatformName();
  // The asset host's base address, always ending with "/"; empty (logged) when the setting is missing.
  static std::string GetABPath();
  // The folder of the bundle list of AbVer.
  static std::string GetFLPath();

  // A version that may become part of a URL or file name: letters, digits, ".", "_", "-", and
  // not ".." or "."; the empty version is allowed (a list without its own version).
  static bool IsSafeVersion(std::string_view version);

  // "1.50 KB": the size with two decimals and its unit; callers pass bytes, 0 and 1024.
  static std::string ToHumanReadableSize(double size, int scale, double standard);
};
