/*
 * Checks that the attribution receiver survives a scene change, keeps the developer key and the
 * reported texts out of the log, and turns a report into a map or into nothing. The fixture starts
 * one receiver in a first scene, and the tests call its callbacks directly and search the world's
 * log. A last test covers the push notification behaviour.
 */
#include "boot/sdk/InstallAttributionReceiver.h"

#include <gtest/gtest.h>

#include <string>

#include "account/analytics/TrackingService.h"
#include "boot/sdk/PushNotificationBehaviour.h"
#include "boot/sdk/PushNotificationConfiguratorNone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/World.h"

namespace {

constexpr const char* kKey = "attribution-key-0123";
constexpr const char* kReport = R"({"af_status":"Non-organic","media_source":"sample-network","install_time":"2026-01-02"})";

class InstallAttributionReceiverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::RegisterScene("first", [](engine::Scene) {});
    engine::SceneManager::RegisterScene("second", [](engine::Scene) {});
    // A scene is loaded before the receiver is made, so loading the second one later is a real
    // change that would destroy an ordinary object.
    ASSERT_TRUE(engine::SceneManager::LoadScene("first"));
    receiver = engine::GameObject::Create("InstallAttributionReceiver")->AddComponent<InstallAttributionReceiver>();
    // Set before the first step, because the receiver reads its key when it starts.
    receiver->SetKeys(kKey, "unused");
    world.Step(1);
  }
  bool Logged(const std::string& text) const {
    for (const auto& entry : world.Logs()) {
      if (entry.message.find(text) != std::string::npos) return true;
    }
    return false;
  }

  engine::testing::World world;
  engine::Ref<InstallAttributionReceiver> receiver;
};

TEST_F(InstallAttributionReceiverTest, StartingInstallsTheTrackingAndTheReceiverOutlivesSceneChanges) {
  EXPECT_TRUE(TrackingService::IsInstalled());
  ASSERT_TRUE(engine::SceneManager::LoadScene("second"));
  world.Step(2);
  EXPECT_NE(receiver, nullptr);
  EXPECT_FALSE(Logged(kKey)) << "the developer key is never logged";
}

TEST_F(InstallAttributionReceiverTest, EachCallbackLogsItsEventNameAndNeverTheReportedText) {
  struct Case {
    void (InstallAttributionReceiver::*callback)(const std::string&);
    const char* event;
    // Entries expected after the call. Zero means the size is not checked: a failure callback does
    // not parse, so the earlier report's 3 entries remain.
    std::size_t parsed;
  };
  const Case cases[] = {
      {&InstallAttributionReceiver::onConversionDataSuccess, "didReceiveConversionData", 3},
      {&InstallAttributionReceiver::onConversionDataFail, "didReceiveConversionDataWithError", 0},
      {&InstallAttributionReceiver::onAppOpenAttribution, "onAppOpenAttribution", 3},
      {&InstallAttributionReceiver::onAppOpenAttributionFailure, "onAppOpenAttributionFailure", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    // The search matches parts of messages, so lines from the previous callback must not be left
    // to satisfy it.
    world.ClearLogs();
    ((*receiver).*c.callback)(kReport);
    EXPECT_TRUE(Logged(c.event));
    EXPECT_FALSE(Logged("sample-network"));
    EXPECT_FALSE(Logged("Non-organic"));
    if (c.parsed > 0) {
      EXPECT_EQ(receiver->LastReportSize(), c.parsed);
    }
  }
}

TEST_F(InstallAttributionReceiverTest, AReportThatIsNoMapIsLoggedByNameAndKeptEmpty) {
  // Covers text that does not parse, a valid array that is no map, an object cut short and nesting
  // beyond the parser's limit of 16.
  for (const char* text :
       {"", "not json", "[1,2]", "{\"a\":", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"}) {
    SCOPED_TRACE(text);
    world.ClearLogs();
    // Fills the map with 3 entries first, so a size of 0 afterwards proves that the bad report
    // cleared them.
    receiver->onConversionDataSuccess(kReport);
    receiver->onAppOpenAttribution(text);
    EXPECT_EQ(receiver->LastReportSize(), 0u);
    EXPECT_TRUE(Logged("onAppOpenAttribution is not a key-value map"));
  }
}

TEST(PushNotificationBehaviourTest, ItConfiguresTheNoneKindOnceWhenMade) {
  engine::testing::World world;
  auto made = PushNotificationConfiguratorBase::CreateInstance();
  EXPECT_NE(dynamic_cast<PushNotificationConfiguratorNone*>(made.get()), nullptr);
  engine::Ref<PushNotificationBehaviour> behaviour =
      engine::GameObject::Create("Push")->AddComponent<PushNotificationBehaviour>();
  ASSERT_NE(behaviour, nullptr);
  // Read straight after the component was added, with no step between, so the configuration cannot
  // have waited for a frame.
  EXPECT_NE(dynamic_cast<const PushNotificationConfiguratorNone*>(behaviour->Configurator()), nullptr);
}

}  // namespace
