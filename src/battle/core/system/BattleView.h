#pragma once

#include <memory>
#include <optional>

#include "engine/core/StaticReset.h"
#include "engine/core/Vector3.h"

// What the rules ask of the player's view of the map: scripted scrolls and zooms, following a
// unit, the pinch zoom switched on and off. The battle scene names the view (its camera's
// scroller) when it starts; without one every request is refused and nothing moves.
class BattleView {
 public:
  virtual ~BattleView() = default;

  // The view's place on the map; none when there is no scroller.
  virtual std::optional<engine::Vector3> Position() const = 0;
  // Each false when there is nothing to move.
  virtual bool Scroll(engine::Vector3 by) = 0;
  virtual bool ZoomPlus(float delta) = 0;
  virtual bool EnablePinchZoom(bool enabled) = 0;

  // The calling thread's view; none until the battle scene names one.
  static BattleView* Current() { return Named().view.get(); }
  static void Set(std::unique_ptr<BattleView> view) { Named().view = std::move(view); }

 private:
  // Kept across resets of the statics, as the scene names it at each start.
  struct NamedView {
    std::unique_ptr<BattleView> view;
  };
  static NamedView& Named() { return engine::ThreadStatic<NamedView>(); }
};
