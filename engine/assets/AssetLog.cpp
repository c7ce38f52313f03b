/*
 * Passes asset messages to the installed sink or, when there is none, writes warnings and errors
 * as "[assets] warning: ..." lines and drops Info.
 */
#include "engine/assets/AssetLog.h"

#include "engine/core/ErrorLine.h"
#include "engine/core/StaticReset.h"

#include <string>

namespace engine {
namespace {

struct AssetLogTarget {
  AssetLogSink sink;
};
AssetLogSink& Sink() { return ResettableStatic<AssetLogTarget>().sink; }

}  // namespace

void SetAssetLogSink(AssetLogSink sink) { Sink() = std::move(sink); }

void AssetLog(AssetLogLevel level, const std::string& message) {
  // An empty std::function tests false, so setting a null sink restores default output.
  if (auto& sink = Sink()) {
    sink(level, message);
    return;
  }
  if (level == AssetLogLevel::Info) return;
  WriteErrorLine(std::string("[assets] ") + (level == AssetLogLevel::Error ? "error" : "warning") + ": " + message);
}

}  // namespace engine
