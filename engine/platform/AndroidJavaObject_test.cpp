/*
 * Exercises the Java bridge against the settings in data/settings/local.json: values are read
 * through class and object references, then the tests check the converted results, the recorded
 * calls and the number of references still alive. Every test starts from reset statics, because
 * settings, injected failures, handlers, the call record and the count are shared between tests.
 * Error cases expect AndroidJavaException, and some also check that the record is marked as
 * failed.
 */
#include "engine/platform/AndroidJavaObject.h"
#include "engine/testing/SourceRoot.h"

#include "engine/core/StaticReset.h"
#include "engine/json/Json.h"
#include "engine/settings/Settings.h"

#include <gtest/gtest.h>

namespace {

using engine::Settings;
using engine::platform::AndroidBridge;
using engine::platform::AndroidJavaClass;
using engine::platform::AndroidJavaException;
using engine::platform::AndroidJavaObject;
using engine::platform::eAndroidCallKind;

std::string RepoPath(const std::string& relative) { return (engine::testing::SourceRoot() / relative).string(); }

class AndroidBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetAllStatics();
    Settings::SetCurrent(Settings::LoadFile(RepoPath("data/settings/local.json")));
  }
  void TearDown() override { engine::ResetAllStatics(); }

  // The walk the client makes to its package information, releasing everything on the way.
  static std::string VersionName() {
    // Each reference is a local, so leaving by return or by exception destroys all that were made;
    // the tests rely on this when they check the live count after a walk.
    AndroidJavaClass player(Settings::Current().GetString("platform.android.playerClass"));
    AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>("currentActivity");
    AndroidJavaObject context = activity.Call<AndroidJavaObject>("getApplicationContext");
    AndroidJavaObject manager = context.Call<AndroidJavaObject>("getPackageManager");
    AndroidJavaClass managerClass("android.content.pm.PackageManager");
    int flags = managerClass.GetStatic<int>("GET_ACTIVITIES");
    AndroidJavaObject info =
        manager.Call<AndroidJavaObject>("getPackageInfo", context.Call<std::string>("getPackageName"), flags);
    return info.Get<std::string>("versionName");
  }
};

TEST_F(AndroidBridgeTest, AnswersFromSettings) {
  AndroidJavaClass version("android.os.Build$VERSION");
  EXPECT_EQ(version.GetStatic<int>("SDK_INT"), 33);
  EXPECT_EQ(version.GetStatic<std::string>("RELEASE"), "13");
  EXPECT_EQ(VersionName(), "1.0.0");
  EXPECT_EQ(AndroidBridge::LiveObjectCount(), 1);  // only `version` is still held

  const auto& calls = AndroidBridge::Calls();
  ASSERT_FALSE(calls.empty());
  const auto& last = calls.back();
  EXPECT_EQ(last.kind, eAndroidCallKind::Get);
  EXPECT_EQ(last.objectId, "packageInfo");
  // The package name is fetched while the arguments are built, so it is recorded before
  // getPackageInfo. That leaves getPackageInfo second to last, just before the versionName read,
  // with the flag value 1 as its second argument.
  const auto& getInfo = calls[calls.size() - 2];
  EXPECT_EQ(getInfo.member, "getPackageInfo");
  EXPECT_EQ(getInfo.args, nlohmann::json::parse(R"(["com.example.pavclient", 1])"));
}

TEST_F(AndroidBridgeTest, IntentExtrasAnswerByArgument) {
  AndroidJavaClass player(Settings::Current().GetString("platform.android.playerClass"));
  auto activity = player.GetStatic<AndroidJavaObject>("currentActivity");
  auto intent = activity.Call<AndroidJavaObject>("getIntent");
  EXPECT_EQ(intent.ClassName(), "android.content.Intent");
  EXPECT_TRUE(intent.Call<bool>("hasExtra", "GameParas"));
  EXPECT_FALSE(intent.Call<bool>("hasExtra", "Other"));
  EXPECT_EQ(intent.Call<std::optional<std::string>>("getStringExtra", "GameParas"), "local-cloud-login-token");
  EXPECT_EQ(intent.Call<std::optional<std::string>>("getStringExtra", "Other"), std::nullopt);
  EXPECT_EQ(intent.Call<std::string>("getStringExtra", "Other"), "");
}

// One row of the table below: `run` must throw, `expect` is text the message must contain, and
// `name` labels the failure output.
struct BadAccess {
  const char* name;
  std::function<void()> run;
  const char* expect;
};

TEST_F(AndroidBridgeTest, UnknownOrMistypedAccessRaisesAndIsRecordedAsFailed) {
  // The class is overlaid before the reference is made, since constructing one for an unknown
  // class throws. 5000000000 is past the int limit of 2147483647 but fits 64 bits, `dangling`
  // names an object without an entry, `odd` has neither `object` nor `cases`, and `pick` has no
  // default, so 7 finds no answer while 1 gives 2.
  Settings::Current().Overlay(nlohmann::json::parse(R"({"platform": {"android": {"classes": {"t.Bad": {
      "staticFields": {"text": "x", "big": 5000000000, "dangling": {"object": "nowhere"}, "odd": {"x": 1}},
      "staticMethods": {"pick": {"cases": [{"args": [1], "returns": 2}]}}}}}}})"));
  AndroidJavaClass bad("t.Bad");
  const BadAccess cases[] = {
      {"missing field", [&] { bad.GetStatic<int>("nothing"); }, "NoSuchFieldError"},
      {"field read as a method", [&] { bad.CallStatic<std::string>("text"); }, "NoSuchMethodError"},
      {"string read as int", [&] { bad.GetStatic<int>("text"); }, "does not give an integer"},
      {"long read as int", [&] { bad.GetStatic<int>("big"); }, "does not give an int"},
      {"unknown object", [&] { bad.GetStatic<AndroidJavaObject>("dangling"); }, "unknown object"},
      {"malformed answer", [&] { bad.GetStatic<int>("odd"); }, "malformed"},
      {"no case for the arguments", [&] { bad.CallStatic<int>("pick", 7); }, "for these arguments"},
      {"instance call on a class", [&] { bad.Call<int>("pick", 1); }, "NoSuchMethodError"},
      {"call on null", [&] { AndroidJavaObject().Call("x"); }, "NullPointerException"},
  };
  for (const auto& c : cases) {
    try {
      c.run();
      ADD_FAILURE() << c.name << ": no exception";
    } catch (const AndroidJavaException& e) {
      EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << c.name << ": " << e.what();
      ASSERT_FALSE(AndroidBridge::Calls().empty());
      EXPECT_TRUE(AndroidBridge::Calls().back().failed) << c.name;
    }
  }
  EXPECT_EQ(bad.CallStatic<int>("pick", 1), 2);
  // The failed constructor must leave no live reference behind: the count below stays at 1, for
  // `bad`.
  EXPECT_THROW(AndroidJavaClass("no.such.Class"), AndroidJavaException);
  EXPECT_EQ(AndroidBridge::LiveObjectCount(), 1);
}

TEST_F(AndroidBridgeTest, InjectedFailuresRaiseLikeThePlatform) {
  AndroidJavaClass version("android.os.Build$VERSION");
  AndroidBridge::FailNextCall("java.lang.SecurityException: denied");
  try {
    version.GetStatic<int>("SDK_INT");
    FAIL();
  } catch (const AndroidJavaException& e) {
    EXPECT_STREQ(e.what(), "java.lang.SecurityException: denied");
  }
  EXPECT_EQ(version.GetStatic<int>("SDK_INT"), 33);  // only the next call

  // The RELEASE read does not use up one of the two failures: both SDK_INT reads after it still
  // throw and the third gives 33.
  AndroidBridge::FailCalls("SDK_INT", "boom", 2);
  EXPECT_EQ(version.GetStatic<std::string>("RELEASE"), "13");  // other members unaffected
  EXPECT_THROW(version.GetStatic<int>("SDK_INT"), AndroidJavaException);
  EXPECT_THROW(version.GetStatic<int>("SDK_INT"), AndroidJavaException);
  EXPECT_EQ(version.GetStatic<int>("SDK_INT"), 33);

  // With no count given, `times` is -1. The walk throws while player, activity and context are
  // held; unwinding releases these three and leaves `version`.
  AndroidBridge::FailCalls("getPackageManager", "pm gone");
  EXPECT_THROW(VersionName(), AndroidJavaException);
  EXPECT_THROW(VersionName(), AndroidJavaException);  // until cleared
  EXPECT_EQ(AndroidBridge::LiveObjectCount(), 1);     // released on the failure path too
  AndroidBridge::ClearFailures();
  EXPECT_EQ(VersionName(), "1.0.0");
}

TEST_F(AndroidBridgeTest, DisposeReleasesOnceAndBlocksFurtherUse) {
  AndroidJavaClass version("android.os.Build$VERSION");
  // A move hands the reference over without counting a new one: the source turns null and the
  // total stays at 1.
  AndroidJavaClass moved = std::move(version);
  EXPECT_TRUE(version.IsNull());
  EXPECT_EQ(AndroidBridge::LiveObjectCount(), 1);
  moved.Dispose();
  // A second Dispose must change nothing; if it lowered the count again, the check below would see
  // -1.
  moved.Dispose();
  EXPECT_EQ(AndroidBridge::LiveObjectCount(), 0);
  EXPECT_TRUE(moved.IsDisposed());
  EXPECT_THROW(moved.GetStatic<int>("SDK_INT"), AndroidJavaException);
}

TEST_F(AndroidBridgeTest, ReferencesFromBeforeAResetDoNotDisturbTheCount) {
  // Held by pointer so that the old reference can be destroyed after the reset and after `fresh`
  // is counted. If its release lowered the new count, the result would be 0 rather than 1.
  auto old = std::make_unique<AndroidJavaClass>("android.os.Build$VERSION");
  engine::ResetAllStatics();
  Settings::SetCurrent(Settings::LoadFile(RepoPath("data/settings/local.json")));
  AndroidJavaClass fresh("android.os.Build$VERSION");
  old.reset();
  EXPECT_EQ(AndroidBridge::LiveObjectCount(), 1);
}

TEST_F(AndroidBridgeTest, HandlerServesAMethodByCode) {
  // The handler is set first because a class reference needs its class to be configured or served
  // by a handler. Arguments arrive as a JSON array, so at(0) is the command string.
  AndroidBridge::SetHandler("com.example.sdk.Bridge", "execute", [](const nlohmann::json& args) {
    if (args.at(0) == "bad") throw AndroidJavaException("java.lang.IllegalStateException: bad command");
    return nlohmann::json("answer to " + args.at(0).get<std::string>());
  });
  AndroidJavaClass sdk("com.example.sdk.Bridge");
  EXPECT_EQ(sdk.CallStatic<std::string>("execute", "{}"), "answer to {}");
  EXPECT_THROW(sdk.CallStatic<std::string>("execute", "bad"), AndroidJavaException);
  EXPECT_TRUE(AndroidBridge::Calls().back().failed);
  EXPECT_THROW(sdk.GetStatic<int>("execute"), AndroidJavaException);  // a handler is a method only
}

}  // namespace
