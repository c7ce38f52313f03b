#include "engine/platform/PlatformSettings.h"

namespace engine::platform::PlatformSettings {
namespace {

constexpr SettingDecl kPlatformSettingKeys[] = {
#define ENGINE_SETTING(name, path, type, defaultValue, meaning) {path, SettingType::type, defaultValue, meaning},
#include "engine/platform/PlatformSettings.inc"
#undef ENGINE_SETTING
};

}  // namespace

std::span<const SettingDecl> Keys() { return kPlatformSettingKeys; }

}  // namespace engine::platform::PlatformSettings
