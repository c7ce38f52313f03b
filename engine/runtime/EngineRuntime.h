#pragma once

#include <filesystem>
#include <string>

namespace engine::net {
class HttpClient;
}

namespace engine {

struct RuntimeOptions {
  // Where downloaded resource bundles are kept; empty keeps "<persistent data>/BundleCache".
  std::filesystem::path bundleCacheFolder;
  // CA bundle for TLS checks; empty uses the system's.
  std::string caBundlePath;
};

// Joins the separately built engine services: their per-frame work goes into the player loop,
// their logs into Debug, and bundle downloads through the shared HTTP client. A world reset
// undoes all of it, so tests and the app call Install after every reset.
class EngineRuntime {
 public:
  static void Install(const RuntimeOptions& options = {});
  static bool IsInstalled();
  // The shared client for engine-level fetches (bundles, pictures, documents).
  static net::HttpClient& Http();
  // Replaces the shared client by one that checks servers against this CA bundle (empty: the
  // system's); calls still open on the old one are abandoned.
  static void UseCaBundle(const std::string& caBundlePath);
};

}  // namespace engine
