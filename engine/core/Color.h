/*
 * A constexpr colour value whose operators work component by component and treat alpha like the
 * other three, so adding two opaque colours gives alpha 2.
 */
#pragma once

namespace engine {

// Linear RGBA with components in 0..1 (not clamped by the operators).
struct Color {
  float r = 0.f;
  float g = 0.f;
  float b = 0.f;
  float a = 1.f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
  static constexpr Color black() { return {0.f, 0.f, 0.f, 1.f}; }
  static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }
  static constexpr Color red() { return {1.f, 0.f, 0.f, 1.f}; }
  static constexpr Color green() { return {0.f, 1.f, 0.f, 1.f}; }
  static constexpr Color blue() { return {0.f, 0.f, 1.f, 1.f}; }
  static constexpr Color gray() { return {.5f, .5f, .5f, 1.f}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
  // Exact float comparison of all four components: colours that differ only by rounding are
  // unequal, and one holding a NaN is unequal even to itself.
  constexpr bool operator==(const Color&) const = default;

  static constexpr Color Lerp(Color x, Color y, float t) {
    // A t outside 0..1 yields an endpoint: 1.5 becomes 1, -2 becomes 0.
    t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
    // Black to white at t = 0.25 gives 0.25 in r, g and b, while alpha stays 1.
    return x + (y - x) * t;
  }
};

}  // namespace engine
