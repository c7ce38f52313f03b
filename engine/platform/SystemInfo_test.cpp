#include "engine/platform/SystemInfo.h"

#include "engine/core/StaticReset.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/PlatformLog.h"
#include "engine/settings/Settings.h"

#include <gtest/gtest.h>

namespace {

using engine::Settings;
using engine::platform::Clipboard;
using engine::platform::PlatformLog;
using engine::platform::SystemInfo;

TEST(SystemInfo, ReadsTheDeviceSettings) {
  engine::ResetAllStatics();
  Settings::SetCurrent(Settings::Parse(R"j({"platform": {"device": {"model": "Pav Phone 7",
      "operatingSystem": "Android OS 13 / API-33 (TQ3A)", "uniqueIdentifier": "abc"}}})j"));
  EXPECT_EQ(SystemInfo::DeviceModel(), "Pav Phone 7");
  EXPECT_EQ(SystemInfo::OperatingSystem(), "Android OS 13 / API-33 (TQ3A)");
  EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), "abc");
  EXPECT_TRUE(PlatformLog::Warnings().empty());
}

TEST(SystemInfo, MissingOrMistypedValueIsEmptyWithAWarning) {
  engine::ResetAllStatics();
  PlatformLog::SetSink([](const std::string&) {});
  Settings::SetCurrent(Settings::Parse(R"({"platform": {"device": {"model": 7}}})"));
  EXPECT_EQ(SystemInfo::DeviceModel(), "");
  EXPECT_EQ(SystemInfo::OperatingSystem(), "");
  ASSERT_EQ(PlatformLog::Warnings().size(), 2u);
  EXPECT_NE(PlatformLog::Warnings()[0].find("platform.device.model"), std::string::npos);
  EXPECT_NE(PlatformLog::Warnings()[1].find("platform.device.operatingSystem"), std::string::npos);
  engine::ResetAllStatics();
}

TEST(Clipboard, KeepsTheLastTextAndTheHistoryUntilReset) {
  engine::ResetAllStatics();
  EXPECT_EQ(Clipboard::GetText(), "");
  Clipboard::SetText("ABC-123");
  Clipboard::SetText("");
  Clipboard::SetText("ユーザー");
  EXPECT_EQ(Clipboard::GetText(), "ユーザー");
  EXPECT_EQ(Clipboard::History(), (std::vector<std::string>{"ABC-123", "", "ユーザー"}));
  engine::ResetAllStatics();
  EXPECT_EQ(Clipboard::GetText(), "");
  EXPECT_TRUE(Clipboard::History().empty());
}

}  // namespace
