/*
 * Plain two-component float value type. Operators and static helpers take vectors by value and
 * return new ones, and only the compound assignments change their left operand. Most of it is
 * constexpr; magnitude and what builds on it (normalized, Distance) go through std::sqrt and run
 * at run time.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0.f;
  float y = 0.f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.f, 0.f}; }
  static constexpr Vector2 one() { return {1.f, 1.f}; }
  static constexpr Vector2 up() { return {0.f, 1.f}; }
  static constexpr Vector2 right() { return {1.f, 0.f}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr Vector2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }
  // Compares the components exactly, without a tolerance, so results of different float
  // calculations may differ in the last bit and compare unequal.
  constexpr bool operator==(const Vector2&) const = default;

  float magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  // Lengths of 1e-5 or less give the zero vector, which avoids dividing by zero. For example (3,
  // 4) has length 5 and becomes (0.6, 0.8).
  Vector2 normalized() const {
    const float m = magnitude();
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Clamps t to 0..1 first, so t = 1.5 gives the result for t = 1, while LerpUnclamped continues
  // past b.
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, t < 0.f ? 0.f : (t > 1.f ? 1.f : t));
  }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
