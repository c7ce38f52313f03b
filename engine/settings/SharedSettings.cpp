#include "engine/settings/SharedSettings.h"

namespace engine::SharedSettings {
namespace {

constexpr SettingDecl kSharedSettingKeys[] = {
#define SHARED_SETTING(name, path, type, defaultValue, meaning) {path, SettingType::type, defaultValue, meaning},
#include "engine/settings/SharedSettings.inc"
#undef SHARED_SETTING
};

}  // namespace

std::span<const SettingDecl> Keys() { return kSharedSettingKeys; }

}  // namespace engine::SharedSettings
