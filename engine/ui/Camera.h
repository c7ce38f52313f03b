#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

// An orthographic camera looking along +z from its transform. Screen points are in pixels of the
// Screen, (0, 0) at the bottom left; the z of a screen point is the distance along the view.
class Camera : public Cloneable<Camera> {
 public:
  // The oldest enabled camera on an active object tagged "MainCamera"; null when none.
  static Camera* main();

  float orthographicSize() const { return orthographicSize_; }  // half the view height in world units
  void SetOrthographicSize(float s) { orthographicSize_ = s > 0.f ? s : orthographicSize_; }
  float depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }
  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;

 private:
  float orthographicSize_ = 5.f;
  float depth_ = 0.f;
};

}  // namespace engine
