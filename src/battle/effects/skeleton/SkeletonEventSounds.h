#pragma once

#include "foundation/draw/art/FigureSounds.h"

// Keeps the sounds a figure's skeleton effect events play: the event component lists what it plays
// and can be silenced.
class SkeletonEventSounds final : public FigureSounds {
 public:
  static const SkeletonEventSounds& Instance();

  engine::Ref<engine::Component> Keep(engine::GameObject& figure) const override;
  bool HasKept(const engine::Ref<engine::Component>& keeper) const override;
  void Silence(const engine::Ref<engine::Component>& keeper) const override;
  void StopKept(const engine::Ref<engine::Component>& keeper) const override;
};
