/*
 * Gives a unit's figure its drawing through the calling thread's maker. A missing object returns
 * none silently, as it is tested first; only a missing maker is logged.
 */
#include "foundation/draw/art/BattleArt.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"

engine::Ref<BattleArt> BattleArtFactory::DressFigure(engine::Ref<engine::GameObject> object, std::string_view owner) {
  if (object == nullptr) return nullptr;
  const BattleArtFactory* factory = Current();
  if (factory == nullptr) {
    engine::Debug::LogError("no draw maker is named: the figure of " + std::string(owner) +
                            " stands undrawn and does not animate");
    return nullptr;
  }
  return factory->Dress(std::move(object), Kind::Suitable);
}
