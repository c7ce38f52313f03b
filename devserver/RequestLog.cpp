/*
 * Keeps a bounded list of answered requests in memory, with a mutex around each access to it, and
 * reports warnings on the error output as they are added.
 */
#include "devserver/RequestLog.h"

#include <algorithm>
#include <string>

#include "engine/core/ErrorLine.h"

namespace devserver {

void RequestLog::Add(RequestLogEntry entry) {
  // Done before the entry is moved from, and outside the lock, so slow output does not hold up
  // other threads.
  if (entry.warning) {
    engine::WriteErrorLine("devserver: WARNING " + entry.method + " " + entry.path + " -> " + std::to_string(entry.status) +
                           (entry.note.empty() ? "" : " (" + entry.note + ")"));
  }
  std::lock_guard lock(mutex_);
  entries_.push_back(std::move(entry));
  while (entries_.size() > kMaxEntries) entries_.pop_front();
}

std::vector<RequestLogEntry> RequestLog::Entries() const {
  std::lock_guard lock(mutex_);
  // A copy, so later additions do not disturb the caller.
  return {entries_.begin(), entries_.end()};
}

std::size_t RequestLog::Count(std::string_view method, std::string_view path) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count_if(
      entries_.begin(), entries_.end(), [&](const RequestLogEntry& e) { return e.method == method && e.path == path; }));
}

void RequestLog::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace devserver
