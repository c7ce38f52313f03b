#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

// A line through world points with widths and colours at its start and end. Headless: it keeps
// the values for whoever draws (and for tests).
class LineRenderer : public Cloneable<LineRenderer, Behaviour> {
 public:
  LineRenderer() { receivesUpdates_ = false; }

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Negative counts are an error and leave the line empty. New points start at the origin.
  void SetPositionCount(int count);
  // Out-of-range indices are an error; the line is unchanged and GetPosition answers zero.
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;

  float startWidth() const { return startWidth_; }
  void SetStartWidth(float w) { startWidth_ = w; }
  float endWidth() const { return endWidth_; }
  void SetEndWidth(float w) { endWidth_ = w; }
  Color startColor() const { return startColor_; }
  void SetStartColor(Color c) { startColor_ = c; }
  Color endColor() const { return endColor_; }
  void SetEndColor(Color c) { endColor_ = c; }

 private:
  std::vector<Vector3> positions_ = std::vector<Vector3>(2);
  float startWidth_ = 1.f;
  float endWidth_ = 1.f;
  Color startColor_ = Color::white();
  Color endColor_ = Color::white();
};

}  // namespace engine
