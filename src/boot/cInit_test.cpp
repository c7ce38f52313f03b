#include "boot/cInit.h"

#include <gtest/gtest.h>

#include "boot/BootTestSupport.h"
#include "engine/core/Application.h"
#include "engine/platform/AndroidJavaObject.h"
#include "engine/settings/Settings.h"
#include "foundation/core/ServiceLocator.h"

using namespace boot_test;

namespace {

// For level 18 the settings text ends in "SDK_INT": 18 followed by six closing braces, one for
// each object opened before it.
void UseApiLevel(int level) {
  engine::Settings::SetCurrent(engine::Settings::Parse(
      R"({"platform": {"android": {"classes": {"android.os.Build$VERSION": {"staticFields": {"SDK_INT": )" +
      std::to_string(level) + "}}}}}}"));
}

// `quits` also tells whether the reason is logged and whether the log stays on, as the three go
// together.
struct ApiCase {
  int level;
  bool quits;
};

class ApiLevels : public ::testing::TestWithParam<ApiCase> {};

TEST_P(ApiLevels, TooOldAndroidVersionsQuitWithTheReasonLogged) {
  engine::testing::World world;
  Services services;
  UseApiLevel(GetParam().level);
  cInit::Bootstrap();
  EXPECT_EQ(engine::Application::isQuitRequested(), GetParam().quits);
  // Compared with the flag instead of expected true, so a passing level must also leave no such
  // entry.
  EXPECT_EQ(world.HasLog(engine::LogType::Error, "Android-API version check:NG " + std::to_string(GetParam().level)),
            GetParam().quits);
  EXPECT_EQ(services.foundation->AppConfigSetups(), 1);
  // A passing start-up switches the log off.
  EXPECT_EQ(engine::Application::logEnabled(), GetParam().quits);
}

// 18 and 19 sit on either side of the minimum; 10 and 33 lie well away from it.
INSTANTIATE_TEST_SUITE_P(Levels, ApiLevels,
                         ::testing::Values(ApiCase{18, true}, ApiCase{19, false}, ApiCase{10, true}, ApiCase{33, false}));

TEST(cInit, TheConfigurationAndTheSaveFilesAreSetUpInThatOrder) {
  struct Recording : FoundationServiceStandIn {
    void SetupAppConfig() override { Journal().push_back("config"); }
    void SetupSaveFiles() override { Journal().push_back("saves"); }
  };
  engine::testing::World world;
  Services services;
  ServiceLocator::Bind<IFoundationService>(std::make_shared<Recording>());
  // A level that quits is enough here, because both set-up calls come before the version check.
  UseApiLevel(18);
  cInit::Bootstrap();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"config", "saves"}));
}

TEST(cInit, AnUnreadableApiLevelIsLoggedAndDoesNotQuit) {
  engine::testing::World world;
  Services services;
  UseApiLevel(33);
  // Level 33 would pass the check, but reading it is made to fail, so Bootstrap has no level to
  // compare.
  engine::platform::AndroidBridge::FailCalls("SDK_INT");
  cInit::Bootstrap();
  EXPECT_FALSE(engine::Application::isQuitRequested());
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "Android-API version unknown"));
}

}  // namespace
