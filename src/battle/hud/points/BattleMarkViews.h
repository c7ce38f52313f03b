#pragma once

// The HUD's side of the points' and units' marks: the keep-out face (its number and colours) and
// the picked point brought in front of the map for touches. Installed with the HUD's views at each
// battle's late start.
class BattleMarkViews {
 public:
  static void Install();
};
