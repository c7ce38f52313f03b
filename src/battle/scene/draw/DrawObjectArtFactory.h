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

  // Missiles' and effects' pictures: the templates are the battle's object factory's.
  engine::Ref<BattleArt> KeptTemplate(Kept kind, int id) const override;
  std::shared_ptr<CoroutineRunner> PreLoadEffect(const cEffectData& effect) const override;
  engine::Ref<BattleArt> CopyEffect(const engine::Ref<BattleArt>& art) const override;
};
