#pragma once

#include <functional>
#include <string>

namespace engine {

enum class AssetLogLevel { Info, Warning, Error };

// Where the asset facility reports. The default writes warnings and errors to stderr; the engine's
// log (or a test) installs its own sink. Reset to the default with the other statics.
using AssetLogSink = std::function<void(AssetLogLevel level, const std::string& message)>;
void SetAssetLogSink(AssetLogSink sink);
void AssetLog(AssetLogLevel level, const std::string& message);

}  // namespace engine
