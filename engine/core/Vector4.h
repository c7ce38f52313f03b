/*
 * Four-component float value type with per-component arithmetic and exact comparison; it stands
 * apart from Vector2 and Vector3 and has no conversion to either.
 */
#pragma once

namespace engine {

struct Vector4 {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;
  float w = 0.f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
  constexpr bool operator==(const Vector4&) const = default;

  // Clamps t before mixing: from x = 2 to x = 6, t = 0.25 gives 3 and t = 2 gives 6.
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
    t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
    return a + (b - a) * t;
  }
};

}  // namespace engine
