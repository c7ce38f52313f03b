#include "engine/assets/AssetLog.h"

#include "engine/core/StaticReset.h"

#include <cstdio>

namespace engine {
namespace {

AssetLogSink& Sink() {
  static AssetLogSink* sink = [] {
    auto* s = new AssetLogSink();
    RegisterStaticReset([s] { *s = nullptr; });
    return s;
  }();
  return *sink;
}

}  // namespace

void SetAssetLogSink(AssetLogSink sink) { Sink() = std::move(sink); }

void AssetLog(AssetLogLevel level, const std::string& message) {
  if (auto& sink = Sink()) {
    sink(level, message);
    return;
  }
  if (level == AssetLogLevel::Info) return;
  std::fprintf(stderr, "[assets] %s: %s\n", level == AssetLogLevel::Error ? "error" : "warning", message.c_str());
}

}  // namespace engine
