// The headless client. Runs the engine loop on the virtual clock against the embedded local
// stand-in server (or the server given with --server) and prints what the player would see.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "boot/BootScenes.h"
#include "boot/ClientWiring.h"
#include "boot/cInit.h"
#include "boot/title/TitleAccountSummary.h"
#include "home/HomeScene.h"
#include "boot/title/TitleScene.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "engine/video/VideoPlayer.h"
#include "ui/pages/DialogMonitor.h"

#ifdef PAV_HAVE_DEVSERVER
#include "devserver/LocalServer.h"
#endif

namespace {

std::filesystem::path FreshDataDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "game-client-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

// A dialog text on one output line.
std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += " / ";
    } else if (c != '\r') {
      out += c;
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Headless tower-defence RPG client"};
  std::string server;
  std::string dataDir;
  std::string settingsPath = "data/settings/local.json";
  std::string script;
  std::string until;
  int frames = 6000;
  app.add_option("--server", server, "Game-server base address (default: the embedded stand-in server)");
  std::string assets;
  app.add_option("--assets", assets, "Asset host address with --server (default: <server>/assets/, as the stand-in serves it)");
  app.add_option("--data-dir", dataDir, "Persistent data directory (default: a fresh temporary one)");
  app.add_option("--settings", settingsPath, "Settings file");
  app.add_option("--script", script, "A file of touches to play");
  app.add_option("--until", until, "Stop once this stage is reached");
  app.add_option("--frames", frames, "Frames to run at most")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);

  try {
    engine::Settings::SetCurrent(engine::Settings::LoadFile(settingsPath));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "client: cannot read settings %s: %s\n", settingsPath.c_str(), e.what());
    return 2;
  }
  std::printf("client: settings %s\n", settingsPath.c_str());

  std::filesystem::path data = dataDir.empty() ? FreshDataDir() : std::filesystem::path(dataDir);
  std::error_code ec;
  std::filesystem::create_directories(data, ec);
  if (data.empty() || ec) {
    std::fprintf(stderr, "client: cannot use data directory %s\n", data.string().c_str());
    return 2;
  }
  engine::Application::SetPersistentDataPath(data.string());
  std::printf("client: data directory %s\n", data.string().c_str());

  std::string assetsUrl = assets;
#ifdef PAV_HAVE_DEVSERVER
  std::unique_ptr<devserver::LocalServer> local;
  if (server.empty()) {
    devserver::LocalServerOptions options;
    options.dataDir = data / "devserver";
    options.settingsFile = settingsPath;
    local = std::make_unique<devserver::LocalServer>(options);
    const bool started = local->Start();
    for (const auto& warning : local->Warnings()) std::fprintf(stderr, "client: local server: %s\n", warning.c_str());
    if (!started) {
      for (const auto& e : local->Errors()) std::fprintf(stderr, "client: local server: %s\n", e.c_str());
      return 1;
    }
    for (const auto& line : local->Report()) std::printf("client: local server: %s\n", line.c_str());
    server = local->BaseUrl();
    assetsUrl = local->AssetsUrl();
    std::printf("client: local stand-in server on %s\n", server.c_str());
  }
#endif
  if (!server.empty()) {
    // The stand-in server's layout: the platform store beside the API, the assets under /assets/.
    while (!server.empty() && server.back() == '/') server.pop_back();
    if (assetsUrl.empty()) assetsUrl = server + "/assets/";
    engine::Settings settings = engine::Settings::Current();
    settings.Overlay(nlohmann::json{{"server", {{"apiBaseUrl", server}}}});
    settings.Overlay(nlohmann::json{{"assets", {{"baseUrl", assetsUrl}}}});
    settings.Overlay(nlohmann::json{{"platform", {{"storeBaseUrl", server}}}});
    engine::Settings::SetCurrent(settings);
    std::printf("client: asset host %s\n", assetsUrl.c_str());
  }
  std::printf("client: game server %s\n", server.c_str());
  std::string movieUrl;
  if (!assetsUrl.empty()) {
    std::string host = assetsUrl;
    while (!host.empty() && host.back() == '/') host.pop_back();
    movieUrl = host + TitleScene::MovieFile;
  }
  // Touch targets, one a line: logo, sound, movie, title, download; or title-page buttons
  // (title.info, title.cacheclear, title.cooperation, title.accountdelete, title.option,
  // title.twitter), the cache-clear confirmation's popup.yes and popup.no, the quit question's
  // quit.yes and quit.no, the sound notice's sound.option and the option page's option.close.
  std::deque<std::string> touches;
  const bool scripted = !script.empty();
  if (scripted) {
    std::ifstream in(script);
    if (!in) {
      std::fprintf(stderr, "client: cannot read the touch script %s\n", script.c_str());
      return 2;
    }
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] != '#') touches.push_back(line);
  }

  engine::Debug::SetEcho(true);
  engine::EngineRuntime::Install();
  // What the embedded asset host answers for the opening movie: a clip of two seconds.
  if (!movieUrl.empty()) engine::VideoPlayer::RegisterUrl(movieUrl, 2.0);

  // Scene changes are printed here, not through the engine log, which the start-up switches off.
  int sceneChanges = 0;
  engine::SceneManager::sceneLoaded().Add([&sceneChanges](engine::Scene scene, engine::LoadSceneMode mode) {
    ++sceneChanges;
    std::printf("client: frame %d: scene \"%s\" loaded (%s)\n", engine::Time::frameCount(), scene.name().c_str(),
                mode == engine::LoadSceneMode::Single ? "single" : "additive");
  });
  ClientWiring wiring;
  if (!wiring.Install(engine::Settings::Current())) {
    std::fprintf(stderr, "client: the game server %s cannot be used\n", server.c_str());
    return 2;
  }
  wiring.Link().Services()->OnCall = [](const std::string& call) {
    std::printf("client: frame %d:   call %s\n", engine::Time::frameCount(), call.c_str());
  };
  // Every dialog the player would see, errors included; the engine log is off after start-up.
  DialogMonitor::SetListener([](const DialogMonitor::Dialog& dialog) {
    std::string line = "dialog";
    if (!dialog.title.empty()) line += " \"" + OneLine(dialog.title) + "\"";
    line += ": " + (dialog.message.empty() ? std::string("(no message)") : OneLine(dialog.message));
    for (const std::string& button : dialog.buttons) line += " [" + OneLine(button) + "]";
    std::printf("client: frame %d: %s\n", engine::Time::frameCount(), line.c_str());
  });
  std::string lastStage;
  TitleScene::SetStageListener([&lastStage](const std::string& stage) {
    lastStage = stage;
    std::printf("client: frame %d: title: %s\n", engine::Time::frameCount(), stage.c_str());
  });
  std::string summary;
  HomeScene::SetArrivalListener([&summary](const std::string& s) {
    summary = s;
    std::printf("client: frame %d: home scene reached\n", engine::Time::frameCount());
  });
  std::string shown;
  HomeScene::SetShownListener([&shown](const std::string& s) {
    shown = s;
    std::printf("client: frame %d: %s\n", engine::Time::frameCount(), s.c_str());
  });
  BootScenes::Register();
  if (!engine::SceneManager::LoadScene("boot")) {
    std::fprintf(stderr, "client: the boot scene did not load\n");
    return 1;
  }
  cInit::Bootstrap();
  if (engine::Application::isQuitRequested()) std::printf("client: start-up check failed; quitting\n");

  const double frameSeconds = 1.0 / 30.0;
  int ran = 0;
  while (ran < frames && !engine::Application::isQuitRequested()) {
    engine::PlayerLoop::RunFrame(frameSeconds);
    wiring.Poll();
    // The server answers in real time; give it a moment each frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++ran;
    engine::Ref<TitleScene> title = TitleScene::Current();
    if (title != nullptr && !title->WaitingFor().empty()) {
      const std::string target = title->WaitingFor();
      if (scripted && !touches.empty() && touches.front() == target) {
        touches.pop_front();
        std::printf("client: frame %d: touch %s (script)\n", ran, target.c_str());
        title->Touch(target);
      } else if (scripted && !touches.empty() && TitleScene::IsButtonName(touches.front())) {
        // A button waits in the script until it can be pressed (a popup opens a few frames later).
        const std::string button = touches.front();
        if (title->Press(button)) {
          touches.pop_front();
          std::printf("client: frame %d: press %s (script)\n", ran, button.c_str());
        }
      } else if (!scripted && target != "logo" && target != "movie") {
        // Without a script, tap where a player must; the logo and the movie end by themselves.
        std::printf("client: frame %d: touch %s\n", ran, target.c_str());
        title->Touch(target);
      }
    }
    if (!until.empty() && lastStage.find(until) != std::string::npos) break;
    // Home is reached once its first state has been entered and shown.
    if (HomeScene::Arrived() && summary.size() > 0 && !shown.empty()) break;
    if (ran % 30 == 0) std::printf("client: frame %d, game time %.2f s\n", ran, engine::Time::time());
  }

#ifdef PAV_HAVE_DEVSERVER
  std::size_t requests = local ? local->Server().Log().Entries().size() : 0;
  if (local) local->Stop();
  std::printf("client: summary: %d frames, %.2f s of game time, %d scene loads, %zu server requests\n", ran,
              engine::Time::time(), sceneChanges, requests);
#else
  std::printf("client: summary: %d frames, %.2f s of game time, %d scene loads\n", ran, engine::Time::time(),
              sceneChanges);
#endif
  if (!summary.empty()) {
    std::printf("client: account loaded: %s\n", summary.c_str());
    if (!shown.empty()) std::printf("client: %s\n", shown.c_str());
  } else {
    std::printf("client: the home scene was not reached\n");
  }
  if (dataDir.empty()) std::filesystem::remove_all(data, ec);
  return engine::Application::exitCode();
}
