/*
 * Tests a name against a small character set and formats it into an icon path only when it passes.
 */
#include "account/possessions/icons/cIconNameGuard.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"

bool cIconNameGuard::IsSafeName(std::string_view name) {
  // A single dot passes, as in item.a, but a..b does not; a slash fails the character test below.
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (const char c : name) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    if (!ok) return false;
  }
  return true;
}

std::string cIconNameGuard::GuardedPath(std::string_view pattern, std::string_view name) {
  if (!IsSafeName(name)) {
    engine::Debug::LogError("icon path refused for the name \"" + std::string(name) + "\"");
    return "";
  }
  return engine::text::Format(std::string(pattern), std::string(name));
}
