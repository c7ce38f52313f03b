#pragma once

#include <cstdint>

// The screen covers' kinds and the request handle, apart from the cover manager, so that headers
// that only name a cover need not open the manager.
enum class CanvasCoverType : int {
  None = 0,
  CanvasCover = 1,
  Connecting = 2,
  LoadingUnit = 3,
  Download = 4,
  Tips = 5,
  LoadingText = 6
};

// Raises one request on creation; Dispose (or the end of its life) lowers it once, unless the
// covers were reset or the manager went away in between.
class CanvasCoverScope {
 public:
  CanvasCoverScope(CanvasCoverType type, std::uint64_t revision) : m_type(type), m_revision(revision) {}
  ~CanvasCoverScope() { Dispose(); }
  CanvasCoverScope(const CanvasCoverScope&) = delete;
  CanvasCoverScope& operator=(const CanvasCoverScope&) = delete;
  void Dispose();

 private:
  CanvasCoverType m_type;
  std::uint64_t m_revision;
  bool m_disposed = false;
};
