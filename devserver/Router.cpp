/*
 * Stores handlers by method and path under a mutex and picks the best one for a request. Add
 * normalizes the route first, and Find relies on that form when it calls Match.
 */
#include "devserver/Router.h"

#include <algorithm>

namespace devserver {

void Router::Add(std::string method, std::string path, Handler handler) {
  std::transform(method.begin(), method.end(), method.begin(),
                 [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
  Route route{std::move(method), std::move(path), false, std::move(handler)};
  if (route.path.size() >= 2 && route.path.ends_with("/*")) {
    route.path.pop_back();
    route.prefix = true;
  }
  std::lock_guard lock(mutex_);
  // A later registration of the same route replaces the earlier one.
  std::erase_if(
      routes_, [&](const Route& r) { return r.method == route.method && r.path == route.path && r.prefix == route.prefix; });
  routes_.push_back(std::move(route));
}

// The caller must hold mutex_, and the pointer is good only until routes_ changes.
const Router::Route* Router::Match(std::string_view method, std::string_view path) const {
  const Route* best = nullptr;
  for (const auto& r : routes_) {
    if (r.method != method) continue;
    if (!r.prefix && r.path == path) return &r;
    if (r.prefix && path.starts_with(r.path) && (!best || r.path.size() > best->path.size())) best = &r;
  }
  return best;
}

std::optional<Handler> Router::Find(std::string_view method, std::string_view path) const {
  std::lock_guard lock(mutex_);
  const Route* r = Match(method, path);
  // Tried only when no HEAD route matches, not even a prefix.
  if (!r && method == "HEAD") r = Match("GET", path);
  if (!r) return std::nullopt;
  // Returns a copy, so the handler runs without the lock and survives a later replacement.
  return r->handler;
}

}  // namespace devserver
