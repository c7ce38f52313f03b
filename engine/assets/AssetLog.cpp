#include "engine/assets/AssetLog.h"

#include "engine/core/ErrorLine.h"
#include "engine/core/StaticReset.h"

#include <string>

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
  WriteErrorLine(std::string("[assets] ") + (level == AssetLogLevel::Error ? "error" : "warning") + ": " + message);
}

}  // namespace engine
