#include "battle/scene/draw/DrawObjectArtFactory.h"

#include <memory>

#include "foundation/draw/GeneralDrawObject.h"
#include "foundation/draw/ParticleDrawObject.h"
#include "foundation/draw/SpriteDrawObject.h"

void DrawObjectArtFactory::Install() { Set(std::make_unique<DrawObjectArtFactory>()); }

engine::Ref<BattleArt> DrawObjectArtFactory::Dress(engine::Ref<engine::GameObject> object, Kind kind) const {
  if (object == nullptr) return nullptr;
  switch (kind) {
    case Kind::Sprite: return SpriteDrawObject::Create(std::move(object));
    case Kind::Particles: return ParticleDrawObject::Create(std::move(object));
    case Kind::Suitable: break;
  }
  return GeneralDrawObject::CreateGeneral(std::move(object));
}

engine::Ref<BattleArt> DrawObjectArtFactory::Copy(const engine::Ref<BattleArt>& art) const {
  const auto* draw = dynamic_cast<const GeneralDrawObject*>(art.get());
  return draw != nullptr ? draw->Clone() : engine::Ref<GeneralDrawObject>();
}
