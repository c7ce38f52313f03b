#include "devserver/DevServerSettings.h"

#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"

#include <gtest/gtest.h>

namespace {

// The client's file carries what the stand-in server reads from it, each of its type (the
// client's own schema checks the rest of the file).
TEST(DevServerSettings, TheLocalSettingsHoldTheServersKeysOfTheirTypes) {
  engine::SettingsSchema schema;
  schema.Add(devserver::DevServerSettings::Keys());
  const auto settings = engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string());
  const engine::SettingsReport report = schema.Check(settings);
  EXPECT_TRUE(report.mistyped.empty());
  EXPECT_TRUE(report.missing.empty());
  for (const engine::SettingDecl& key : devserver::DevServerSettings::Keys()) {
    EXPECT_TRUE(settings.Has(key.path)) << key.path;
  }
}

}  // namespace
