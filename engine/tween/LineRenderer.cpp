/*
 * Edits and reads the line's points by index, turning a bad count or index into a logged error
 * instead of an out-of-range access.
 */
#include "engine/tween/LineRenderer.h"

#include <string>

#include "engine/core/Debug.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) {
    Debug::LogError("LineRenderer.SetPositionCount: negative count " + std::to_string(count) + "; the line is empty");
    count = 0;
  }
  // Existing points keep their values up to the new count: going from 2 to 3 leaves points 0 and 1
  // unchanged and adds a zero point.
  positions_.resize(static_cast<std::size_t>(count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError("LineRenderer.SetPosition: index " + std::to_string(index) + " out of range (count " +
                    std::to_string(positionCount()) + ")");
    return;
  }
  positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError("LineRenderer.GetPosition: index " + std::to_string(index) + " out of range");
    return {};
  }
  return positions_[static_cast<std::size_t>(index)];
}

}  // namespace engine
