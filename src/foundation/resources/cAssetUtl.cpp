/*
 * Releases an asset through the engine, first releasing the texture when the asset is a sprite.
 */
#include "foundation/resources/cAssetUtl.h"

#include <typeinfo>

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"

void cAssetUtl::UnloadAsset(const std::shared_ptr<engine::Asset>& asset) {
  if (asset == nullptr) return;
  const engine::Asset& held = *asset;
  // Compares the exact runtime type: a class derived from Sprite would take the plain path.
  if (typeid(held) == typeid(engine::Sprite)) {
    const auto& sprite = static_cast<const engine::Sprite&>(held);
    if (sprite.Texture() != nullptr) engine::Resources::UnloadAsset(sprite.Texture());
  }
  engine::Resources::UnloadAsset(asset);
}
