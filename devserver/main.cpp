// The local stand-in server as a program: serves on 127.0.0.1 until SIGINT or SIGTERM.
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <pthread.h>

#include "devserver/DevServer.h"

int main(int argc, char** argv) {
  CLI::App app{"Local stand-in game server and asset host (loopback only)"};
  devserver::DevServerOptions options;
  app.add_option("--port", options.port, "port on 127.0.0.1 (0: any free port)")->check(CLI::Range(0, 65535));
  app.add_option("--assets", options.assetsDir, "folder of bundles and bundle lists to serve")->check(CLI::ExistingDirectory);
  app.add_option("--assets-prefix", options.assetsPrefix, "URL prefix of the asset host");
  app.add_option("--data-dir", options.dataDir, "folder of the account store");
  CLI11_PARSE(app, argc, argv);

  // Block the stop signals before any thread starts, so they all inherit the mask and the main
  // thread alone takes the signal in sigwait.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  devserver::DevServer server(options);
  std::string error;
  if (!server.Start(&error)) {
    std::cerr << "devserver: " << error << std::endl;
    return 1;
  }
  std::cout << "devserver listening on " << server.BaseUrl() << std::endl;

  int received = 0;
  sigwait(&stopSignals, &received);
  std::cout << "devserver stopping (signal " << received << ")" << std::endl;
  server.Stop();
  return 0;
}
