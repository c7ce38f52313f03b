#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

struct RequestLogEntry {
  std::string method;
  std::string path;                            // without the query (it may carry tokens)
  int status = 0;                              // 0 when the connection was dropped without an answer
  std::chrono::system_clock::time_point time;  // when the request arrived
  std::chrono::milliseconds duration{0};
  std::string note;      // "unknown route", "refused path: ...", "injected fault: ..."
  bool warning = false;  // also written to stderr
};

// What the server answered, for tests to read. Bodies are never recorded. Holds the newest
// kMaxEntries entries. Safe to use from the server's threads.
class RequestLog {
 public:
  static constexpr std::size_t kMaxEntries = 10000;

  void Add(RequestLogEntry entry);
  std::vector<RequestLogEntry> Entries() const;
  std::size_t Count(std::string_view method, std::string_view path) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::deque<RequestLogEntry> entries_;
};

}  // namespace devserver
