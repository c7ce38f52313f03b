#pragma once

#include <string>
#include <string_view>

// Names that come from the server or master data and end up inside an icon path. Only names of
// [A-Za-z0-9_.] without ".." reach a path; anything else is logged and gives the empty path.
class cIconNameGuard {
 public:
  static bool IsSafeName(std::string_view name);
  // The formatted path, or "" (logged) for an unsafe name.
  static std::string GuardedPath(std::string_view pattern, std::string_view name);
};
