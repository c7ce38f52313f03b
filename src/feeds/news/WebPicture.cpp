/*
 * Checks addresses and resource paths that come from downloaded content, and fetches picture
 * descriptions. The two checks only look at the string and send nothing; RequestPicture does not
 * call them, so its callers check the address first. An answer passes the transport, parse and
 * size tests in that order, and the first one that fails decides the error text.
 */
#include "feeds/news/WebPicture.h"

#include <chrono>

#include "engine/json/Record.h"
#include "engine/runtime/EngineRuntime.h"
#include "foundation/core/cConstData.h"

namespace feeds {

namespace {

// Compares whole segments: "a/../b" is caught, "a..b/c" is not.
bool HasParentSegment(const std::string& path) {
  std::size_t start = 0;
  // With <= the empty segment after a trailing slash is read too, and the loop then ends.
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (segment == "..") return true;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return false;
}

}  // namespace

bool IsAssetHostUrl(const std::string& url) {
  const std::string base = cConstData::GetABPath();
  // The address must go on after the base; the base alone is refused, as is everything while no
  // base is configured.
  if (base.empty() || url.size() <= base.size() || url.compare(0, base.size(), base) != 0) return false;
  if (!(base.starts_with("https://") || base.starts_with("http://127.0.0.1") || base.starts_with("http://localhost")))
    return false;
  const std::string rest = url.substr(base.size());
  return rest.find('\\') == std::string::npos && rest.find('@') == std::string::npos && !HasParentSegment(rest);
}

bool IsSafeResourceKey(const std::string& path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string::npos || path.find(':') != std::string::npos) return false;
  return !HasParentSegment(path);
}

engine::net::HttpRequestHandle RequestPicture(
    const std::string& url, std::function<void(std::optional<engine::TextureMetadata>, const std::string&)> done) {
  engine::net::HttpRequest request;
  request.url = url;
  request.timeout = std::chrono::milliseconds(PictureTimeoutMilliseconds);
  request.maxBodyBytes = MaxPictureBytes;
  return engine::EngineRuntime::Http().Send(std::move(request), [done](const engine::net::HttpResult& result) {
    if (!done) return;
    // An HTTP error status counts as a failure although an answer arrived; the status is the text
    // when the transport gave none.
    if (result.Failed() || result.status >= 400) {
      done(std::nullopt, result.error.empty() ? "status " + std::to_string(result.status) : result.error);
      return;
    }
    const std::optional<engine::TextureMetadata> picture =
        engine::json::FromText<engine::TextureMetadata>(result.BodyText());
    if (!picture) {
      done(std::nullopt, "the answer is not a picture");
      return;
    }
    // Both sides must lie in 1 to 4096, so 4096x1 passes and 4097x1 does not.
    if (picture->width <= 0 || picture->height <= 0 || picture->width > MaxPicturePixels ||
        picture->height > MaxPicturePixels) {
      done(std::nullopt, "the picture's size " + std::to_string(picture->width) + "x" + std::to_string(picture->height) +
                             " is out of bounds");
      return;
    }
    done(picture, std::string());
  });
}

}  // namespace feeds
