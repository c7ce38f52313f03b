#pragma once

// How a unit's draw size scales its small figure on a screen.
struct UnitDrawSizeOption {
  UnitDrawSizeOption(float maxUnitDrawSize, bool shrinkEnabled, bool expandEnabled, float defaultUnitDrawSize)
      : DefaultUnitDrawSize(defaultUnitDrawSize),
        MaxUnitDrawSize(maxUnitDrawSize),
        ShrinkEnabled(shrinkEnabled),
        ExpandEnabled(expandEnabled) {}

  // 1 for a default size of 0 or less, where no ratio exists.
  float GetScale(float drawSize) const {
    if (!(DefaultUnitDrawSize > 0.f)) return 1.f;
    const float s = (drawSize < MaxUnitDrawSize ? drawSize : MaxUnitDrawSize) / DefaultUnitDrawSize;
    if (s < 1.f && !ShrinkEnabled) return 1.f;
    if (s > 1.f) return ExpandEnabled ? s : 1.f;
    return s;
  }

  float DefaultUnitDrawSize;
  float MaxUnitDrawSize;
  bool ShrinkEnabled;
  bool ExpandEnabled;
};
