/*
 * Holds the application-wide settings and the quit request in one AppState, which every accessor
 * reaches through A(). Getters that return a reference point into that state, so a later setter or
 * a reset changes what the caller sees.
 */
#include "engine/core/Application.h"

#include <filesystem>

#include "engine/core/CoreInternal.h"

namespace engine {
namespace {

struct AppState {
  int targetFrameRate = -1;
  bool quitRequested = false;
  int exitCode = 0;
  Action<> quitting;
  std::string persistentDataPath;
  bool logEnabled = true;
  std::string version = "1.0.0";
  std::string productName = "client";
  bool isPlaying = false;
};

AppState& A() { return detail::CoreStatic<AppState>(); }

}  // namespace

int Application::targetFrameRate() { return A().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { A().targetFrameRate = fps; }

void Application::Quit(int exitCode) {
  auto& a = A();
  // Only the first request runs the quitting handlers; a later one just replaces the exit code.
  // The flag is set before they run, so a handler that calls Quit itself does not start them
  // again.
  const bool first = !a.quitRequested;
  a.quitRequested = true;
  a.exitCode = exitCode;
  if (first) detail::Guarded([&] { a.quitting.Invoke(); });
}
bool Application::isQuitRequested() { return A().quitRequested; }
int Application::exitCode() { return A().exitCode; }
Action<>& Application::quitting() { return A().quitting; }

const std::string& Application::persistentDataPath() {
  auto& a = A();
  // The default is worked out on first use and then kept, so a later change of working directory
  // does not move it. Setting an empty path brings the default back on the next read.
  if (a.persistentDataPath.empty()) {
    // Never empty: callers append "/Save" and the like, which must not land at the file system root.
    std::error_code ec;
    // With the error code nothing is thrown when the working directory cannot be read; the path
    // then becomes "./persistent".
    auto cwd = std::filesystem::current_path(ec);
    a.persistentDataPath = ((ec ? std::filesystem::path(".") : cwd) / "persistent").string();
  }
  return a.persistentDataPath;
}
void Application::SetPersistentDataPath(std::string path) { A().persistentDataPath = std::move(path); }

bool Application::logEnabled() { return A().logEnabled; }
void Application::SetLogEnabled(bool on) { A().logEnabled = on; }
const std::string& Application::version() { return A().version; }
void Application::SetVersion(std::string v) { A().version = std::move(v); }
const std::string& Application::productName() { return A().productName; }
void Application::SetProductName(std::string n) { A().productName = std::move(n); }
bool Application::isPlaying() { return A().isPlaying; }
void Application::SetIsPlaying(bool p) { A().isPlaying = p; }

namespace detail {
// Brings back the defaults above and drops the quitting handlers with the rest.
void ResetApplication() {
  auto& a = A();
  a.quitting.Clear();
  a = AppState{};
}
}  // namespace detail

}  // namespace engine
