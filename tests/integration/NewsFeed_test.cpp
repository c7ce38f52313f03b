// The news document and its pictures from the stand-in asset host.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "FramePump.h"
#include "devserver/DevServer.h"
#include "devserver/FeedsApi.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "feeds/news/NewsData.h"
#include "feeds/news/UiMarkupParser.h"

namespace {
namespace fs = std::filesystem;

class NewsFeedTest : public ::testing::Test {
 protected:
  static fs::path Host() { return fs::temp_directory_path() / ("news_it_" + std::to_string(::getpid())); }

  void SetUp() override {
    engine::EngineRuntime::Install();
    fs::remove_all(Host());
    std::string error;
    ASSERT_TRUE(devserver::FeedsApi::PublishNews(engine::testing::SourceRoot() / "data/sample/news", Host(), &error))
        << error;
    devserver::DevServerOptions options;
    options.assetsDir = Host();
    server = std::make_unique<devserver::DevServer>(options);
    ASSERT_TRUE(server->Start(&error)) << error;
    engine::Settings settings =
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string());
    settings.Overlay(nlohmann::json{{"assets", {{"baseUrl", server->BaseUrl() + "/assets/"}}}});
    engine::Settings::SetCurrent(settings);
  }
  void TearDown() override {
    server->Stop();
    fs::remove_all(Host());
  }

  bool Pump(const std::function<bool()>& done, int maxFrames = 1500) {
    return frame_pump::PumpFrames(
        world, [] {}, done, maxFrames, 0.01f);
  }

  // Updates the repository; true on success, false on failure, none when nothing came.
  std::optional<bool> Update(WebNewsDataRepository& repository) {
    std::optional<bool> result;
    repository.UpdateAsync([&](INewsDataRepository&) { result = true; }, [&](std::exception_ptr) { result = false; });
    Pump([&] { return result.has_value(); });
    return result;
  }

  engine::testing::World world;
  std::unique_ptr<devserver::DevServer> server;
};

TEST_F(NewsFeedTest, TheNewsDocumentArrivesSortedAndItsWebPictureIsSizedFromTheHost) {
  auto repository = std::make_shared<WebNewsDataRepository>(WebNewsDataRepository::DefaultUrl());
  ASSERT_EQ(Update(*repository), true);
  const auto news = repository->GetNewsDataList();
  ASSERT_EQ(news.size(), 2u);
  EXPECT_EQ(news[0]->Id(), "1002");
  EXPECT_EQ(news[1]->Tag(), NewsTag::Maintenance);

  auto label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
  pav::markup::UiMarkupParser parser;
  parser.SourceText = label;
  parser.SourceRichText = label;
  const auto parts = parser.Parse(news[0]->Message());
  ASSERT_EQ(parts.size(), 3u);
  auto picture = parts[1]->GetComponent<engine::RawImage>();
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(picture->enabled());
  ASSERT_TRUE(Pump([&] { return picture->enabled(); }));
  EXPECT_EQ(picture->textureSize(), (engine::Vector2{600.f, 200.f}));
}

TEST_F(NewsFeedTest, AMissingOrSlowDocumentFailsAndLeavesTheListEmpty) {
  auto missing = std::make_shared<WebNewsDataRepository>(server->BaseUrl() + "/assets/res/information/news/9/news.json");
  EXPECT_EQ(Update(*missing), false);
  EXPECT_TRUE(world.HasLog("Faild to get news from "));

  server->Faults().Add("/assets/res/information/news/0/news.json", devserver::Fault::Delay(3000));
  auto slow = std::make_shared<WebNewsDataRepository>(WebNewsDataRepository::DefaultUrl());
  slow->TimeoutMs = 200;
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(Update(*slow), false);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2500)) << "the time-out ends it";
  EXPECT_TRUE(slow->GetNewsDataList().empty());
}

}  // namespace
