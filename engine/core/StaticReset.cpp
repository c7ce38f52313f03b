#include "engine/core/StaticReset.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void RegisterStaticReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetAllStatics() {
  auto& resets = Resets();
  // A reset may register further resets; index rather than iterate.
  for (std::size_t i = resets.size(); i > 0; --i) resets[i - 1]();
}

}  // namespace engine
