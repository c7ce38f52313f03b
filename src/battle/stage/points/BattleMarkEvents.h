#pragma once

#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"

// What deploy points and units tell the HUD about their marks: a keep-out mark made, a keep-out
// mark shown with its number and colours, a point picked up or dropped for the player's touch.
// The battle scene installs the listener when it starts; without one nobody is told.
class BattleMarkEvents {
 public:
  struct Listener {
    std::function<void(engine::GameObject& mark)> keepOutMade;
    std::function<void(engine::GameObject& mark, int number, int imgColor, int numColor)> keepOutShown;
    std::function<void(const engine::Ref<engine::GameObject>& point, bool picked)> pointPicked;
  };

  static void KeepOutMade(engine::GameObject& mark) {
    if (const Listener& listener = Installed(); listener.keepOutMade) listener.keepOutMade(mark);
  }
  static void KeepOutShown(engine::GameObject& mark, int number, int imgColor, int numColor) {
    if (const Listener& listener = Installed(); listener.keepOutShown)
      listener.keepOutShown(mark, number, imgColor, numColor);
  }
  static void PointPicked(const engine::Ref<engine::GameObject>& point, bool picked) {
    if (const Listener& listener = Installed(); listener.pointPicked) listener.pointPicked(point, picked);
  }
  // Replaces the calling thread's listener (an empty one: nobody is told).
  static void Set(Listener listener) { Installed() = std::move(listener); }

 private:
  // The thread's listener; kept across resets of the statics, as the scene installs it at each start.
  struct InstalledListener {
    Listener listener;
  };
  static Listener& Installed() { return engine::ThreadStatic<InstalledListener>().listener; }
};
