#pragma once

#include "engine/settings/SettingsSchema.h"

#include <span>

namespace engine {
class Settings;
}

// The client's settings, each declared once in ClientSettings.inc with its type, default and
// meaning; readers name these constants, never a path of their own.
namespace ClientSettings {

#define PAV_SETTING(name, path, type, defaultValue, meaning) inline constexpr const char* name = path;
#include "foundation/settings/ClientSettings.inc"
#undef PAV_SETTING

std::span<const engine::SettingDecl> Keys();

// Declares the client's keys and the platform stand-ins' in the process schema, then reports
// each key of `loaded` that neither declares (and each value of the wrong type).
engine::SettingsReport Install(const engine::Settings& loaded);

}  // namespace ClientSettings
