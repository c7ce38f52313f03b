#pragma once

// Test helpers of the quest screens: the settings that the local save files need.

#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"

namespace questroad_test {

// The local settings (save-file keys) the tests of the repository use.
inline void UseLocalSettings() {
  engine::Settings::SetCurrent(
      engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
}

}  // namespace questroad_test
