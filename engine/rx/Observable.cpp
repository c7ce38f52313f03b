/*
 * Logs a stream error that has no handler; the exception is rethrown to reach its message, and a
 * null or non-standard one stays "unknown error".
 */
#include "engine/rx/Observable.h"

#include <string>

#include "engine/core/Debug.h"

namespace engine::rx::detail {

void LogUnhandledError(std::exception_ptr e) {
  std::string what = "unknown error";
  if (e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      what = ex.what();
    } catch (...) {
    }
  }
  Debug::LogError("A stream ended with an error nobody handles: " + what);
}

}  // namespace engine::rx::detail
