/*
 * Maps a request path below a URL prefix to a file under a root folder and returns its content
 * whole. A caller asks Handles first and then calls Serve, which checks the rest of the path
 * before it touches the disk. Root and prefix are set once, in the constructor.
 */
#include "devserver/AssetHost.h"

#include <fstream>
#include <sstream>

namespace devserver {

// The returned text is the reason for a refusal; nullopt means accepted.
std::optional<std::string> CheckAssetPath(std::string_view relative) {
  if (relative.empty()) return "empty path";
  if (relative.front() == '/') return "absolute path";
  if (relative.find('\\') != std::string_view::npos) return "backslash in path";
  if (relative.find('\0') != std::string_view::npos) return "NUL in path";
  std::size_t start = 0;
  // With <= the loop runs once more after a trailing slash: "a/" has size 2 and start becomes 2,
  // which yields an empty segment and a refusal.
  while (start <= relative.size()) {
    const auto slash = relative.find('/', start);
    const auto segment = relative.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (segment.empty()) return "empty path segment";
    if (segment == "..") return "\"..\" in path";
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return std::nullopt;
}

// "assets/" becomes "/assets", while "/" becomes empty and then matches paths that start with a
// slash.
AssetHost::AssetHost(std::filesystem::path root, std::string urlPrefix)
    : root_(std::move(root)), prefix_(std::move(urlPrefix)) {
  while (!prefix_.empty() && prefix_.back() == '/') prefix_.pop_back();
  if (!prefix_.empty() && prefix_.front() != '/') prefix_.insert(prefix_.begin(), '/');
}

bool AssetHost::Handles(std::string_view path) const {
  return path.size() > prefix_.size() && path.starts_with(prefix_) && path[prefix_.size()] == '/';
}

Response AssetHost::Serve(const Request& request, std::string* note) const {
  if (request.method != "GET" && request.method != "HEAD") {
    return Response::Text(405, "method not allowed\n");
  }
  // Needs a path that Handles accepted; substr throws for one no longer than the prefix.
  const std::string_view relative = std::string_view(request.path).substr(prefix_.size() + 1);
  if (auto refused = CheckAssetPath(relative)) {
    if (note) *note = "refused path: " + *refused;
    return Response::Text(400, "refused path\n");
  }
  // Joining an absolute path would replace root_, so the check has to come first.
  const std::filesystem::path file = root_ / std::filesystem::path(relative);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    if (note) *note = "no such asset";
    return Response::Text(404, "not found\n");
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  // A failed open leaves in failed and gives 500. An empty file sets the fail bit of content alone
  // and is answered with 200.
  if (!in.good() && !in.eof()) {
    if (note) *note = "asset could not be read";
    return Response::Text(500, "asset could not be read\n");
  }
  const bool json = file.extension() == ".json";
  return Response::Text(200, content.str(), json ? "application/json" : "application/octet-stream");
}

}  // namespace devserver
