#pragma once

#include "engine/settings/SettingsSchema.h"

#include <span>

// The settings read both by the client and by the programs that link the engine only, declared
// once (SharedSettings.inc).
namespace engine::SharedSettings {

#define SHARED_SETTING(name, path, type, defaultValue, meaning) inline constexpr const char* name = path;
#include "engine/settings/SharedSettings.inc"
#undef SHARED_SETTING

// Every key above with its type, default and meaning, for SettingsSchema::Add.
std::span<const SettingDecl> Keys();

}  // namespace engine::SharedSettings
