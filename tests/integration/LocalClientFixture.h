#pragma once

// The client against the stand-in server in one process, as the home and title tests use it: the
// server with the sample account (and the sample bundles on its asset host when asked), the
// client wired to it and started at its boot scene, frames pumped until something holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "FramePump.h"
#include "boot/BootScenes.h"
#include "boot/BootTestSupport.h"
#include "boot/ClientWiring.h"
#include "boot/title/TitleScene.h"
#include "devserver/DevServer.h"
#include "devserver/PlatformStore.h"
#include "devserver/SampleBundles.h"
#include "devserver/TitleRoadHost.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "home/HomeScene.h"

class LocalClientFixture : public ::testing::Test {
 protected:
  LocalClientFixture(const std::string& name, bool withBundles)
      : dir_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))),
        server_(devserver::DevServerOptions{0, withBundles ? dir_ / "host" : std::filesystem::path(), "/assets",
                                            dir_ / "devserver"}),
        withBundles_(withBundles) {}

  // The server, its sample account and the platform's profile; `settings_` points at it.
  void StartServer() {
    std::string error;
    const std::string settingsFile = (engine::testing::SourceRoot() / "data/settings/local.json").string();
    if (withBundles_) {
      // The home's state screens come from the asset host: without them no state can be entered.
      const auto built = devserver::BuildSampleBundles(engine::testing::SourceRoot() / "data/sample/assets", dir_ / "host",
                                                       "1", settingsFile);
      ASSERT_TRUE(built.ok) << (built.errors.empty() ? "" : built.errors.front());
    }
    ASSERT_TRUE(server_.Start(&error)) << error;
    settings_ = engine::Settings::LoadFile(settingsFile);
    nlohmann::json overlay{{"server", {{"apiBaseUrl", server_.BaseUrl()}}},
                           {"platform", {{"storeBaseUrl", server_.BaseUrl()}}}};
    if (withBundles_) overlay["assets"] = {{"baseUrl", server_.BaseUrl() + "/assets/"}};
    settings_.Overlay(overlay);
    engine::Settings::SetCurrent(settings_);
    host_ = std::make_unique<devserver::TitleRoadHost>(server_.Routes(), *server_.Accounts(),
                                                       settings_.GetString("server.secrets.rsaSigningSecret"));
    ASSERT_TRUE(host_->Ready());
    // The platform's profile answers the nickname of the settings, as the local server's does.
    store_ = std::make_unique<devserver::PlatformStore>(server_.Routes());
    store_->SetNickname(settings_.GetString("platform.zuvLibrary.standIn.nickname"));
  }
  // The client, wired to the server and at its boot scene; `beforeWiring` runs once the engine
  // is up and before the composition root binds the services.
  void StartClient(const std::function<void()>& beforeWiring = {}) {
    engine::EngineRuntime::Install();
    boot_test::UseRepoResources();
    engine::Application::SetPersistentDataPath(dir_.string());
    if (beforeWiring) beforeWiring();
    ASSERT_TRUE(wiring_.Install(settings_));
    BootScenes::Register();
    ASSERT_TRUE(engine::SceneManager::LoadScene("boot"));
  }
  void TearDown() override {
    server_.Stop();
    if (HasFailure()) {
      PrintOnFailure();
      for (const auto& p : Paths()) std::printf("path: %s\n", p.c_str());
      for (const auto& l : world_.Logs()) std::printf("log: %s\n", l.message.c_str());
    }
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // What a failed test prints before the server's paths and the log.
  virtual void PrintOnFailure() {}
  // What each frame does after the world's step.
  virtual void AfterStep() { wiring_.Poll(); }

  // Frames as the client runs them, delivering HTTP answers, until pred holds (bounded).
  bool Pump(const std::function<bool()>& pred, int maxFrames = 8000) {
    return frame_pump::PumpFrames(
        world_, [this] { AfterStep(); }, pred, maxFrames);
  }
  // Arrival comes before the home's entry flow has entered and shown its first state; the player
  // can touch nothing until then, so neither may the test.
  bool RunToHome() {
    bool shown = false;
    HomeScene::SetShownListener([&shown](const std::string&) { shown = true; });
    const bool home = Pump([&shown] {
      if (shown) return true;
      engine::Ref<TitleScene> title = TitleScene::Current();
      if (!HomeScene::Arrived() && title != nullptr && !title->WaitingFor().empty()) title->Touch(title->WaitingFor());
      return false;
    });
    HomeScene::SetShownListener(nullptr);
    return home;
  }
  std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (const auto& entry : server_.Log().Entries()) paths.push_back(entry.path);
    return paths;
  }
  long Count(const std::string& path) {
    const auto paths = Paths();
    return std::count(paths.begin(), paths.end(), path);
  }

  engine::testing::World world_;
  std::filesystem::path dir_;
  devserver::DevServer server_;
  engine::Settings settings_;
  std::unique_ptr<devserver::TitleRoadHost> host_;
  std::unique_ptr<devserver::PlatformStore> store_;
  ClientWiring wiring_;

 private:
  bool withBundles_;
};
