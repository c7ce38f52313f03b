#pragma once

// The selection rule of the HUD views that follow one battle object: select only while at most
// one finger touches and the map camera is not scrolling.
class HudSelectRule {
 public:
  static bool CanSelect();
  // The main camera's map scrolling; false without a scroll camera.
  static bool IsMapScrolling();
};
