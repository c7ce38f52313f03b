#pragma once

// The HUD's side of the points' and units' marks: the keep-out face (its number and colours) and
// the picked point brought in front of the map for touches. The battle scene installs it.
class BattleMarkViews {
 public:
  static void Install();
};
