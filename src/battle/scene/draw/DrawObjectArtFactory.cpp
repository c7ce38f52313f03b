/*
 * Makes the battle's drawn objects: it wraps game objects in the fitting draw type, clones
 * existing ones and fetches missile and effect templates from the battle's object factory.
 * Templates come from KeptTemplate as they are, while Copy and CopyEffect return clones. Without
 * an object factory the template and preload calls return null.
 */
#include "battle/scene/draw/DrawObjectArtFactory.h"

#include <memory>

#include "battle/scene/utils/GeneralObjectFactory.h"
#include "engine/core/Debug.h"
#include "foundation/draw/GeneralDrawObject.h"
#include "foundation/draw/ParticleDrawObject.h"
#include "foundation/draw/SpriteDrawObject.h"
#include "foundation/draw/TimelineDrawObject.h"
#include "masterdata/unit/presentation/cPresentationTables.h"

void DrawObjectArtFactory::Install() { Set(std::make_unique<DrawObjectArtFactory>()); }

engine::Ref<BattleArt> DrawObjectArtFactory::Dress(engine::Ref<engine::GameObject> object, Kind kind) const {
  if (object == nullptr) return nullptr;
  switch (kind) {
    case Kind::Sprite: return SpriteDrawObject::Create(std::move(object));
    case Kind::Particles: return ParticleDrawObject::Create(std::move(object));
    // Leaves the switch for CreateGeneral below, which is also where a value outside the three
    // kinds would end.
    case Kind::Suitable: break;
  }
  return GeneralDrawObject::CreateGeneral(std::move(object));
}

engine::Ref<BattleArt> DrawObjectArtFactory::Copy(const engine::Ref<BattleArt>& art) const {
  // The cast yields null for art that is no GeneralDrawObject, and the result is then an empty
  // reference.
  const auto* draw = dynamic_cast<const GeneralDrawObject*>(art.get());
  return draw != nullptr ? draw->Clone() : engine::Ref<GeneralDrawObject>();
}

engine::Ref<BattleArt> DrawObjectArtFactory::KeptTemplate(Kept kind, int id) const {
  const engine::Ref<GeneralObjectFactory> factory = GeneralObjectFactory::Instance();
  if (factory == nullptr) return nullptr;
  // Any kind other than Missile is looked up among the effect objects.
  return factory->GetDrawObject(kind == Kept::Missile ? eGeneralObjectType::Missile : eGeneralObjectType::EffectObject, id);
}

std::shared_ptr<CoroutineRunner> DrawObjectArtFactory::PreLoadEffect(const cEffectData& effect) const {
  const engine::Ref<GeneralObjectFactory> factory = GeneralObjectFactory::Instance();
  if (factory == nullptr) {
    engine::Debug::LogError("effect not preloaded, no object factory: " + effect.effect);
    return nullptr;
  }
  return factory->PreLoad(effect);
}

engine::Ref<BattleArt> DrawObjectArtFactory::CopyEffect(const engine::Ref<BattleArt>& art) const {
  const auto* draw = dynamic_cast<const GeneralDrawObject*>(art.get());
  if (draw == nullptr) return nullptr;
  engine::Ref<GeneralDrawObject> effect = draw->Clone();
  if (auto* timeline = dynamic_cast<TimelineDrawObject*>(effect.get())) {
    // Set on the clone, so the template it was copied from is not made to destroy itself. Effects
    // that are no timeline are returned as plain clones.
    timeline->AddMode(TimelineDrawObject::AutoDestroy);
    // The engine's director does not start by itself; the template's sequence plays once.
    timeline->Play();
  }
  return effect;
}
