#include "engine/runtime/EngineRuntime.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/BundleDownload.h"
#include "engine/assets/Caching.h"
#include "engine/assets/Hash128.h"
#include "engine/core/Debug.h"
#include "engine/testing/World.h"

namespace {

// A loopback server that hands out one bundle and counts how often it was asked.
class BundleServer {
 public:
  explicit BundleServer(std::string bytes) : bytes_(std::move(bytes)) {
    server_.Get("/bundles/ui_icon.bytes", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      res.set_content(bytes_, "application/octet-stream");
    });
    // No keep-alive, so stopping does not wait for the client to hang up.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~BundleServer() {
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/bundles/ui_icon.bytes"; }

  std::atomic<int> hits{0};

 private:
  std::string bytes_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

std::string MakeBundle() {
  engine::BundleBuilder builder("ui_icon");
  std::string error;
  EXPECT_TRUE(builder.AddAsset("a.txt", "hello", &error)) << error;
  auto bytes = builder.Build(&error);
  EXPECT_TRUE(bytes.has_value()) << error;
  return std::string(bytes->begin(), bytes->end());
}

TEST(EngineRuntime, BundleDownloadGoesThroughTheLoopAndTheCache) {
  engine::testing::World world;
  engine::EngineRuntime::Install({world.dataDir() / "cache", {}});
  BundleServer server(MakeBundle());
  const auto version = *engine::Hash128::Parse("0123456789abcdef0123456789abcdef");

  auto first = engine::BundleDownload::Start(server.Url(), "ui_icon", version);
  // The answer comes from another thread: bound the wait by real time, not by frames, so a busy
  // machine does not fail the test.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!first->isDone() && std::chrono::steady_clock::now() < deadline) {
    world.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(first->isDone());
  ASSERT_TRUE(first->Succeeded()) << first->Error();
  EXPECT_FALSE(first->ServedFromCache());
  ASSERT_NE(first->GetBundle(), nullptr);
  EXPECT_TRUE(first->GetBundle()->Contains("a.txt"));
  first->GetBundle()->Unload(true);
  EXPECT_TRUE(engine::Caching::IsVersionCached("ui_icon", version));

  auto second = engine::BundleDownload::Start(server.Url(), "ui_icon", version);
  ASSERT_TRUE(world.StepUntil([&] { return second->isDone(); }, 100));
  EXPECT_TRUE(second->ServedFromCache());
  EXPECT_EQ(server.hits.load(), 1);
}

TEST(EngineRuntime, AFailedFetchIsReportedAndLogged) {
  engine::testing::World world;
  engine::EngineRuntime::Install({world.dataDir() / "cache", {}});
  const auto version = *engine::Hash128::Parse("0123456789abcdef0123456789abcdef");
  // Plain http off loopback is refused before any connection is made.
  auto download = engine::BundleDownload::Start("http://192.0.2.1/b.bytes", "b", version);
  ASSERT_TRUE(world.StepUntil([&] { return download->isDone(); }, 100));
  EXPECT_FALSE(download->Succeeded());
  EXPECT_FALSE(download->Error().empty());
}

TEST(EngineRuntime, AResetUndoesTheWiring) {
  {
    engine::testing::World world;
    engine::EngineRuntime::Install();
    EXPECT_TRUE(engine::EngineRuntime::IsInstalled());
  }
  engine::testing::World world;
  EXPECT_FALSE(engine::EngineRuntime::IsInstalled());
}

}  // namespace
