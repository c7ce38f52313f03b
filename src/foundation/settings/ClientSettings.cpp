/*
 * Builds the client's table of setting declarations and enters it, with the platform and shared
 * tables, in the process-wide schema.
 */
#include "foundation/settings/ClientSettings.h"

#include "engine/platform/PlatformSettings.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SharedSettings.h"

namespace ClientSettings {
namespace {

// Each entry of the included list becomes one row here. The header expands the same list into the
// path constants, so a constant and its declaration cannot differ.
constexpr engine::SettingDecl kClientSettingKeys[] = {
#define PAV_SETTING(name, path, type, defaultValue, meaning) {path, engine::SettingType::type, defaultValue, meaning},
#include "foundation/settings/ClientSettings.inc"
#undef PAV_SETTING
};

}  // namespace

std::span<const engine::SettingDecl> Keys() { return kClientSettingKeys; }

engine::SettingsReport Install(const engine::Settings& loaded) {
  engine::SettingsSchema& schema = engine::SettingsSchema::Current();
  // The three tables go in before the report, which would otherwise name their keys as undeclared.
  schema.Add(engine::platform::PlatformSettings::Keys());
  schema.Add(engine::SharedSettings::Keys());
  schema.Add(Keys());
  return schema.Report(loaded, "the loaded settings");
}

}  // namespace ClientSettings
