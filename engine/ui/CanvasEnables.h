#pragma once

#include <cstdint>

namespace engine::detail {

// How many times a canvas has been enabled (or become active): while the count stays, no canvas has
// come into effect anywhere, so a search for the canvases above an object can keep its answer.
std::uint64_t CanvasEnables();
void CountCanvasEnable();

}  // namespace engine::detail
