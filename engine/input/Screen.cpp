/*
 * Keeps one display state and clamps what is written to it, apart from the safe area, which is
 * stored as given.
 */
#include "engine/input/Screen.h"

#include <algorithm>

#include "engine/core/StaticReset.h"

namespace engine {
namespace {

struct ScreenState {
  int width = 1280;
  int height = 720;
  float dpi = 160.f;
  Rect safeArea{0.f, 0.f, 1280.f, 720.f};
};

ScreenState& S() { return ResettableStatic<ScreenState>(); }

}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
Rect Screen::safeArea() { return S().safeArea; }

void Screen::SetResolution(int width, int height) {
  auto& s = S();
  s.width = std::max(1, width);
  s.height = std::max(1, height);
  // Overwrites a custom safe area, so SetSafeArea() belongs after this call.
  s.safeArea = Rect(0.f, 0.f, static_cast<float>(s.width), static_cast<float>(s.height));
}

// Zero, negative and NaN values all become 0.
void Screen::SetDpi(float dpi) { S().dpi = dpi > 0.f ? dpi : 0.f; }
void Screen::SetSafeArea(Rect area) { S().safeArea = area; }

}  // namespace engine
