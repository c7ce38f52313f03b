#include "engine/runtime/EngineRuntime.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/assets/AssetLog.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/BundleDownload.h"
#include "engine/assets/Caching.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/PlatformLog.h"

namespace engine {
namespace {

constexpr std::int64_t kMaxBundleBytes = std::int64_t{1} << 30;

struct RuntimeState {
  std::unique_ptr<net::HttpClient> http;
  bool installed = false;
};

// A reset drops the client, which aborts its transfers without calling back.
RuntimeState& State() { return ResettableStatic<RuntimeState>(); }

void LogHttp(net::HttpLogLevel level, const std::string& message) {
  if (level == net::HttpLogLevel::Warning) {
    Debug::LogWarning(message);
  } else {
    Debug::Log(message);
  }
}

void LogAsset(AssetLogLevel level, const std::string& message) {
  switch (level) {
    case AssetLogLevel::Info: Debug::Log(message); break;
    case AssetLogLevel::Warning: Debug::LogWarning(message); break;
    case AssetLogLevel::Error: Debug::LogError(message); break;
  }
}

}  // namespace

void EngineRuntime::Install(const RuntimeOptions& options) {
  RuntimeState& state = State();
  state.http = std::make_unique<net::HttpClient>(net::HttpClientOptions{options.caBundlePath, &LogHttp});

  SetAssetLogSink(&LogAsset);
  platform::PlatformLog::SetSink([](const std::string& message) { Debug::LogWarning(message); });

  const std::filesystem::path cache = options.bundleCacheFolder.empty()
                                          ? std::filesystem::path(Application::persistentDataPath()) / "BundleCache"
                                          : options.bundleCacheFolder;
  Caching::SetCacheFolder(cache);
  BundleDownload::SetFetchFunction([](const std::string& url, BundleDownload::FetchDone done) {
    net::HttpRequest request;
    request.method = net::HttpMethod::Get;
    request.url = url;
    // Bundles are far larger than API answers: a longer limit and a generous size cap.
    request.timeout = std::chrono::milliseconds(60000);
    request.maxBodyBytes = kMaxBundleBytes;
    Http().Send(std::move(request), [done = std::move(done)](const net::HttpResult& result) {
      if (result.Failed()) {
        done(std::nullopt, result.error.empty() ? net::HttpResultKindName(result.kind) : result.error);
      } else {
        done(result.body, {});
      }
    });
  });

  if (!PlayerLoop::HasSystem("net.http")) {
    PlayerLoop::AddSystem(LoopPhase::EarlyUpdate, "net.http", [] {
      if (State().http) State().http->Poll();
    });
  }
  if (!PlayerLoop::HasSystem("assets.operations")) {
    PlayerLoop::AddSystem(LoopPhase::PreUpdate, "assets.operations", [] { AssetOperations::Update(); });
  }
  state.installed = true;
}

bool EngineRuntime::IsInstalled() { return State().installed; }

net::HttpClient& EngineRuntime::Http() {
  RuntimeState& state = State();
  if (!state.http) state.http = std::make_unique<net::HttpClient>(net::HttpClientOptions{{}, &LogHttp});
  return *state.http;
}

void EngineRuntime::UseCaBundle(const std::string& caBundlePath) {
  State().http = std::make_unique<net::HttpClient>(net::HttpClientOptions{caBundlePath, &LogHttp});
}

}  // namespace engine
