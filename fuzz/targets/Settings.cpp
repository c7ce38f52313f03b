/*
 * Parses arbitrary bytes as settings text and, if that works, describes the result and looks up a
 * string and an integer.
 */
#include "FuzzTargets.h"

#include <string>
#include <string_view>

#include "engine/settings/Settings.h"

int FuzzSettings(const uint8_t* data, size_t size) {
  // SettingsError is the expected outcome for malformed input; other exceptions escape and end the
  // run.
  try {
    const engine::Settings settings =
        engine::Settings::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    (void)settings.Describe();
    (void)settings.Find<std::string>("server.apiBaseUrl");
    (void)settings.Find<int>("server.timeoutSeconds");
  } catch (const engine::SettingsError&) {
  }
  return 0;
}
