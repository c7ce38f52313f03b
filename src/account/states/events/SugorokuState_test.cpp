/*
 * Tests which values SugorokuState keeps on the device and which only in memory. Each test starts
 * with its own world and the local settings, then saves through the class and reads back through
 * its static loaders.
 */
#include "account/states/events/SugorokuState.h"

#include <gtest/gtest.h>

#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"

namespace {

TEST(SugorokuStateTest, ANonZeroPlayIdIsSavedAndZeroKeepsTheSavedOne) {
  engine::testing::World world;
  // The save files need the local settings' key tables.
  engine::Settings::SetCurrent(
      engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
  EXPECT_EQ(SugorokuState::GetLastPlayId(), 0) << "nothing saved yet";
  SugorokuState state;
  state.SetPlayId(12);
  EXPECT_EQ(state.PlayId(), 12);
  EXPECT_EQ(SugorokuState::GetLastPlayId(), 12);
  // Leaving a stage sets the current id to 0, and the two checks show that memory and save now
  // differ: 0 against 12.
  state.SetPlayId(0);
  EXPECT_EQ(state.PlayId(), 0);
  EXPECT_EQ(SugorokuState::GetLastPlayId(), 12);
  SugorokuState other;
  // The saved id is shared by all instances, so a second state replaces 12 with 30.
  other.SetPlayId(30);
  EXPECT_EQ(SugorokuState::GetLastPlayId(), 30);
}

}  // namespace

namespace {

TEST(SugorokuStateTest, ThePlaySettingIsKeptForItsOwnEventOnly) {
  engine::testing::World world;
  engine::Settings::SetCurrent(
      engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
  // Starts as true so that the check after the failed load proves the output was written.
  bool fastMode = true;
  EXPECT_FALSE(SugorokuState::TryLoadPlaySetting(5, fastMode)) << "nothing saved yet";
  EXPECT_FALSE(fastMode);
  SugorokuState::SavePlaySetting(5, true);
  EXPECT_TRUE(SugorokuState::TryLoadPlaySetting(5, fastMode));
  EXPECT_TRUE(fastMode);
  EXPECT_FALSE(SugorokuState::TryLoadPlaySetting(6, fastMode)) << "another event's setting is ignored";
  EXPECT_FALSE(fastMode);
  SugorokuState state;
  // A null list counts as no cleared stages.
  state.SetClearStageList(nullptr);
  state.AddClearStageList(3);
  state.AddClearStageList(3);
  EXPECT_TRUE(state.IsStageCleared(3));
  EXPECT_FALSE(state.IsStageCleared(4));
  // The stage was added twice but is listed once.
  EXPECT_EQ(state.ClearStageList().size(), 1u);
}

}  // namespace
