#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/HttpMessage.h"

namespace devserver {

using Handler = std::function<Response(const Request&)>;

// Endpoints by method and path. A path is matched exactly, or, when it ends in "/*", as a prefix
// (the longest such prefix wins; an exact match wins over any prefix). A HEAD request falls back
// to the GET endpoint. Safe to use from the server's threads.
class Router {
 public:
  void Add(std::string method, std::string path, Handler handler);
  std::optional<Handler> Find(std::string_view method, std::string_view path) const;

 private:
  struct Route {
    std::string method;
    std::string path;  // without the trailing "*" for prefix routes
    bool prefix = false;
    Handler handler;
  };
  const Route* Match(std::string_view method, std::string_view path) const;

  mutable std::mutex mutex_;
  std::vector<Route> routes_;
};

}  // namespace devserver
