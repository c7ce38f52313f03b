// The local stand-in server as a program: the game-server API with the platform login and the
// sample account, the platform store and the asset host, on 127.0.0.1 until SIGINT or SIGTERM.
// A client run with --server <the printed address> walks the same road as the embedded run.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <pthread.h>
#include <string>
#include <system_error>

#include "devserver/LocalServer.h"
#include "engine/core/ErrorLine.h"

// Exits with 0 after a stop signal or a request for help, 1 when the data folder or the server
// can't be set up, and 2 for bad options.
int main(int argc, char** argv) {
  CLI::App app{"Local stand-in game server, platform store and asset host (loopback only)"};
  app.footer(
      "Start it from the repository root (the default --sample and --settings are relative to the current\n"
      "folder), e.g.  build/release/devserver/devserver --port 8080 --data-dir /tmp/dev\n"
      "It prints \"devserver listening on http://127.0.0.1:PORT\" once it serves, and stops on SIGINT\n"
      "(Ctrl-C) or SIGTERM. A port another program already listens on is refused.\n"
      "Point the client at it:  scripts/run --server http://127.0.0.1:PORT --data-dir /tmp/client\n"
      "The accounts live in DATA-DIR/accounts: to reset them, stop the server and remove that folder\n"
      "(and the client's --data-dir, whose saves name the old account). Without --data-dir every start\n"
      "is fresh.");
  devserver::LocalServerOptions options;
  std::string dataDir;
  // The options bind to these strings by reference and parse writes into them. Starting from the
  // values in LocalServerOptions keeps those defaults when an option isn't given.
  std::string sample = options.sampleAssets.string();
  std::string prebuilt;
  std::string settings = options.settingsFile;
  app.add_option("--port", options.port, "port on 127.0.0.1 (0: any free port)")->check(CLI::Range(0, 65535));
  app.add_option("--data-dir", dataDir,
                 "folder of the account store and the built bundles (default: a fresh "
                 "temporary one, removed at the end)");
  app.add_option("--sample", sample, "asset folder built into the served bundles")->check(CLI::ExistingDirectory);
  app.add_option("--assets", prebuilt, "serve this folder of bundles and bundle lists instead")
      ->check(CLI::ExistingDirectory);
  app.add_option("--bundle-version", options.bundleVersion, "the bundle version the server names");
  app.add_option("--settings", settings, "settings file (signing secret, bundle key)")->check(CLI::ExistingFile);
  std::string tlsCertificate;
  std::string tlsKey;
  auto* certOption = app.add_option("--tls-cert", tlsCertificate, "serve HTTPS with this PEM certificate (with --tls-key)")
                         ->check(CLI::ExistingFile);
  auto* keyOption = app.add_option("--tls-key", tlsKey, "the certificate's PEM private key")->check(CLI::ExistingFile);
  // Each option needs the other, so a certificate without its key, or a key without its
  // certificate, is already refused while parsing.
  certOption->needs(keyOption);
  keyOption->needs(certOption);
  app.failure_message([](const CLI::App*, const CLI::Error& e) {
    return "devserver: " + std::string(e.what()) + " (devserver --help lists the options)\n";
  });
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help also arrives as a ParseError. exit prints the matching text and returns 0 for help,
    // while the library's various error codes are folded into 2.
    return app.exit(e) == 0 ? 0 : 2;
  }

  std::filesystem::path data = dataDir;
  const bool temporary = dataDir.empty();
  if (temporary) {
    std::string pattern = (std::filesystem::temp_directory_path() / "devserver-XXXXXX").string();
    // mkdtemp replaces the six X in the string's own buffer, so afterwards pattern holds the path
    // of the new folder.
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::cerr << "devserver: cannot make a data directory" << std::endl;
      return 1;
    }
    data = pattern;
  }
  options.dataDir = data;
  options.sampleAssets = sample;
  options.prebuiltAssets = prebuilt;
  options.settingsFile = settings;
  options.tlsCertificate = tlsCertificate;
  options.tlsPrivateKey = tlsKey;

  // Block the stop signals before any thread starts, so they all inherit the mask and the main
  // thread alone takes the signal in sigwait.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  int code = 0;
  {
    // The inner block ends the server's life before the temporary folder is removed below, so its
    // files aren't deleted while it still exists.
    devserver::LocalServer server(options);
    const bool started = server.Start();
    // Warnings are printed before the result is looked at, so they also appear when the start
    // failed.
    for (const auto& warning : server.Warnings()) engine::WriteErrorLine("devserver: warning: " + warning);
    if (!started) {
      for (const auto& error : server.Errors()) engine::WriteErrorLine("devserver: " + error);
      code = 1;
    } else {
      for (const auto& line : server.Report()) std::cout << "devserver: " << line << std::endl;
      // Printed only after a successful start and flushed by endl, so a script waiting for this
      // line sees it at once even through a pipe.
      std::cout << "devserver listening on " << server.BaseUrl() << std::endl;
      int received = 0;
      // Blocks until SIGINT or SIGTERM is pending. One that arrived during Start stays pending
      // under the mask and is taken here at once, so an early Ctrl-C still leads to an orderly
      // stop.
      sigwait(&stopSignals, &received);
      std::cout << "devserver stopping (signal " << received << ", " << server.Server().Log().Entries().size()
                << " requests served)" << std::endl;
      server.Stop();
    }
  }
  std::error_code ec;
  // Only a folder made by this run is removed; one given with --data-dir stays. The error_code
  // overload doesn't throw on a file system error, and a failed removal leaves the exit code as it
  // was.
  if (temporary) std::filesystem::remove_all(data, ec);
  return code;
}
