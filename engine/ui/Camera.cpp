/*
 * Finds the main camera and converts points between screen pixels and world space for an
 * orthographic view, going through the camera's local space. The two conversions are inverses and
 * must change together.
 */
#include "engine/ui/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"

namespace engine {

Camera* Camera::main() {
  for (const auto& c : FindObjectsOfType<Camera>())
    if (c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c.get();
  return nullptr;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
  const float h = orthographicSize_ * 2.f;
  // Pixels become a fraction from the centre, then world units. On a 200 x 100 screen with size 5,
  // x = 200 gives 0.5 * 10 * 2 = 10, the right edge.
  const Vector3 local{(s.x / static_cast<float>(pixelWidth()) - .5f) * h * aspect(),
                      (s.y / static_cast<float>(pixelHeight()) - .5f) * h, s.z};
  return transform()->TransformPoint(local);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 local = transform()->InverseTransformPoint(world);
  const float h = orthographicSize_ * 2.f;
  return {(local.x / (h * aspect()) + .5f) * static_cast<float>(pixelWidth()),
          (local.y / h + .5f) * static_cast<float>(pixelHeight()), local.z};
}

}  // namespace engine
