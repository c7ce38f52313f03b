#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// The sounds a figure's animation events play, kept so that whoever shows the figure can stop them
// (the bom's cut-in stops its figure's at the end or on a skip). The skeletal figures' effects name
// the keeper as their components are registered; without one a figure keeps none.
class FigureSounds {
 public:
  virtual ~FigureSounds() = default;

  // Starts keeping what `figure`'s events play; the component that keeps them, none when the
  // figure has no such events.
  virtual engine::Ref<engine::Component> Keep(engine::GameObject& figure) const = 0;
  // Whether `keeper` has kept a sound since it started keeping (a stop does not undo it).
  virtual bool HasKept(const engine::Ref<engine::Component>& keeper) const = 0;
  // The figure's events play no more sounds.
  virtual void Silence(const engine::Ref<engine::Component>& keeper) const = 0;
  // Stops the kept sounds and forgets them.
  virtual void StopKept(const engine::Ref<engine::Component>& keeper) const = 0;

  // The process's keeper; none until the figures' effects are registered.
  static const FigureSounds* Current();
  static void Set(const FigureSounds* keeper);
};
