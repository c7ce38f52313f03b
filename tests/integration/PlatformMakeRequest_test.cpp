// The platform store SDK's signed request, through the Android library stand-in, against the
// stand-in server on an ephemeral loopback port.
#include <gtest/gtest.h>
#include "engine/testing/SourceRoot.h"

#include <filesystem>
#include <mutex>

#include "boot/sdk/ZuvAndroidLibraryStandIn.h"
#include "boot/sdk/ZuvSdk.h"
#include "devserver/DevServer.h"
#include "engine/json/Json.h"
#include "engine/settings/Settings.h"
#include "engine/testing/World.h"

namespace {

std::filesystem::path LocalSettingsPath() { return engine::testing::SourceRoot() / "data/settings/local.json"; }

TEST(PlatformMakeRequest, ThePostDataReachesTheServerAndItsAnswerComesBack) {
  engine::testing::World world;
  engine::Settings::SetCurrent(engine::Settings::LoadFile(LocalSettingsPath().string()));
  devserver::DevServer server({});
  std::mutex mutex;
  std::string received;
  server.Routes().Add("POST", "/platform/login", [&](const devserver::Request& request) {
    std::lock_guard<std::mutex> lock(mutex);
    received = request.body;
    devserver::Response response = devserver::Response::Json(201, R"({"login":"ok"})");
    response.headers.Add("x-probe", "7");
    return response;
  });
  std::string error;
  ASSERT_TRUE(server.Start(&error)) << error;

  ASSERT_TRUE(ZuvAndroidLibraryStandIn::Install());
  ZuvSdk::Initialize();
  tsl::ordered_map<std::string, std::string> post;
  post["user"] = "a b";
  post["code"] = "7";
  engine::Task<Zuv::Games::Store::OsapiMakeRequestResult> task =
      ZuvSdk::MakeRequest(server.BaseUrl() + "/platform/login", post);
  ASSERT_TRUE(world.StepUntil([&] { return task.IsCompleted(); }, 10));
  const Zuv::Games::Store::OsapiMakeRequestResult result = task.GetResult();
  server.Stop();

  EXPECT_FALSE(result.Error.has_value());
  EXPECT_EQ(result.Response.Rc, 201);
  EXPECT_EQ(result.Response.Body, R"({"login":"ok"})");
  EXPECT_EQ(result.Response.Headers.count("x-probe"), 1u);
  std::lock_guard<std::mutex> lock(mutex);
  EXPECT_EQ(received, "user=a+b&code=7");
}

}  // namespace
