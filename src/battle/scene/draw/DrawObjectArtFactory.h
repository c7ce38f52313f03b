#pragma once

#include "foundation/draw/art/BattleArt.h"

// The maker of the rules' drawn objects: the draw object that suits each object. The battle
// scene and the screens that build a map name it.
class DrawObjectArtFactory : public BattleArtFactory {
 public:
  // Names it as the calling thread's maker.
  static void Install();

  engine::Ref<BattleArt> Dress(engine::Ref<engine::GameObject> object, Kind kind) const override;
  engine::Ref<BattleArt> Copy(const engine::Ref<BattleArt>& art) const override;
};
