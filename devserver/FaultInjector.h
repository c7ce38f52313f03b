#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// A fault for requests whose path matches a pattern: wait delayMs first, then either drop the
// connection, answer the given status, or (neither) answer normally. With dropAfterHandling the
// request is handled as usual and its answer lost: the connection drops instead.
struct Fault {
  int delayMs = 0;
  std::optional<int> status;
  bool drop = false;
  bool once = false;  // removed after its first use
  // A plain JSON answer with the status instead of the default text (an API status code, say).
  std::optional<std::string> json;
  bool dropAfterHandling = false;

  static Fault Delay(int ms) { return Fault{ms, std::nullopt, false, false, std::nullopt}; }
  static Fault Status(int code) { return Fault{0, code, false, false, std::nullopt}; }
  static Fault Drop() { return Fault{0, std::nullopt, true, false, std::nullopt}; }
  // The server does what was asked; the client never hears it.
  static Fault DropAnswer() { return Fault{0, std::nullopt, false, false, std::nullopt, true}; }
  // Answers status with a JSON body, as the game server's API answers do.
  static Fault Answer(int code, std::string jsonText) { return Fault{0, code, false, false, std::move(jsonText)}; }
  Fault Once() const {
    Fault f = *this;
    f.once = true;
    return f;
  }
  std::string Describe() const;
};

// Patterns: an exact path, or a prefix ending in "*" ("/api/*"). The first matching fault in the
// order of adding applies. Safe to use from the server's threads.
class FaultInjector {
 public:
  void Add(std::string pathPattern, Fault fault);
  void Clear();
  // The fault for this path, if any; a once-fault is used up by this call.
  std::optional<Fault> Take(std::string_view path);

  static bool Matches(std::string_view pattern, std::string_view path);

 private:
  std::mutex mutex_;
  std::vector<std::pair<std::string, Fault>> faults_;
};

}  // namespace devserver
