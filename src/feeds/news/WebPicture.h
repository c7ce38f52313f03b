#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/net/HttpClient.h"

namespace feeds {

// Pictures from downloaded content: at most this many bytes and pixels a side, within the time.
inline constexpr std::int64_t MaxPictureBytes = 4 * 1024 * 1024;
inline constexpr int MaxPicturePixels = 4096;
inline constexpr int PictureTimeoutMilliseconds = 15000;

// Whether the address lies under the configured asset host (https, or the loopback host the
// engine allows in the clear), without "..", "\" or a user part.
bool IsAssetHostUrl(const std::string& url);
// A resource path from downloaded content: a relative bundle key without "..", a leading "/",
// "\" or ":".
bool IsSafeResourceKey(const std::string& path);

// Fetches a picture's description and checks its size; done gets it, or none and the error text.
engine::net::HttpRequestHandle RequestPicture(
    const std::string& url, std::function<void(std::optional<engine::TextureMetadata>, const std::string& error)> done);

}  // namespace feeds
