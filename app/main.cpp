// The headless client. Runs the engine loop on the embedded stand-in server unless --server names
// a real one, and prints what the player would see.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  CLI::App app{"Headless tower-defence RPG client"};
  std::string server;
  std::string dataDir;
  std::string settings = "data/settings/local.json";
  std::string script;
  std::string until;
  int frames = 300;
  app.add_option("--server", server, "Game-server base address (default: the embedded stand-in server)");
  app.add_option("--data-dir", dataDir, "Persistent data directory (default: a fresh temporary one)");
  app.add_option("--settings", settings, "Settings file");
  app.add_option("--script", script, "A file of touches to play");
  app.add_option("--until", until, "Stop once this stage is reached");
  app.add_option("--frames", frames, "Frames to run at most")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);

  std::printf("client: settings %s\n", settings.c_str());
  if (!server.empty()) std::printf("client: --server is not used yet: no server requests are made\n");
  if (!script.empty()) std::printf("client: --script is not used yet: no screens take touches\n");
  if (!until.empty()) std::printf("client: --until is not used yet: no stages exist\n");
  std::printf("client: ran 0 of %d frames; summary: nothing to run yet\n", frames);
  return 0;
}
