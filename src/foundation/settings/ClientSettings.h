#pragma once

#include "engine/settings/SettingsSchema.h"
#include "engine/settings/SharedSettings.h"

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
// The keys the client shares with the engine-only programs, under the same names.
#define SHARED_SETTING(name, path, type, defaultValue, meaning) \
  inline constexpr const char* name = engine::SharedSettings::name;
#include "engine/settings/SharedSettings.inc"
#undef SHARED_SETTING

std::span<const engine::SettingDecl> Keys();

// Declares the client's keys, the shared ones and the platform stand-ins' in the process schema,
// then reports each key of `loaded` that none declares (and each value of the wrong type).
engine::SettingsReport Install(const engine::Settings& loaded);

}  // namespace ClientSettings
