#pragma once

#include "engine/settings/SettingsSchema.h"

#include <span>

// The settings the platform stand-ins read, declared once (PlatformSettings.inc).
namespace engine::platform::PlatformSettings {

#define ENGINE_SETTING(name, path, type, defaultValue, meaning) inline constexpr const char* name = path;
#include "engine/platform/PlatformSettings.inc"
#undef ENGINE_SETTING

// Every key above with its type, default and meaning, for SettingsSchema::Add.
std::span<const SettingDecl> Keys();

}  // namespace engine::platform::PlatformSettings
