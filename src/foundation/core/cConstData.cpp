/*
 * Builds the asset host's folder addresses from a setting and the bundle version, checks version
 * texts and formats sizes. The version is read at each call, so AbVer must be set before GetFLPath
 * is asked for the list's folder. A setting that cannot be read is logged and answered with an
 * empty address, not thrown to the caller.
 */
#include "foundation/core/cConstData.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/settings/Settings.h"
#include "engine/text/Format.h"

const std::array<std::string, 4> cConstData::DataSizeUnits = {"B", "KB", "MB", "GB"};

namespace {
struct ConstDataVersions {
  std::string netVer;
  std::string abVer;
};
}  // namespace

std::string& cConstData::NetVer() { return engine::ResettableStatic<ConstDataVersions>().netVer; }
std::string& cConstData::AbVer() { return engine::ResettableStatic<ConstDataVersions>().abVer; }

std::string cConstData::GetPlatformName() { return std::string("android") + "_" + "nrm"; }

std::string cConstData::GetABPath() {
  std::optional<std::string> base;
  try {
    base = engine::Settings::Current().Find<std::string>(kABPathSetting);
  } catch (const engine::SettingsError& e) {
    engine::Debug::LogError(e.what());
  }
  // After a SettingsError `base` is still unset, so this second error is logged too.
  if (!base || base->empty()) {
    engine::Debug::LogError("the asset host address (setting " + std::string(kABPathSetting) + ") is not set");
    return {};
  }
  if (base->back() != '/') base->push_back('/');
  return *base;
}

std::string cConstData::GetFLPath() {
  return GetABPath() + "assetbundles/ver_" + GetAbVersion() + "/" + GetPlatformName() + "/";
}

bool cConstData::IsSafeVersion(std::string_view version) {
  // The loop lets dots through, so these two directory names need a check of their own.
  if (version == "." || version == "..") return false;
  for (char c : version) {
    const bool ok =
        (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// Divides by `standard` and moves one unit up per call. With 1048577, 0 and 1024: 1024.001 at
// scale 1, then 1.000001 at scale 2, giving "1.00 MB".
std::string cConstData::ToHumanReadableSize(double size, int scale, double standard) {
  const int last = static_cast<int>(DataSizeUnits.size()) - 1;
  if (scale < 0) scale = 0;
  // A standard of 1 or less would never shrink the size: stop at once rather than recurse for ever.
  if (scale >= last || size <= standard || standard <= 1) {
    return engine::text::Format("{0:F2} {1}", size, DataSizeUnits[static_cast<size_t>(std::min(scale, last))]);
  }
  return ToHumanReadableSize(size / standard, scale + 1, standard);
}
