/*
 * Keeps a list of faults under a mutex and hands out the first whose pattern fits a request's
 * path.
 */
#include "devserver/FaultInjector.h"

namespace devserver {

std::string Fault::Describe() const {
  std::string text;
  if (delayMs > 0) text += "delay " + std::to_string(delayMs) + " ms";
  if (drop) text += std::string(text.empty() ? "" : ", ") + "drop";
  if (dropAfterHandling) text += std::string(text.empty() ? "" : ", ") + "drop after handling";
  if (status) text += std::string(text.empty() ? "" : ", ") + "status " + std::to_string(*status);
  if (json) text += " with a JSON answer";
  if (once) text += " (once)";
  return text.empty() ? "none" : text;
}

bool FaultInjector::Matches(std::string_view pattern, std::string_view path) {
  if (pattern.ends_with('*')) return path.starts_with(pattern.substr(0, pattern.size() - 1));
  return pattern == path;
}

void FaultInjector::Add(std::string pathPattern, Fault fault) {
  std::lock_guard lock(mutex_);
  faults_.emplace_back(std::move(pathPattern), fault);
}

void FaultInjector::Clear() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

std::optional<Fault> FaultInjector::Take(std::string_view path) {
  std::lock_guard lock(mutex_);
  for (auto it = faults_.begin(); it != faults_.end(); ++it) {
    if (!Matches(it->first, path)) continue;
    // Copied before the erase, which destroys the stored entry. Finding and erasing under one lock
    // lets a once-fault go to a single request.
    const Fault fault = it->second;
    if (fault.once) faults_.erase(it);
    return fault;
  }
  return std::nullopt;
}

}  // namespace devserver
