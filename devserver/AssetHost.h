#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/HttpMessage.h"

namespace devserver {

// Why a relative asset path from a request is refused, or none when it may reach the disk:
// no "..", no absolute path, no empty segment, no backslash, no NUL.
std::optional<std::string> CheckAssetPath(std::string_view relative);

// Serves the files of a folder (bundles, bundle lists) under a URL prefix such as "/assets".
class AssetHost {
 public:
  AssetHost(std::filesystem::path root, std::string urlPrefix);

  const std::string& Prefix() const { return prefix_; }
  // True for paths under the prefix: the host answers those, also with 400 or 404.
  bool Handles(std::string_view path) const;
  // GET and HEAD; 400 for a refused path (note says why), 404 for a missing file, 405 otherwise.
  Response Serve(const Request& request, std::string* note) const;

 private:
  std::filesystem::path root_;
  std::string prefix_;  // without a trailing "/"
};

}  // namespace devserver
